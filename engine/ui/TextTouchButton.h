#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/JexColor.h"
#include "engine/ui/BorderedTouchButton.h"

namespace Jexora {

class JexFont;
class TextBlock;

/// A framed button holding a centred text.
class TextTouchButton : public BorderedTouchButton {
public:
    static inline float DefaultTextHorizontalPadding = 20;
    static inline float DefaultTextVerticalPadding = 20;
    static inline JexColor DefaultTextColor = JexColor::White;

    TextTouchButton(std::string name, const std::string& text);
    /// Shows the input name itself.
    explicit TextTouchButton(const std::string& name) : TextTouchButton(name, name) {}

    std::string Text() const;
    void SetText(const std::string& value);
    const std::optional<std::string>& SizeToText() const;
    void SetSizeToText(std::optional<std::string> value);
    const std::shared_ptr<JexFont>& Font() const;
    void SetFont(std::shared_ptr<JexFont> value);
    JexColor TextColor() const;
    void SetTextColor(JexColor value);
    float TextHorizontalPadding() const;
    void SetTextHorizontalPadding(float value);
    float TextVerticalPadding() const;
    void SetTextVerticalPadding(float value);

protected:
    TextTouchButton(std::string name, std::shared_ptr<TextBlock> block);

    std::shared_ptr<TextBlock> textBlock;
};

}  // namespace Jexora
