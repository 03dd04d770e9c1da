#pragma once
// Turns a stream of input events into one snapshot per frame. A control that changes twice inside
// one frame (a click, a tap, a key pressed and released) shows its second change in the next
// frame, so that neither is lost; a press or a lift is reported where it happened, and moves that
// follow it wait for the next frame; key repeat is dropped; losing focus lets go of all that is held
// and marks the frame, so that the engine can take those ends for cancellations.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace Platform {

enum class PadAxis : std::uint8_t { StickX, StickY, RightStickX, RightStickY, DPadX, DPadY, TriggerLeft, TriggerRight };

/// Sticks below this magnitude read exactly 0.
constexpr float StickDeadZone = 0.15f;
constexpr float TriggerDeadZone = 0.05f;

class InputAccumulator {
public:
    void KeyDown(Key key);
    void KeyUp(Key key);
    void MouseMove(float x, float y);
    void MouseLeave();
    /// Button 0 left, 1 right, 2 middle; others are ignored.
    void MouseButton(int button, bool down);
    void MouseWheel(float amount);
    void TouchDown(int id, float x, float y);
    void TouchMove(int id, float x, float y);
    void TouchUp(int id, float x, float y);
    void TouchCancel(int id);
    void PadAdded(int id, std::string name);
    void PadRemoved(int id);
    /// Sticks -1..1 with up and right positive, triggers 0..1; small values become 0.
    void PadAxisMoved(int id, PadAxis axis, float value);
    void PadButton(int id, Pad::Button button, bool down);
    void FocusLost();

    /// The next frame is exactly this one; events already queued wait for the frame after.
    void ReplaceNextFrame(const InputFrame& next);

    /// Builds the next snapshot from the events since the last call.
    const InputFrame& NextFrame();
    const InputFrame& Frame() const { return frame; }
    std::vector<std::string> PadNames() const;
    bool HasPad(int id) const;

private:
    enum class Kind : std::uint8_t {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseLeave,
        MouseButton,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        PadAdded,
        PadRemoved,
        PadAxis,
        PadButton,
        FocusLost
    };
    struct Event {
        explicit Event(Kind what, int a = 0, int b = 0, float x = 0, float y = 0, bool down = false)
            : What(what), A(a), B(b), X(x), Y(y), Down(down) {}
        Kind What;
        int A = 0, B = 0;
        float X = 0, Y = 0;
        bool Down = false;
        std::string Name;
    };
    /// Which control an event flips, or nullopt for moves and other changes that never defer.
    static std::optional<std::uint64_t> FlippedControl(const Event& e);
    /// Applies one event; false when it must wait for the next frame.
    bool Apply(const Event& e);
    void ReleaseAll();
    bool AnyMouseButtonChanged() const;
    /// Whether a move or a leave would change where the pointer or the finger is.
    bool MovesAway(const Event& e) const;
    Pad* FindPad(int id);

    std::vector<Event> pending;
    std::vector<Event> deferred;
    std::vector<std::uint64_t> changed;
    std::vector<std::uint64_t> blocked;
    std::optional<InputFrame> replacement;
    InputFrame frame;
};

}  // namespace Platform
