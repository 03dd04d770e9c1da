#pragma once

namespace Jexora {

class JexInputManager;

/// Tells whether one named input is down, went down or went up this frame, with optional repeat.
class IInputMapping {
public:
    virtual ~IInputMapping() = default;
    virtual bool DoRepeat() const = 0;
    virtual void SetDoRepeat(bool value) = 0;
    virtual float RepeatDelay() const = 0;
    virtual void SetRepeatDelay(float value) = 0;
    /// Advances the repeat timer; true when a repeat falls in this call.
    virtual bool CheckRepeat(JexInputManager& inputManager, float secondsElapsed) = 0;
    virtual bool IsDown(JexInputManager& inputManager) = 0;
    virtual bool WasPressed(JexInputManager& inputManager) = 0;
    virtual bool WasReleased(JexInputManager& inputManager) = 0;
};

}  // namespace Jexora
