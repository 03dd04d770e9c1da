#pragma once
#include "engine/input/IInputMapping.h"

namespace Jexora {

/// The auto-repeat shared by every mapping; on its own it is never down.
class InputMappingBase : public IInputMapping {
public:
    bool DoRepeat() const override { return doRepeat; }
    void SetDoRepeat(bool value) override { doRepeat = value; }
    float RepeatDelay() const override { return repeatDelay; }
    void SetRepeatDelay(float value) override { repeatDelay = value; }
    bool CheckRepeat(JexInputManager& inputManager, float secondsElapsed) override;
    bool IsDown(JexInputManager&) override { return false; }
    bool WasPressed(JexInputManager&) override { return false; }
    bool WasReleased(JexInputManager&) override { return false; }

    /// Seconds from the press to the first repeat.
    float InitialDelay = 0.5f;

private:
    bool doRepeat = false;
    float repeatDelay = 0.1f;
    bool inInitialRepeat = false;
    float secondsSinceRepeat = 0;
};

}  // namespace Jexora
