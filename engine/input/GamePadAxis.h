#pragma once
#include "engine/input/IInputAxis.h"

namespace Jexora {

enum class EGamePad { Left = 0, Right = 1 };
enum class EGamePadAxis { LeftRight = 0, UpDown = 1, Trigger = 2 };

/// An axis read straight from the platform's game pad, optionally falling back to the d-pad.
class GamePadAxis : public IInputAxis {
public:
    GamePadAxis(EGamePad gamePad, EGamePadAxis gamePadAxis, bool includeDPad)
        : gamePad(gamePad), gamePadAxis(gamePadAxis), includeDPad(includeDPad) {}

    float GetValue(JexInputManager& inputManager) override;

private:
    EGamePad gamePad;
    EGamePadAxis gamePadAxis;
    bool includeDPad;
};

}  // namespace Jexora
