/*
 * Queues raw input events as they arrive and, on a NextFrame call, replays them in order onto a
 * persistent frame of held keys, buttons, touches and pads. The recording methods only append to
 * pending; Apply changes the state and refuses an event whose control already flipped in this
 * frame. NextFrame gathers the refused events, along with later ones that must stay behind them,
 * and puts them back in pending for the next call. Two lists steer this: changed holds the
 * controls that flipped in the frame, blocked those with an event that waits.
 */
#include "platform/common/InputAccumulator.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

bool Contains(const std::vector<std::uint64_t>& list, std::uint64_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Packs a control into one number so that different kinds can share the changed and blocked lists.
// The group starts at bit 56, a fills bits 16 to 47 and b the low 16 bits, so the fields do not
// overlap: group 4, pad 1, button 3 gives 0x0400000000010003. The unsigned casts keep a negative
// id from spreading its sign into the group.
std::uint64_t Control(std::uint64_t group, std::int64_t a, std::int64_t b = 0) {
    return (group << 56) ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 16) ^
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(b));
}

// Cuts off without rescaling: a stick at 0.14 reads 0, at 0.2 it stays 0.2, and -1.3 becomes -1. A
// trigger has no negative side, so a negative value falls under its dead zone and reads 0. The
// finite check comes first because NaN would slip through the comparisons and the clamp.
float Shape(PadAxis axis, float value) {
    if (!std::isfinite(value)) return 0;
    if (axis == PadAxis::TriggerLeft || axis == PadAxis::TriggerRight) {
        if (value < TriggerDeadZone) return 0;
        return std::min(value, 1.0f);
    }
    if (std::fabs(value) < StickDeadZone) return 0;
    return std::clamp(value, -1.0f, 1.0f);
}

/// Stands for the mouse's position and presence in the list of controls whose events wait.
const std::uint64_t MousePointer = Control(5, 0);

}  // namespace

void InputAccumulator::KeyDown(Key key) { pending.emplace_back(Kind::KeyDown, static_cast<int>(key)); }
void InputAccumulator::KeyUp(Key key) { pending.emplace_back(Kind::KeyUp, static_cast<int>(key)); }
void InputAccumulator::MouseMove(float x, float y) { pending.emplace_back(Kind::MouseMove, 0, 0, x, y); }
void InputAccumulator::MouseLeave() { pending.emplace_back(Kind::MouseLeave); }
void InputAccumulator::MouseButton(int button, bool down) {
    // Apply later uses the button as an array index without another check, so the range is
    // enforced before queueing.
    if (button < 0 || button > 2) return;
    pending.emplace_back(Kind::MouseButton, button, 0, 0, 0, down);
}
void InputAccumulator::MouseWheel(float amount) { pending.emplace_back(Kind::Wheel, 0, 0, amount); }
void InputAccumulator::TouchDown(int id, float x, float y) { pending.emplace_back(Kind::TouchDown, id, 0, x, y); }
void InputAccumulator::TouchMove(int id, float x, float y) { pending.emplace_back(Kind::TouchMove, id, 0, x, y); }
void InputAccumulator::TouchUp(int id, float x, float y) { pending.emplace_back(Kind::TouchUp, id, 0, x, y); }
void InputAccumulator::TouchCancel(int id) { pending.emplace_back(Kind::TouchCancel, id); }
void InputAccumulator::PadAdded(int id, std::string name) {
    Event e(Kind::PadAdded, id);
    e.Name = std::move(name);
    pending.push_back(std::move(e));
}
void InputAccumulator::PadRemoved(int id) { pending.emplace_back(Kind::PadRemoved, id); }
void InputAccumulator::PadAxisMoved(int id, PadAxis axis, float value) {
    // The raw value is queued; Shape applies the dead zone and limits when the event is replayed.
    pending.emplace_back(Kind::PadAxis, id, static_cast<int>(axis), value);
}
void InputAccumulator::PadButton(int id, Pad::Button button, bool down) {
    // Keeps an index that would overrun the pad's Held, Down and Up out of the queue.
    if (button >= Pad::ButtonCount) return;
    pending.emplace_back(Kind::PadButton, id, static_cast<int>(button), 0, 0, down);
}
void InputAccumulator::FocusLost() { pending.emplace_back(Kind::FocusLost); }

