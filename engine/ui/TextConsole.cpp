#include "engine/ui/TextConsole.h"

#include "engine/core/JexGame.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/TextBlock.h"

namespace Jexora {

TextConsole::TextConsole() { UpdateLines(); }

void TextConsole::SetNumLines(int value) {
    numLines = value;
    UpdateLines();
}

void TextConsole::UpdateLines() {
    while (!children.empty() && static_cast<long long>(children.size()) > numLines) children.erase(children.begin());
}

void TextConsole::AddLine(const std::string& text) {
    if (numLines <= 0) return;
    std::shared_ptr<TextBlock> block;
    if (static_cast<long long>(children.size()) >= numLines) {
        block = std::dynamic_pointer_cast<TextBlock>(children.front());
        children.erase(children.begin());
    }
    if (!block) {
        block = std::make_shared<TextBlock>();
        if (Font) block->SetFont(Font);
    }
    block->SetText(text);
    children.push_back(block);
    JexGame::RequestLayout();
}

}  // namespace Jexora
