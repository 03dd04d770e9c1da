#pragma once
#include <memory>

#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

class ColorPicker;

/// The hue bar of a colour picker: a touch picks the hue from its height, 359.9 at the top.
class HuePicker : public UIElementWrapper {
public:
    HuePicker(ColorPicker* colorPicker, std::shared_ptr<JexImage> hueImage, int width);

    bool HandleGesture(const JexGesture& gesture) override { return true; }
    bool HandleTouch(const JexTouch& touch) override;

private:
    ColorPicker* colorPicker;
};

}  // namespace Jexora