// Holds a copy until NextFrame takes it; a second call before then overwrites the first.
void InputAccumulator::ReplaceNextFrame(const InputFrame& next) { replacement = next; }

// Both directions of a control give the same number, so a press and its release collide in
// changed. A touch's down, up and cancel share the finger's id in the same way.
std::optional<std::uint64_t> InputAccumulator::FlippedControl(const Event& e) {
    switch (e.What) {
        case Kind::KeyDown:
        case Kind::KeyUp:
            return Control(1, e.A);
        case Kind::MouseButton:
            return Control(2, e.A);
        case Kind::TouchDown:
        case Kind::TouchUp:
        case Kind::TouchCancel:
            return Control(3, e.A);
        case Kind::PadButton:
            return Control(4, e.A, e.B);
        default:
            return std::nullopt;
    }
}

bool InputAccumulator::AnyMouseButtonChanged() const {
    for (int b = 0; b < 3; ++b)
        if (Contains(changed, Control(2, b))) return true;
    return false;
}

// Compares exactly, without tolerance. A mouse move to the old position still counts if the
// pointer was absent, since it brings the pointer back. A leave falls through to true, and so does
// a move for a finger without a live touch, such as one lifted earlier in this frame.
bool InputAccumulator::MovesAway(const Event& e) const {
    if (e.What == Kind::MouseMove) return e.X != frame.MouseX || e.Y != frame.MouseY || !frame.MousePresent;
    if (e.What == Kind::TouchMove) {
        for (const Touch& t : frame.Touches)
            if (t.Id == e.A && t.Phase != TouchPhase::Ended && t.Phase != TouchPhase::Cancelled)
                return e.X != t.X || e.Y != t.Y;
    }
    return true;
}

// The result points into frame.Pads, so it holds only until a pad is added or removed or the frame
// is replaced.
Pad* InputAccumulator::FindPad(int id) {
    for (Pad& pad : frame.Pads) {
        if (pad.Id == id) return &pad;
    }
    return nullptr;
}

bool InputAccumulator::HasPad(int id) const {
    return std::any_of(frame.Pads.begin(), frame.Pads.end(), [&](const Pad& p) { return p.Id == id; });
}

std::vector<std::string> InputAccumulator::PadNames() const {
    std::vector<std::string> names;
    for (const Pad& pad : frame.Pads) names.push_back(pad.Name);
    return names;
}

// Turns what is held into releases within the current frame; live touches become Cancelled at
// their last position. Pads stay listed and keep their stick and trigger values. Apply calls this
// only while changed is empty, so these releases do not land on a press from the same frame.
void InputAccumulator::ReleaseAll() {
    for (Key key : frame.KeysHeld) frame.KeysUp.push_back(key);
    frame.KeysHeld.clear();
    for (int b = 0; b < 3; ++b) {
        if (frame.MouseHeld[b]) frame.MouseUp[b] = true;
        frame.MouseHeld[b] = false;
    }
    for (Touch& t : frame.Touches) {
        if (t.Phase != TouchPhase::Ended && t.Phase != TouchPhase::Cancelled) t.Phase = TouchPhase::Cancelled;
    }
    for (Pad& pad : frame.Pads) {
        for (int b = 0; b < Pad::ButtonCount; ++b) {
            if (pad.Held[b]) pad.Up[b] = true;
            pad.Held[b] = false;
        }
    }
    frame.FocusLost = true;
}

