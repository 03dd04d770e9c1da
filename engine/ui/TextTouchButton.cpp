#include "engine/ui/TextTouchButton.h"

#include "engine/ui/TextBlock.h"

namespace Jexora {

namespace {

std::shared_ptr<TextBlock> MakeTextBlock(const std::string& text) {
    auto block = std::make_shared<TextBlock>(text);
    block->HorizontalPadding = TextTouchButton::DefaultTextHorizontalPadding;
    block->VerticalPadding = TextTouchButton::DefaultTextVerticalPadding;
    block->HorizontalAlignment = EHorizontalAlignment::Center;
    block->VerticalAlignment = EVerticalAlignment::Center;
    return block;
}

}  // namespace

TextTouchButton::TextTouchButton(std::string name, const std::string& text)
    : TextTouchButton(std::move(name), MakeTextBlock(text)) {}

TextTouchButton::TextTouchButton(std::string name, std::shared_ptr<TextBlock> block)
    : BorderedTouchButton(std::move(name), block), textBlock(std::move(block)) {
    textBlock->TextColor = DefaultTextColor;
}

std::string TextTouchButton::Text() const { return textBlock->Text(); }
void TextTouchButton::SetText(const std::string& value) { textBlock->SetText(value); }
const std::optional<std::string>& TextTouchButton::SizeToText() const { return textBlock->SizeToText(); }
void TextTouchButton::SetSizeToText(std::optional<std::string> value) { textBlock->SetSizeToText(std::move(value)); }
const std::shared_ptr<JexFont>& TextTouchButton::Font() const { return textBlock->Font(); }
void TextTouchButton::SetFont(std::shared_ptr<JexFont> value) { textBlock->SetFont(std::move(value)); }
JexColor TextTouchButton::TextColor() const { return textBlock->TextColor; }
void TextTouchButton::SetTextColor(JexColor value) { textBlock->TextColor = value; }
float TextTouchButton::TextHorizontalPadding() const { return textBlock->HorizontalPadding; }
void TextTouchButton::SetTextHorizontalPadding(float value) { textBlock->HorizontalPadding = value; }
float TextTouchButton::TextVerticalPadding() const { return textBlock->VerticalPadding; }
void TextTouchButton::SetTextVerticalPadding(float value) { textBlock->VerticalPadding = value; }

}  // namespace Jexora
