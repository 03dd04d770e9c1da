#pragma once
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

class ColorPicker;

/// The square of a colour picker: a touch picks brightness from left to right and saturation
/// from bottom to top.
class SaturationValuePicker : public UIElementWrapper {
public:
    explicit SaturationValuePicker(ColorPicker* colorPicker) : colorPicker(colorPicker) {}

    bool HandleGesture(const JexGesture& gesture) override { return true; }
    bool HandleTouch(const JexTouch& touch) override;

private:
    ColorPicker* colorPicker;
};

}  // namespace Jexora