// True means the event is used up, even if it had no effect. Cases that flip a control break out
// of the switch and are recorded in changed; those that return true early leave the control free
// to flip later in the frame.
bool InputAccumulator::Apply(const Event& e) {
    auto control = FlippedControl(e);
    // With a down and an up of one key queued, the down is applied and the up is refused here, to
    // show in the next frame. A repeat right after the first down is refused as well, then dropped
    // in the next frame because the key is held.
    if (control && Contains(changed, *control)) return false;

    switch (e.What) {
        case Kind::KeyDown: {
            Key key = static_cast<Key>(e.A);
            if (std::find(frame.KeysHeld.begin(), frame.KeysHeld.end(), key) != frame.KeysHeld.end()) return true;
            frame.KeysHeld.push_back(key);
            frame.KeysDown.push_back(key);
            break;
        }
        case Kind::KeyUp: {
            Key key = static_cast<Key>(e.A);
            auto it = std::find(frame.KeysHeld.begin(), frame.KeysHeld.end(), key);
            // A key up may arrive after ReleaseAll has already let go of the key; it must not
            // report a second release.
            if (it == frame.KeysHeld.end()) return true;
            frame.KeysHeld.erase(it);
            frame.KeysUp.push_back(key);
            break;
        }
        case Kind::MouseMove:
            frame.MouseX = e.X;
            frame.MouseY = e.Y;
            frame.MousePresent = true;
            return true;
        case Kind::MouseLeave:
            frame.MousePresent = false;
            return true;
        case Kind::MouseButton:
            // A repeated state is dropped without using up the button's one change for this frame.
            if (frame.MouseHeld[e.A] == e.Down) return true;
            frame.MouseHeld[e.A] = e.Down;
            (e.Down ? frame.MouseDown : frame.MouseUp)[e.A] = true;
            break;
        case Kind::Wheel:
            frame.Wheel += e.X;
            return true;
        case Kind::TouchDown: {
            for (Touch& t : frame.Touches) {
                if (t.Id != e.A) continue;
                // A finger ended last frame and put down again, or a second down for one finger.
                if (t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Cancelled) return false;
                // The finger is still down, so this acts as a move: no second touch is added and
                // the control is not recorded as changed.
                t.X = e.X, t.Y = e.Y;
                if (t.Phase == TouchPhase::Stationary) t.Phase = TouchPhase::Moved;
                return true;
            }
            frame.Touches.push_back({e.A, e.X, e.Y, TouchPhase::Began});
            break;
        }
        case Kind::TouchMove:
            for (Touch& t : frame.Touches) {
                if (t.Id != e.A || t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Cancelled) continue;
                t.X = e.X, t.Y = e.Y;
                // Only Stationary is promoted, so a move to the same spot in the frame of the down
                // leaves Began visible.
                if (t.Phase == TouchPhase::Stationary) t.Phase = TouchPhase::Moved;
            }
            return true;
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            Touch* found = nullptr;
            for (Touch& t : frame.Touches) {
                if (t.Id == e.A && t.Phase != TouchPhase::Ended && t.Phase != TouchPhase::Cancelled) found = &t;
            }
            if (found == nullptr) return true;
            // A cancel carries no position, so the touch keeps its last one.
            if (e.What == Kind::TouchUp) found->X = e.X, found->Y = e.Y;
            found->Phase = e.What == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Cancelled;
            break;
        }
        case Kind::PadAdded:
            // A second add for a listed id is ignored, which keeps the first name and the pad's
            // current state.
            if (FindPad(e.A) == nullptr) {
                Pad pad;
                pad.Id = e.A;
                pad.Name = e.Name;
                frame.Pads.push_back(std::move(pad));
            }
            return true;
        case Kind::PadRemoved:
            // Held buttons vanish with the pad and get no Up flags. Axis and button events for
            // this id are then dropped until it is added again.
            std::erase_if(frame.Pads, [&](const Pad& p) { return p.Id == e.A; });
            return true;
        case Kind::PadAxis: {
            Pad* pad = FindPad(e.A);
            if (pad == nullptr) return true;
            // An axis is not a flip, so several values in one frame are all applied and the last
            // one stands.
            float v = Shape(static_cast<PadAxis>(e.B), e.X);
            switch (static_cast<PadAxis>(e.B)) {
                case PadAxis::StickX:
                    pad->StickX = v;
                    break;
                case PadAxis::StickY:
                    pad->StickY = v;
                    break;
                case PadAxis::RightStickX:
                    pad->RightStickX = v;
                    break;
                case PadAxis::RightStickY:
                    pad->RightStickY = v;
                    break;
                case PadAxis::DPadX:
                    pad->DPadX = v;
                    break;
                case PadAxis::DPadY:
                    pad->DPadY = v;
                    break;
                case PadAxis::TriggerLeft:
                    pad->TriggerLeft = v;
                    break;
                case PadAxis::TriggerRight:
                    pad->TriggerRight = v;
                    break;
            }
            return true;
        }
        case Kind::PadButton: {
            Pad* pad = FindPad(e.A);
            if (pad == nullptr || pad->Held[e.B] == e.Down) return true;
            pad->Held[e.B] = e.Down;
            (e.Down ? pad->Down : pad->Up)[e.B] = true;
            break;
        }
        case Kind::FocusLost:
            // Let this frame's presses be seen before they are released.
            if (!changed.empty()) return false;
            // Reached only when nothing flipped in this frame. If a key down, its key up and a
            // focus loss are queued together, three frames show them one after the other.
            ReleaseAll();
            return true;
    }
    if (control) changed.push_back(*control);
    return true;
}

