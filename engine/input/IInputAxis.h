#pragma once

namespace Jexora {

class JexInputManager;

/// One source of an axis value between -1 and 1.
class IInputAxis {
public:
    virtual ~IInputAxis() = default;
    virtual float GetValue(JexInputManager& inputManager) = 0;
};

}  // namespace Jexora
