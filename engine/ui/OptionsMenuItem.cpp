/*
 * Builds an options row as a horizontal stack: the name text first, then a right-aligned inner
 * stack holding the value cell, so that derived rows can put buttons on either side of the cell.
 * The font is one static shared by the rows and is read while a row is built, so a font set later
 * does not reach the name text of existing rows.
 */
#include "engine/ui/OptionsMenuItem.h"

#include "engine/core/JexGame.h"
#include "engine/graphics/JexFont.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/OptionsMenuValueText.h"
#include "engine/ui/TextBlock.h"

namespace Jexora {

// Asks again on each call until a game instance supplies a font, then keeps it; the result is null
// until then.
const std::shared_ptr<JexFont>& OptionsMenuItem::Font() {
    if (!font && JexGame::Instance) font = JexGame::Instance->DefaultFont;
    return font;
}

// The width stays 0 while there is no font.
float OptionsMenuItem::MeasureWidth(const std::string& text) {
    float width = 0, height = 0;
    if (const std::shared_ptr<JexFont>& f = Font()) f->MeasureString(text, JexUI::DefaultScale(), width, height);
    return width;
}

OptionsMenuItem::OptionsMenuItem(const std::string& name, bool isTouchable) {
    const auto pixelScale = static_cast<float>(JexGame::PixelScale);
    HorizontalAlignment = EHorizontalAlignment::Stretch;
    ChildSpacing = 10 * pixelScale;
    VerticalPadding = pixelScale;

    nameTextBlock = std::make_shared<TextBlock>(name);
    nameTextBlock->SetFont(Font());
    nameTextBlock->TextColor = TextColor;
    nameTextBlock->VerticalAlignment = EVerticalAlignment::Center;
    children.push_back(nameTextBlock);

    valueStack = std::make_shared<HorizontalStack>();
    valueStack->HorizontalAlignment = EHorizontalAlignment::Right;
    valueStack->VerticalAlignment = EVerticalAlignment::Center;
    valueStack->Greedy = true;
    valueText = std::make_shared<OptionsMenuValueText>(isTouchable);
    valueText->HorizontalAlignment = EHorizontalAlignment::Center;
    valueText->VerticalAlignment = EVerticalAlignment::Center;
    valueStack->Children().push_back(valueText);
    children.push_back(valueStack);
}

void OptionsMenuItem::SetSelected(bool selected) {
    if (JexGame::IsTouchOnly) return;
    nameTextBlock->TextColor = selected ? ItemHighlightColor : TextColor;
}

void OptionsMenuItem::UpdateBinding() { JexGame::RequestLayout(); }

void OptionsMenuItem::ValueChanged() {
    if (!ValueChangedAction) return;
    // Runs a copy, so the action may replace or clear ValueChangedAction while it is running.
    std::function<void()> action = ValueChangedAction;
    action();
}

}  // namespace Jexora
