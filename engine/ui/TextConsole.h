#pragma once
#include <memory>
#include <string>

#include "engine/ui/VerticalStack.h"

namespace Jexora {

class JexFont;

/// A vertical stack of text blocks that keeps the last NumLines lines added.
class TextConsole : public VerticalStack {
public:
    TextConsole();

    int NumLines() const { return numLines; }
    void SetNumLines(int value);
    /// Drops the oldest lines until at most NumLines remain.
    void UpdateLines();
    /// Reuses the oldest line's block once the console is full; adds nothing when NumLines is 0.
    void AddLine(const std::string& text);

    /// The font of new lines; the game's default font when none.
    std::shared_ptr<JexFont> Font;

private:
    int numLines = 5;
};

}  // namespace Jexora
