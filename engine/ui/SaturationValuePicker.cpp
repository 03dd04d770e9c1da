#include "engine/ui/SaturationValuePicker.h"

#include "engine/core/JexUtil.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/ColorPicker.h"

namespace Jexora {

bool SaturationValuePicker::HandleTouch(const JexTouch& touch) {
    if (touch.TouchState == EJexTouchState::Pressed) CaptureTouch(touch.TouchID);
    if (touch.TouchState == EJexTouchState::Pressed || touch.TouchState == EJexTouchState::Moved) {
        const UILayout& cl = contentLayout;
        float t = JexUtil::Clamp((touch.Position.Y - cl.Offset.Y) / cl.Height, 0.0f, 1.0f);
        float b = JexUtil::Clamp((touch.Position.X - cl.Offset.X) / cl.Width, 0.0f, 1.0f);
        colorPicker->SetBrightness(b);
        colorPicker->SetSaturation(1 - t);
    } else if (touch.TouchState == EJexTouchState::Released) {
        ReleaseTouch(touch.TouchID);
    }
    return true;
}

}  // namespace Jexora
