#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/JexColor.h"
#include "engine/ui/VerticalStack.h"

namespace Jexora {

class ColorRamp;
class LeftRightValueEditor;
class UIElementWrapper;

/// A popup panel for choosing a colour: a square picking saturation (down) and brightness
/// (across) for the current hue, a hue bar, red, green and blue editors, typed entry, a preview
/// swatch and "Select" and "Cancel". Shown by its owner as a popup of a PopupGameState.
class ColorPicker : public VerticalStack {
public:
    using ColorAction = std::function<void(JexColor color)>;

    /// `size` is the side of the square in screen pixels. Throws LookupError without the image
    /// "ColorPickerCursor".
    explicit ColorPicker(int size);

    void SetColor(JexColor color);
    void SetHue(float value);
    void SetSaturation(float value);
    void SetBrightness(float value);
    void UpdateRGB();
    void HandleInput(JexInputManager& inputManager) override;
    /// Closes the top popup of the current game state, which must be a PopupGameState.
    void Close();
    void EnterRGB();
    /// The keyboard's answer: R-G-B in decimal (any non-digit separates) or six hexadecimal
    /// digits; anything else changes nothing.
    void SetColor(const std::string& colorString, const std::any& userData);
    /// Two hexadecimal digits from offset; 0 when they do not parse.
    static std::uint8_t GetByteFromHex(const std::string& str, std::size_t offset);

    float Hue() const { return hue; }
    float Saturation() const { return saturation; }
    float Brightness() const { return brightness; }
    JexColor CurrentColor() const;
    const std::shared_ptr<LeftRightValueEditor>& RedValue() const { return redValue; }
    const std::shared_ptr<LeftRightValueEditor>& GreenValue() const { return greenValue; }
    const std::shared_ptr<LeftRightValueEditor>& BlueValue() const { return blueValue; }
    const std::shared_ptr<UIElementWrapper>& SVCursor() const { return svCursorWrapper; }
    const std::shared_ptr<UIElementWrapper>& HueCursor() const { return hueCursorWrapper; }

    ColorAction FinishAction;

private:
    void ShowTextHelp();

    std::shared_ptr<ColorRamp> colorRamp;
    float hue = 359;
    float saturation = 1;
    float brightness = 1;
    std::shared_ptr<UIElement> currentColorDisplay;
    std::shared_ptr<UIElementWrapper> svCursorWrapper;
    std::shared_ptr<JexImage> svCursorImage;
    std::shared_ptr<UIElementWrapper> hueCursorWrapper;
    int size;
    std::shared_ptr<LeftRightValueEditor> redValue;
    std::shared_ptr<LeftRightValueEditor> greenValue;
    std::shared_ptr<LeftRightValueEditor> blueValue;
    bool suppressUpdate = false;
};

}  // namespace Jexora
