#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Jex2DCollidableObject.h"
#include "engine/graphics/CompositeFormat.h"
#include "engine/graphics/JexColor.h"

namespace Jexora {

class JexFont;

/// A scene object that draws a text in a bitmap font. Width and Height are the text's measured
/// size in its font at its scale, measured again after every change (only while it has a font).
class JexText : public Jex2DCollidableObject {
public:
    /// Takes the application object's default font.
    JexText();
    explicit JexText(std::string_view text);

    float Depth = 0.5f;
    bool Visible = true;
    /// X and Y are screen coordinates: the camera position is added when drawing.
    bool DrawAbsolute = false;
    JexColor Color = JexColor::White;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// The number of UTF-16 units of the text.
    std::size_t Length() const;
    /// Empties the text; Width and Height become 0.
    void Clear();

    void Append(std::string_view value);
    void Append(const char* value) { Append(std::string_view(value)); }
    void Append(const std::string& value) { Append(std::string_view(value)); }
    void Append(char character);
    /// A Unicode code point, stored as UTF-8.
    void Append(char32_t character);
    void Append(int number);
    /// Leading zeros fill up to minDigits.
    void Append(int number, int minDigits);
    /// The whole part (the largest integer not above the number), ".", then digitCount fractional
    /// digits, truncated.
    void Append(float number, int digitCount);
    template <typename... Arguments>
    void AppendFormat(std::string_view format, const Arguments&... arguments) {
        CompositeFormat::Append(text, format, {CompositeFormat::MakeArgument(arguments)...});
        Measure();
    }

    const std::shared_ptr<JexFont>& Font() const { return font; }
    void SetFont(std::shared_ptr<JexFont> value);
    float Scale() const { return scale; }
    void SetScale(float value);

    void Draw() override;

private:
    void Measure();

    std::string text;
    std::shared_ptr<JexFont> font;
    float scale = 1;
};

}  // namespace Jexora
