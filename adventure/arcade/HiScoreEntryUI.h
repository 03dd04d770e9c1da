#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/VerticalStack.h"

namespace Jexora {
class HorizontalStack;
}

namespace Questrel {

class ArcadeTextBlock;

/// The entry of three initials for a new hi score: up and down change the letter, the first
/// arcade button confirms it and moves on.
class HiScoreEntryUI : public Jexora::VerticalStack {
public:
    /// Takes the last initials from the save state as it is now: "AAA" unless three letters A-Z
    /// are stored.
    HiScoreEntryUI();

    /// Shows the first letter of the last initials.
    void Start();
    void HandleInput(Jexora::JexInputManager& inputManager) override;
    /// The three letters shown, joined.
    std::string Initials() const;
    const std::string& LastInitials() const { return lastInitials; }
    int Position() const { return position; }

    std::function<void()> FinishAction;

private:
    void ShowLetter(int index, char letter);
    char Letter(int index) const;

    std::shared_ptr<Jexora::HorizontalStack> letterRow;
    std::array<std::shared_ptr<ArcadeTextBlock>, 3> letters;
    int position = 0;
    std::string lastInitials = "AAA";
};

}  // namespace Questrel