// Clears what lasts one frame, keeps what is held, then either takes the replacement or replays
// the queue. The result refers to the member frame, so its contents change with the next call.
const InputFrame& InputAccumulator::NextFrame() {
    frame.KeysDown.clear();
    frame.KeysUp.clear();
    for (int b = 0; b < 3; ++b) frame.MouseDown[b] = frame.MouseUp[b] = false;
    frame.Wheel = 0;
    frame.FocusLost = false;
    // Ended touches have been shown for one frame. They must go before the replay, because Apply
    // refuses a new down while an ended touch with the same id is listed.
    std::erase_if(frame.Touches,
                  [](const Touch& t) { return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Cancelled; });
    for (Touch& t : frame.Touches) t.Phase = TouchPhase::Stationary;
    for (Pad& pad : frame.Pads) {
        for (int b = 0; b < Pad::ButtonCount; ++b) pad.Down[b] = pad.Up[b] = false;
    }

    // Returns before pending is touched, so the queued events are replayed by the following call,
    // on top of the replacement's held state.
    if (replacement) {
        frame = std::move(*replacement);
        replacement.reset();
        return frame;
    }

    changed.clear();
    blocked.clear();
    bool holdAll = false;
    std::vector<Event> events;
    events.swap(pending);
    for (Event& e : events) {
        auto control = FlippedControl(e);
        const bool mouse = e.What == Kind::MouseMove || e.What == Kind::MouseLeave || e.What == Kind::MouseButton;
        // Once an event of a control waits, later ones of that control wait too, so down, up, down
        // spreads over three frames in order.
        bool wait = holdAll || (control && Contains(blocked, *control));
        // Moves of a finger whose earlier change waits must wait too, to keep their order; so
        // must every mouse event after a move that waits, to happen where it did.
        if (!wait && e.What == Kind::TouchMove && Contains(blocked, Control(3, e.A))) wait = true;
        if (!wait && mouse && Contains(blocked, MousePointer)) wait = true;
        // A press or a lift is reported where it happened: moves after it wait for the next frame.
        // (A move to where the pointer already is changes nothing and need not wait.)
        if (!wait && e.What == Kind::TouchMove && Contains(changed, Control(3, e.A)) && MovesAway(e)) {
            wait = true;
            blocked.push_back(Control(3, e.A));
        }
        // After a press at (10, 10), a move to (20, 20) waits so that the press keeps its
        // position. The move blocks MousePointer below, so a release behind it waits as well and
        // is seen at (20, 20) in the next frame.
        if (!wait && (e.What == Kind::MouseMove || e.What == Kind::MouseLeave) && AnyMouseButtonChanged() &&
            MovesAway(e))
            wait = true;
        if (!wait && !Apply(e)) {
            wait = true;
            if (control) blocked.push_back(*control);
            if (e.What == Kind::FocusLost || e.What == Kind::PadRemoved || e.What == Kind::PadAdded) holdAll = true;
        }
        // The frame that lets go of everything shows nothing else: what follows is the next frame's.
        if (!wait && e.What == Kind::FocusLost) holdAll = true;
        if (wait) {
            if (e.What == Kind::FocusLost) holdAll = true;
            if (e.What == Kind::MouseMove || e.What == Kind::MouseLeave) blocked.push_back(MousePointer);
            deferred.push_back(std::move(e));
        }
    }
    // What waited goes first in the next frame, before anything that arrives meanwhile.
    deferred.insert(deferred.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    pending.swap(deferred);
    deferred.clear();
    return frame;
}

}  // namespace Platform
