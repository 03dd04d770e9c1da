#pragma once
#include <optional>
#include <string_view>

#include "engine/input/Buttons.h"

namespace Jexora {

/// Samples the game pad once a frame, so that stick, d-pad and trigger directions have edges like
/// buttons. Axes and buttons are reached by their platform names.
class GamePadManager {
public:
    void Update(float secondsElapsed);
    void Reset() {}
    bool IsDown(Buttons button) const;
    bool WasPressed(Buttons button) const;
    bool WasReleased(Buttons button) const;
    static std::string_view ButtonName(Buttons button);

    /// The platform axis of that name ("Axis Stick Horizontal"), up and right positive; 0 for a
    /// name the platform does not define. With several pads the first non-zero value counts.
    static float HostAxis(std::string_view name);
    /// The platform button of that name ("Button A") held, gone down or gone up this frame on any
    /// pad; "Button Unknown" and names the platform does not define are never down.
    static bool HostButtonHeld(std::string_view name);
    static bool HostButtonDown(std::string_view name);
    static bool HostButtonUp(std::string_view name);

private:
    /// A stick, d-pad or trigger direction read as a button: the axis's last and current values
    /// and the test that the direction is taken.
    struct AxisButton {
        float Last;
        float Now;
        bool (*Direction)(float value);
    };
    /// The axis a direction button reads; none for a button the platform reports itself.
    std::optional<AxisButton> AxisButtonFor(Buttons button) const;

    float dPadHorizontalValue = 0;
    float dPadVerticalValue = 0;
    float lastDPadHorizontalValue = 0;
    float lastDPadVerticalValue = 0;
    float leftThumbstickHorizontalValue = 0;
    float leftThumbstickVerticalValue = 0;
    float lastLeftThumbstickHorizontalValue = 0;
    float lastLeftThumbstickVerticalValue = 0;
    float leftTriggerValue = 0;
    float lastLeftTriggerValue = 0;
    float rightTriggerValue = 0;
    float lastRightTriggerValue = 0;
};

}  // namespace Jexora
