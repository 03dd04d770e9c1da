#pragma once
#include <memory>
#include <string>

#include "adventure/hud/EActionContextDisplayType.h"
#include "engine/graphics/JexColor.h"
#include "engine/ui/VerticalStack.h"

namespace Jexora {
class BorderedTouchButton;
class HorizontalStack;
class JexFont;
class TextBlock;
}  // namespace Jexora

namespace Questrel {

/// The HUD strip that shows what "Item" and "Interact" would do now, each row with a key, pad or
/// touch hint; touching a row presses its input.
class ActionContextDisplay : public Jexora::VerticalStack {
public:
    ActionContextDisplay(std::shared_ptr<Jexora::JexFont> font, Jexora::JexColor labelColor, Jexora::JexColor textColor,
                         EActionContextDisplayType displayType);

    /// Shows the two prompts; an empty one hides its row, two empty ones the display. Called every
    /// frame: the same prompts again change nothing.
    void SetText(const std::string& interact, const std::string& item);
    void DrawContents() override;

    EActionContextDisplayType DisplayType() const { return displayType; }
    const std::string& InteractText() const { return shownInteract; }
    const std::string& ItemText() const { return shownItem; }
    const std::shared_ptr<Jexora::BorderedTouchButton>& InteractButton() const { return interactButton; }
    const std::shared_ptr<Jexora::BorderedTouchButton>& ItemButton() const { return itemButton; }

private:
    std::shared_ptr<Jexora::HorizontalStack> MakeRow(const std::string& inputName, const std::string& textHint,
                                                     const std::shared_ptr<Jexora::TextBlock>& text);

    EActionContextDisplayType displayType;
    std::shared_ptr<Jexora::JexFont> font;
    Jexora::JexColor labelColor;
    Jexora::JexColor textColor;
    std::shared_ptr<Jexora::HorizontalStack> interactDisplay;
    std::shared_ptr<Jexora::HorizontalStack> itemDisplay;
    std::shared_ptr<Jexora::TextBlock> interactText;
    std::shared_ptr<Jexora::TextBlock> itemText;
    std::shared_ptr<Jexora::BorderedTouchButton> interactButton;
    std::shared_ptr<Jexora::BorderedTouchButton> itemButton;
    // What the rows show, kept here to compare with: the text blocks hand out copies.
    std::string shownInteract;
    std::string shownItem;
    int supressFrames = 0;
};

}  // namespace Questrel
