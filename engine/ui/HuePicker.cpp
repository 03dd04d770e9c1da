/*
 * Shows a hue image as a ramp and turns the height of a touch on it into a hue for the colour
 * picker. A press captures the touch, presses and moves set the hue, and a release ends the
 * capture. The picker is held by a raw pointer and must outlive this element.
 */
#include "engine/ui/HuePicker.h"

#include "engine/core/JexUtil.h"
#include "engine/graphics/JexImage.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/ColorRamp.h"

namespace Jexora {

HuePicker::HuePicker(ColorPicker* colorPicker, std::shared_ptr<JexImage> hueImage, int width)
    : colorPicker(colorPicker) {
    // Read before the image is moved into the ramp on the next line; afterwards the pointer would
    // be empty.
    int height = hueImage ? hueImage->Height : 0;
    auto ramp = std::make_shared<ColorRamp>(std::move(hueImage), width, height);
    ramp->Width = static_cast<float>(width);
    ramp->Height = static_cast<float>(height);
    SetChild(ramp);
}

bool HuePicker::HandleTouch(const JexTouch& touch) {
    if (touch.TouchState == EJexTouchState::Pressed) CaptureTouch(touch.TouchID);
    if (touch.TouchState == EJexTouchState::Pressed || touch.TouchState == EJexTouchState::Moved) {
        const UILayout& cl = contentLayout;
        // The clamp holds a captured touch that slides past either end of the bar at that end.
        float t = JexUtil::Clamp((touch.Position.Y - cl.Offset.Y) / cl.Height, 0.0f, 1.0f);
        // The fraction counts from the top while the hue grows upwards: a quarter of the way down
        // gives 0.75 x 359.9, about 269.9. Stopping short of 360 keeps the top from wrapping round
        // to hue 0.
        colorPicker->SetHue((1 - t) * 359.9f);
    } else if (touch.TouchState == EJexTouchState::Released) {
        ReleaseTouch(touch.TouchID);
    }
    return true;
}

}  // namespace Jexora
