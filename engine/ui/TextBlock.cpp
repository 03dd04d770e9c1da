#include "engine/ui/TextBlock.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexFont.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

namespace {

// The byte length of the UTF-8 character that ends the text.
std::size_t LastCharacterLength(const std::string& text) {
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[text.size() - length]) & 0xC0) == 0x80) ++length;
    return std::min(length, text.size());
}

}  // namespace

TextBlock::TextBlock()
    : TextColor(JexUI::DefaultTextColor),
      font(JexGame::Instance ? JexGame::Instance->DefaultFont : nullptr),
      fontScale(JexUI::DefaultScale()) {
    CalculateTextSize();
}

TextBlock::TextBlock(const std::string& text) : TextBlock() { SetText(text); }

void TextBlock::Measure(std::string_view value, float scale, float& width, float& height) const {
    width = 0;
    height = 0;
    if (font) font->MeasureString(value, scale, width, height);
}

void TextBlock::SetText(std::string_view value) {
    text.clear();
    text.append(value);
    if (!sizeToText) CalculateTextSize();
}

void TextBlock::CalculateTextSize() {
    if (!sizeToText) Measure(text, fontScale, textWidth, textHeight);
}

void TextBlock::SetSizeToText(std::optional<std::string> value) {
    sizeToText = std::move(value);
    if (sizeToText)
        Measure(*sizeToText, JexUI::DefaultScale(), textWidth, textHeight);
    else
        CalculateTextSize();
}

void TextBlock::SetFont(std::shared_ptr<JexFont> value) {
    font = std::move(value);
    CalculateTextSize();
}

void TextBlock::SetFontScale(float value) {
    fontScale = value;
    CalculateTextSize();
}

void TextBlock::SetWrappedText(const std::string& value) {
    textToWrap = value;
    needWrap = true;
    textWidth = 0;
    textHeight = 0;
}

void TextBlock::SetWrappedText(const std::string& value, float wrapWidth) {
    SetWrappedText(value);
    WrapText(wrapWidth);
}

void TextBlock::WrapText(float wrapWidth) {
    wrappedWidth = wrapWidth;
    if (textToWrap.empty()) {
        SetText("");
        return;
    }
    std::string line;
    std::string result;
    std::size_t breakPosition = 0;
    std::size_t i = 0;
    while (i < textToWrap.size()) {
        std::size_t length = 1;
        while (i + length < textToWrap.size() && (static_cast<unsigned char>(textToWrap[i + length]) & 0xC0) == 0x80)
            ++length;
        std::string_view character(textToWrap.data() + i, length);
        i += length;
        if (character == "\n") {
            result += line;
            result += '\n';
            line.clear();
            breakPosition = 0;
            continue;
        }
        if (character == " ") breakPosition = line.size();
        line += character;
        float width = 0, height = 0;
        Measure(line, fontScale, width, height);
        if (width > wrapWidth) {
            if (breakPosition > 0) {
                result.append(line, 0, breakPosition);
                result += '\n';
                line.erase(0, breakPosition + 1);
            } else {
                std::size_t last = LastCharacterLength(line);
                result.append(line, 0, line.size() - last);
                result += '\n';
                line.erase(0, line.size() - last);
            }
            breakPosition = 0;
        }
    }
    result += line;
    SetText(result);
    needWrap = false;
    JexGame::RequestLayout();
}

void TextBlock::GetContentSize(float& width, float& height) {
    width = textWidth;
    height = textHeight;
}

void TextBlock::UpdateContentLayout() {
    if (!textToWrap.empty() && wrappedWidth != contentLayout.Width) {
        needWrap = true;
        textWidth = 0;
        textHeight = 0;
    }
}

void TextBlock::DrawContents() {
    if (needWrap) WrapText(contentLayout.Width);
    if (!font) return;
    std::shared_ptr<Jex2DGraphicsContext> context =
        JexGame::Instance ? JexGame::Instance->UIGraphicsContext() : nullptr;
    if (!context) throw InvalidOperation("TextBlock::DrawContents needs the game's UI graphics context");
    font->DrawString(text, *context, contentLayout.Offset.X, contentLayout.Offset.Y, static_cast<float>(ID),
                     TextColor.MultiplyAlpha(contentLayout.Alpha * Alpha()), fontScale);
}

}  // namespace Jexora
