/*
 * Reads the platform's pads by name through fixed tables and gives stick, d-pad and trigger
 * directions the same held, pressed and released queries as real buttons. Update moves the current
 * axis samples into the last ones and reads new ones; AxisButtonFor pairs the two with a sign
 * test, and the queries judge that pair. Buttons without an axis go by platform name to the static
 * Host functions, which read the platform's current frame directly. Update therefore has to run
 * once per frame before the queries: left out, directions go stale, and run twice in a frame, it
 * loses their edges.
 */
#include "engine/input/GamePadManager.h"

#include <array>
#include <optional>

#include "platform/Platform.h"

namespace Jexora {

namespace {

// Ties a flag to its enumeration name for ButtonsName. The platform's own button names are
// separate and come from ButtonName.
struct ButtonEntry {
    Buttons Button;
    std::string_view Name;
};

// Holds single flags only, so None and a combination such as A with B (4096 + 8192 = 12288) match
// no row.
constexpr std::array buttonNames = {
    ButtonEntry{Buttons::DPadUp, "DPadUp"},
    ButtonEntry{Buttons::DPadDown, "DPadDown"},
    ButtonEntry{Buttons::DPadLeft, "DPadLeft"},
    ButtonEntry{Buttons::DPadRight, "DPadRight"},
    ButtonEntry{Buttons::Start, "Start"},
    ButtonEntry{Buttons::Back, "Back"},
    ButtonEntry{Buttons::LeftStick, "LeftStick"},
    ButtonEntry{Buttons::RightStick, "RightStick"},
    ButtonEntry{Buttons::LeftShoulder, "LeftShoulder"},
    ButtonEntry{Buttons::RightShoulder, "RightShoulder"},
    ButtonEntry{Buttons::BigButton, "BigButton"},
    ButtonEntry{Buttons::A, "A"},
    ButtonEntry{Buttons::B, "B"},
    ButtonEntry{Buttons::X, "X"},
    ButtonEntry{Buttons::Y, "Y"},
    ButtonEntry{Buttons::LeftThumbstickLeft, "LeftThumbstickLeft"},
    ButtonEntry{Buttons::RightTrigger, "RightTrigger"},
    ButtonEntry{Buttons::LeftTrigger, "LeftTrigger"},
    ButtonEntry{Buttons::RightThumbstickUp, "RightThumbstickUp"},
    ButtonEntry{Buttons::RightThumbstickDown, "RightThumbstickDown"},
    ButtonEntry{Buttons::RightThumbstickRight, "RightThumbstickRight"},
    ButtonEntry{Buttons::RightThumbstickLeft, "RightThumbstickLeft"},
    ButtonEntry{Buttons::LeftThumbstickUp, "LeftThumbstickUp"},
    ButtonEntry{Buttons::LeftThumbstickDown, "LeftThumbstickDown"},
    ButtonEntry{Buttons::LeftThumbstickRight, "LeftThumbstickRight"},
};

// Field is a pointer to member, so one row serves whichever pad HostAxis is looking at.
struct AxisEntry {
    std::string_view Name;
    float Platform::Pad::*Field;
};

constexpr std::array axes = {
    AxisEntry{"Axis Stick Horizontal", &Platform::Pad::StickX},
    AxisEntry{"Axis Stick Vertical", &Platform::Pad::StickY},
    AxisEntry{"Axis Right Stick Horizontal", &Platform::Pad::RightStickX},
    AxisEntry{"Axis Right Stick Vertical", &Platform::Pad::RightStickY},
    AxisEntry{"Axis DPad Horizontal", &Platform::Pad::DPadX},
    AxisEntry{"Axis DPad Vertical", &Platform::Pad::DPadY},
    AxisEntry{"Axis Trigger Left", &Platform::Pad::TriggerLeft},
    AxisEntry{"Axis Trigger Right", &Platform::Pad::TriggerRight},
};

struct HostButtonEntry {
    std::string_view Name;
    Platform::Pad::Button Button;
};

// The names must equal the strings ButtonName returns, character for character; a button whose
// name has no row here is never reported as held, down or up.
constexpr std::array hostButtons = {
    HostButtonEntry{"Button A", Platform::Pad::A},
    HostButtonEntry{"Button B", Platform::Pad::B},
    HostButtonEntry{"Button X", Platform::Pad::X},
    HostButtonEntry{"Button Y", Platform::Pad::Y},
    HostButtonEntry{"Button Start", Platform::Pad::Start},
    HostButtonEntry{"Button Back", Platform::Pad::Back},
    HostButtonEntry{"Button Left Shoulder", Platform::Pad::LeftShoulder},
    HostButtonEntry{"Button Right Shoulder", Platform::Pad::RightShoulder},
};

// An empty optional keeps an unknown name from being taken for a real button.
std::optional<Platform::Pad::Button> FindHostButton(std::string_view name) {
    for (const HostButtonEntry& entry : hostButtons)
        if (entry.Name == name) return entry.Button;
    return std::nullopt;
}

// Resolves the name once, then tries the pads in turn until one passes the test. The callers
// differ only in which of the pad's button arrays their test reads. An unknown name or a frame
// without pads gives false.
template <typename Test>
bool AnyPad(std::string_view name, Test test) {
    std::optional<Platform::Pad::Button> button = FindHostButton(name);
    if (!button) return false;
    for (const Platform::Pad& pad : Platform::Current().Input().Frame().Pads)
        if (test(pad, *button)) return true;
    return false;
}

// Edges of an axis sampled as a button: any non-zero value counts, there is no dead zone.
bool Positive(float value) { return value > 0; }
// Strict like Positive, so an axis resting at 0 takes neither direction.
bool Negative(float value) { return value < 0; }

}  // namespace

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view ButtonsName(Buttons button) {
    for (const ButtonEntry& entry : buttonNames)
        if (entry.Button == button) return entry.Name;
    return {};
}

float GamePadManager::HostAxis(std::string_view name) {
    for (const AxisEntry& axis : axes) {
        if (axis.Name != name) continue;
        // Values of several pads are neither added nor compared: with pads at 0, -0.2 and 0.9 the
        // result is -0.2.
        for (const Platform::Pad& pad : Platform::Current().Input().Frame().Pads)
            if (pad.*axis.Field != 0) return pad.*axis.Field;
        return 0;
    }
    return 0;
}

bool GamePadManager::HostButtonHeld(std::string_view name) {
    return AnyPad(name, [](const Platform::Pad& pad, Platform::Pad::Button button) { return pad.Held[button]; });
}

bool GamePadManager::HostButtonDown(std::string_view name) {
    // The edge comes from the platform's frame, not from samples kept here, so it does not depend
    // on Update.
    return AnyPad(name, [](const Platform::Pad& pad, Platform::Pad::Button button) { return pad.Down[button]; });
}

bool GamePadManager::HostButtonUp(std::string_view name) {
    return AnyPad(name, [](const Platform::Pad& pad, Platform::Pad::Button button) { return pad.Up[button]; });
}

void GamePadManager::Update(float) {
    // The old values must be saved before the new ones are read below. In the other order last and
    // current would be equal, and no direction would ever be pressed or released.
    lastDPadHorizontalValue = dPadHorizontalValue;
    lastDPadVerticalValue = dPadVerticalValue;
    lastLeftThumbstickHorizontalValue = leftThumbstickHorizontalValue;
    lastLeftThumbstickVerticalValue = leftThumbstickVerticalValue;
    lastLeftTriggerValue = leftTriggerValue;
    lastRightTriggerValue = rightTriggerValue;
    dPadHorizontalValue = HostAxis("Axis DPad Horizontal");
    dPadVerticalValue = HostAxis("Axis DPad Vertical");
    leftThumbstickHorizontalValue = HostAxis("Axis Stick Horizontal");
    leftThumbstickVerticalValue = HostAxis("Axis Stick Vertical");
    leftTriggerValue = HostAxis("Axis Trigger Left");
    rightTriggerValue = HostAxis("Axis Trigger Right");
}

// Opposite directions share one axis and differ only in the sign test: at a horizontal value of
// -0.4 DPadLeft is down and DPadRight is not. The samples are copied, so a result does not follow
// a later Update.
std::optional<GamePadManager::AxisButton> GamePadManager::AxisButtonFor(Buttons button) const {
    switch (button) {
        case Buttons::DPadUp:
            return AxisButton{lastDPadVerticalValue, dPadVerticalValue, Positive};
        case Buttons::DPadDown:
            return AxisButton{lastDPadVerticalValue, dPadVerticalValue, Negative};
        case Buttons::DPadLeft:
            return AxisButton{lastDPadHorizontalValue, dPadHorizontalValue, Negative};
        case Buttons::DPadRight:
            return AxisButton{lastDPadHorizontalValue, dPadHorizontalValue, Positive};
        case Buttons::LeftThumbstickLeft:
            return AxisButton{lastLeftThumbstickHorizontalValue, leftThumbstickHorizontalValue, Negative};
        case Buttons::LeftThumbstickRight:
            return AxisButton{lastLeftThumbstickHorizontalValue, leftThumbstickHorizontalValue, Positive};
        case Buttons::LeftThumbstickUp:
            return AxisButton{lastLeftThumbstickVerticalValue, leftThumbstickVerticalValue, Positive};
        case Buttons::LeftThumbstickDown:
            return AxisButton{lastLeftThumbstickVerticalValue, leftThumbstickVerticalValue, Negative};
        // A trigger has a single direction, so only the positive test is used.
        case Buttons::RightTrigger:
            return AxisButton{lastRightTriggerValue, rightTriggerValue, Positive};
        case Buttons::LeftTrigger:
            return AxisButton{lastLeftTriggerValue, leftTriggerValue, Positive};
        default:
            // Sends the caller on to the platform button of that name.
            return std::nullopt;
    }
}

bool GamePadManager::IsDown(Buttons button) const {
    if (std::optional<AxisButton> axis = AxisButtonFor(button)) return axis->Direction(axis->Now);
    return HostButtonHeld(ButtonName(button));
}

bool GamePadManager::WasPressed(Buttons button) const {
    // A press needs the last sample to be exactly 0: for a positive direction 0 then 0.3 is a
    // press, 0.3 then 0.5 is not.
    if (std::optional<AxisButton> axis = AxisButtonFor(button)) return axis->Last == 0 && axis->Direction(axis->Now);
    return HostButtonDown(ButtonName(button));
}

bool GamePadManager::WasReleased(Buttons button) const {
    // A release needs the axis back at exactly 0: 0.5 then 0.2 still counts as down, and 0.2 then
    // 0 is the release.
    if (std::optional<AxisButton> axis = AxisButtonFor(button)) return axis->Direction(axis->Last) && axis->Now == 0;
    return HostButtonUp(ButtonName(button));
}

// Supplies the lookup key for the Host button functions, so its strings and the hostButtons table
// have to change together.
std::string_view GamePadManager::ButtonName(Buttons button) {
    switch (button) {
        case Buttons::Start:
            return "Button Start";
        case Buttons::Back:
            return "Button Back";
        case Buttons::LeftShoulder:
            return "Button Left Shoulder";
        case Buttons::RightShoulder:
            return "Button Right Shoulder";
        case Buttons::A:
            return "Button A";
        case Buttons::B:
            return "Button B";
        case Buttons::X:
            return "Button X";
        case Buttons::Y:
            return "Button Y";
        // The queries of this class do not get here for triggers, since AxisButtonFor answers
        // those first.
        case Buttons::RightTrigger:
            return "Button Right Trigger";
        case Buttons::LeftTrigger:
            return "Button Left Trigger";
        default:
            return "Button Unknown";
    }
}

}  // namespace Jexora
