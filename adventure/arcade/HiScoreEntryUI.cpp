/*
 * Builds three captions over a row of three letters and turns menu input into initials. The shown
 * texts are the state: HandleInput reads the current letter back from its block, changes it and
 * writes it again, and Initials joins the three. Start has to run before an entry, as the
 * constructor leaves all three places blank. Confirming the third letter stores the initials and
 * then calls FinishAction.
 */
#include "adventure/arcade/HiScoreEntryUI.h"

#include <optional>

#include "adventure/arcade/ArcadeGameState.h"
#include "adventure/arcade/ArcadeTextBlock.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/ui/HorizontalStack.h"

namespace Questrel {

using namespace Jexora;

namespace {

constexpr const char* InitialsKey = "ArcadeInitials";

// Protects the indexing of lastInitials by 0 to 2: a stored "AB" or "abc" is refused, and "AAA"
// stays.
bool IsThreeLetters(const std::string& text) {
    if (text.size() != 3) return false;
    for (char c : text)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

void PlayItemSound() {
    if (JexGame::Instance) JexGame::Instance->PlaySound("DefaultItem");
}

}  // namespace

HiScoreEntryUI::HiScoreEntryUI() : letterRow(std::make_shared<HorizontalStack>()) {
    for (const char* line : {"\n\nNew Hi Score!", "\n\nPlease enter", "\nyour initials"}) {
        auto text = std::make_shared<ArcadeTextBlock>(line);
        text->HorizontalAlignment = EHorizontalAlignment::Center;
        Children().push_back(text);
    }
    float scale = static_cast<float>(ArcadeGameState::ArcadePixelScale);
    letterRow->HorizontalAlignment = EHorizontalAlignment::Center;
    letterRow->VerticalPadding = 10 * scale;
    for (auto& letter : letters) {
        letter = std::make_shared<ArcadeTextBlock>(" ");
        letter->HorizontalPadding = 3 * scale;
        letterRow->Children().push_back(letter);
    }
    Children().push_back(letterRow);
    // Read once, here: the game makes its arcade before it loads the save, so each launch starts
    // from "AAA", and the initials entered then serve for the rest of the run.
    std::optional<std::string> stored;
    try {
        if (!JexSaveState::TryGetString(InitialsKey, stored)) stored.reset();
    } catch (const InvalidOperation&) {
        stored.reset();
    }
    if (stored && IsThreeLetters(*stored)) lastInitials = *stored;
}

void HiScoreEntryUI::Start() {
    ShowLetter(0, lastInitials[0]);
    ShowLetter(1, ' ');
    ShowLetter(2, ' ');
    position = 0;
}

void HiScoreEntryUI::ShowLetter(int index, char letter) {
    letters.at(static_cast<std::size_t>(index))->SetText(std::string(1, letter));
}

// A blank counts as 'A', so before Start has run, down turns it into 'B' and up into 'Z'.
char HiScoreEntryUI::Letter(int index) const {
    std::string text = letters.at(static_cast<std::size_t>(index))->Text();
    return text.empty() || text[0] < 'A' || text[0] > 'Z' ? 'A' : text[0];
}

std::string HiScoreEntryUI::Initials() const {
    std::string initials;
    for (const auto& letter : letters) {
        std::string text = letter->Text();
        initials += text.empty() ? ' ' : text[0];
    }
    return initials;
}

void HiScoreEntryUI::HandleInput(JexInputManager& inputManager) {
    VerticalStack::HandleInput(inputManager);
    if (inputManager.WasClicked("ArcadeButton1")) {
        PlayItemSound();
        if (position >= 2) {
            lastInitials = Initials();
            // Stored ahead of the callback, so a save file written from within FinishAction
            // already holds the new initials.
            JexSaveState::SetString(InitialsKey, lastInitials);
            // Called through a copy, so the callback may replace FinishAction while it runs.
            std::function<void()> finish = FinishAction;
            if (finish) finish();
        } else {
            ++position;
            // The next place opens with the letter used there last: with "XYZ" as the last
            // initials, confirming the first place shows Y in the second.
            ShowLetter(position, lastInitials.at(static_cast<std::size_t>(position)));
        }
    } else if (inputManager.WasClicked("MenuDown")) {
        char letter = Letter(position);
        ShowLetter(position, letter == 'Z' ? 'A' : static_cast<char>(letter + 1));
        PlayItemSound();
    } else if (inputManager.WasClicked("MenuUp")) {
        char letter = Letter(position);
        ShowLetter(position, letter == 'A' ? 'Z' : static_cast<char>(letter - 1));
        PlayItemSound();
    }
}

}  // namespace Questrel
