#pragma once
#include <memory>

#include "engine/input/EJoyToucpadAxisType.h"
#include "engine/input/IInputAxis.h"

namespace Jexora {

class JoyTouchpad;

/// One of an on-screen joystick pad's values as an axis source, so that a named axis can follow
/// the pad through the input manager.
class JoyTouchpadAxis : public IInputAxis {
public:
    JoyTouchpadAxis(std::shared_ptr<JoyTouchpad> pad, EJoyToucpadAxisType axisType, bool invert)
        : pad(std::move(pad)), axisType(axisType), invert(invert) {}

    float GetValue(JexInputManager& inputManager) override;

private:
    std::shared_ptr<JoyTouchpad> pad;
    EJoyToucpadAxisType axisType;
    bool invert;
};

}  // namespace Jexora
