#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/JexColor.h"
#include "engine/ui/UIElement.h"

namespace Jexora {

class JexFont;

/// A text in a bitmap font, colour and scale; sized to its text, to a sample text, or
/// word-wrapped to its width at the next draw.
class TextBlock : public UIElement {
public:
    TextBlock();
    explicit TextBlock(const std::string& text);

    std::string Text() const { return text; }
    void SetText(std::string_view value);
    /// The text buffer itself; setting it measures nothing.
    std::string& StringBuilder() { return text; }
    void SetStringBuilder(std::string value) { text = std::move(value); }
    const std::optional<std::string>& SizeToText() const { return sizeToText; }
    /// The block reserves the size of this sample at the UI's default scale instead of its own.
    void SetSizeToText(std::optional<std::string> value);
    const std::shared_ptr<JexFont>& Font() const { return font; }
    void SetFont(std::shared_ptr<JexFont> value);
    float FontScale() const { return fontScale; }
    void SetFontScale(float value);

    void CalculateTextSize();
    void SetWrappedText(const std::string& value);
    void SetWrappedText(const std::string& value, float wrapWidth);
    void WrapText() { WrapText(contentLayout.Width); }
    void WrapText(float wrapWidth);

    void GetContentSize(float& width, float& height) override;
    void UpdateContentLayout() override;
    void DrawContents() override;

    JexColor TextColor;

private:
    void Measure(std::string_view value, float scale, float& width, float& height) const;

    std::string text;
    std::optional<std::string> sizeToText;
    float textWidth = 0;
    float textHeight = 0;
    std::shared_ptr<JexFont> font;
    float fontScale = 1;
    std::string textToWrap;
    bool needWrap = false;
    float wrappedWidth = 0;
};

}  // namespace Jexora
