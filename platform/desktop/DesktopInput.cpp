/*
 * Turns SDL events into calls on an accumulator, which builds the per-frame snapshot the engine
 * reads. SdlPlatform passes polled events to Handle, then calls NextFrame before the app's frame
 * runs. Controllers are tracked by SDL's joystick instance id, which is also the pad number given
 * to the accumulator. While a text entry is open, key presses edit its text or close it and are
 * kept from the game.
 */
#include "platform/desktop/DesktopInput.h"

#include <algorithm>

namespace Platform {
namespace {

// SDL's controller parts and the engine's names for them.
constexpr std::pair<SDL_GameControllerAxis, PadAxis> Axes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::StickX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::StickY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightStickX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightStickY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::TriggerLeft},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::TriggerRight}};
// The d-pad is left out because Handle reports it as two axes. A button in neither table is
// consumed without being reported.
constexpr std::pair<SDL_GameControllerButton, Pad::Button> Buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, Pad::A},
    {SDL_CONTROLLER_BUTTON_B, Pad::B},
    {SDL_CONTROLLER_BUTTON_X, Pad::X},
    {SDL_CONTROLLER_BUTTON_Y, Pad::Y},
    {SDL_CONTROLLER_BUTTON_START, Pad::Start},
    {SDL_CONTROLLER_BUTTON_BACK, Pad::Back},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Pad::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Pad::RightShoulder}};
/// In the order the held d-pad buttons are kept: up, down, left, right.
constexpr SDL_GameControllerButton DPadButtons[] = {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                                    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT};

/// SDL's sticks grow downward, the engine's upward.
float AxisValue(PadAxis axis, Sint16 raw) {
    // Raw values run from -32768 to 32767, so a full negative push would give about -1.00003
    // without the clamp.
    const float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    return axis == PadAxis::StickY || axis == PadAxis::RightStickY ? -v : v;
}

}  // namespace

DesktopInput::DesktopInput(SDL_Window* window) : window(window) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) OpenController(i);
    }
    // The pads plugged in now count from the start.
    events.NextFrame();
}

DesktopInput::~DesktopInput() {
    for (auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
    if (textState == TextEntryState::Open) SDL_StopTextInput();
}

// Takes a device index, which can shift as pads come and go, and finds the instance id, which
// stays with the pad while it is connected. SDL also announces pads present at start-up, so one
// the constructor opened arrives here again; the id check stops a second open and a second
// PadAdded.
void DesktopInput::OpenController(int deviceIndex) {
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || controllers.count(id) != 0) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) return;
    controllers[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    events.PadAdded(id, name != nullptr ? name : "Game Controller");
    // A pad may be plugged in with a stick or trigger already away from rest.
    for (auto [sdl, axis] : Axes)
        events.PadAxisMoved(id, axis, AxisValue(axis, SDL_GameControllerGetAxis(controller, sdl)));
}

// Takes an instance id, not a device index, because that is what SDL's removal event carries. An
// id that was never opened is ignored.
void DesktopInput::CloseController(SDL_JoystickID id) {
    auto it = controllers.find(id);
    if (it == controllers.end()) return;
    SDL_GameControllerClose(it->second);
    controllers.erase(it);
    dpadHeld.erase(id);
    events.PadRemoved(id);
}

void DesktopInput::SetRumble(int padId, float low, float high, float seconds) {
    auto it = controllers.find(padId);
    if (it == controllers.end()) return;
    auto strength = [](float v) {
        // The negated test gives 0 for NaN as well as for zero and negative strengths. A strength
        // of 0.5 gives 32767, and 1 or more gives 65535.
        if (!(v > 0)) return Uint16{0};
        return static_cast<Uint16>(std::min(v, 1.0f) * 65535.0f);
    };
    // The 60 second cap keeps the conversion to whole milliseconds in range: 0.25 gives 250 and
    // 100 gives 60000.
    Uint32 ms = seconds > 0 ? static_cast<Uint32>(std::min(seconds, 60.0f) * 1000.0f) : 0;
    SDL_GameControllerRumble(it->second, strength(low), strength(high), ms);
}

// Opens an entry whose text starts as the default. Handle later moves the state to Done or
// Cancelled, and the text stays readable until EndTextEntry clears it.
void DesktopInput::BeginTextEntry(std::string_view defaultText) {
    text = std::string(defaultText);
    textState = TextEntryState::Open;
    SDL_StartTextInput();
}

void DesktopInput::EndTextEntry() {
    // After Enter or Escape, Handle has already stopped SDL's text input. typedKeys is left as it
    // is, so the release of the key that closed the entry is still withheld from the game.
    if (textState == TextEntryState::Open) SDL_StopTextInput();
    textState = TextEntryState::Idle;
    text.clear();
}

// Mouse events come in window coordinates, which differ from pixels on a scaled display: a 1280 by
// 720 window with a 2560 by 1440 drawable gives 2 for both factors. An empty window side gives 1
// instead of a division by zero.
void DesktopInput::PointerScale(float& sx, float& sy, int& drawableHeight) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    if (dw <= 0 || dh <= 0) SDL_GetWindowSizeInPixels(window, &dw, &dh);
    sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1;
    sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1;
    drawableHeight = dh;
}

// Scancodes name physical key positions, so the keyboard layout does not affect the result. The
// ranges add the distance from their first key: SDL_SCANCODE_C is 2 past A and gives Key::A + 2.
// Key must therefore keep each of these runs consecutive and in SDL's order.
Key DesktopInput::KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    // SDL numbers 0 after 9, so the zeros of the main row and the keypad fall outside these runs
    // and have their own cases below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) {
        return static_cast<Key>(static_cast<int>(Key::Keypad1) + (code - SDL_SCANCODE_KP_1));
    }
    switch (code) {
        case SDL_SCANCODE_KP_0:
            return Key::Keypad0;
        case SDL_SCANCODE_KP_MULTIPLY:
            return Key::KeypadMultiply;
        case SDL_SCANCODE_KP_PLUS:
            return Key::KeypadPlus;
        case SDL_SCANCODE_KP_MINUS:
            return Key::KeypadMinus;
        case SDL_SCANCODE_KP_DIVIDE:
            return Key::KeypadDivide;
        case SDL_SCANCODE_PAUSE:
            return Key::Pause;
        case SDL_SCANCODE_CAPSLOCK:
            return Key::CapsLock;
        case SDL_SCANCODE_NUMLOCKCLEAR:
            return Key::NumLock;
        case SDL_SCANCODE_SCROLLLOCK:
            return Key::ScrollLock;
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        case SDL_SCANCODE_COMMA:
            return Key::Comma;
        case SDL_SCANCODE_PERIOD:
            return Key::Period;
        case SDL_SCANCODE_SLASH:
            return Key::Slash;
        case SDL_SCANCODE_SEMICOLON:
            return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return Key::Apostrophe;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::RightBracket;
        case SDL_SCANCODE_BACKSLASH:
            return Key::Backslash;
        case SDL_SCANCODE_GRAVE:
            return Key::Grave;
        case SDL_SCANCODE_MENU:
        case SDL_SCANCODE_APPLICATION:
            return Key::Menu;
        default:
            return Key::Unknown;
    }
}

// The result tells whether the event was of an input type, not whether it changed anything:
// repeats and unknown keys also return true.
bool DesktopInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeats stop here, ahead of the text entry as well as the game, so one press
            // acts once however long it is held.
            if (e.key.repeat != 0) return true;
            const bool down = e.type == SDL_KEYDOWN;
            Key key = KeyFromScancode(e.key.keysym.scancode);
            // A key that feeds or ends the text entry is the entry's alone: the game would otherwise
            // see Enter or Escape go down in the frame the entry closes and act on it a second time.
            // Its release stays with it; a key held from before the entry is released as usual.
            if (!down && typedKeys.erase(e.key.keysym.scancode) != 0) return true;
            if (textState == TextEntryState::Open && down) {
                // Recorded for every press during the entry, even of a key the engine has no name
                // for, so that the release is matched above after the entry has closed.
                typedKeys.insert(e.key.keysym.scancode);
                if (e.key.keysym.scancode == SDL_SCANCODE_RETURN || e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) {
                    textState = TextEntryState::Done;
                    SDL_StopTextInput();
                } else if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
                    textState = TextEntryState::Cancelled;
                    SDL_StopTextInput();
                } else if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE && !text.empty()) {
                    // Remove one whole UTF-8 character.
                    std::size_t end = text.size() - 1;
                    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
                    // For a final é, bytes C3 A9, the scan steps back over A9 to C3 and both bytes
                    // go.
                    text.erase(end);
                }
                return true;
            }
            // A typed key's release may never get here, as SdlPlatform drops key-ups that come
            // just before a focus loss. Forgetting the key on its next press outside an entry lets
            // the new release reach the game.
            if (down) typedKeys.erase(e.key.keysym.scancode);
            if (key == Key::Unknown) return true;
            down ? events.KeyDown(key) : events.KeyUp(key);
            return true;
        }
        case SDL_TEXTINPUT:
            if (textState == TextEntryState::Open) text += e.text.text;
            return true;
        case SDL_MOUSEMOTION: {
            // Mouse events that SDL makes from touches are skipped, since the finger cases below
            // report the touch itself.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            float sx, sy;
            int dh;
            PointerScale(sx, sy, dh);
            // The half aims at the centre of the window's unit, and y is flipped against the
            // drawable's height. With factors of 2 and a height of 1440, position 0, 0 becomes 1,
            // 1439.
            events.MouseMove((static_cast<float>(e.motion.x) + 0.5f) * sx,
                             static_cast<float>(dh) - (static_cast<float>(e.motion.y) + 0.5f) * sy);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            float sx, sy;
            int dh;
            PointerScale(sx, sy, dh);
            // The pointer moves to the click first, so the button does not change at an older
            // position.
            events.MouseMove((static_cast<float>(e.button.x) + 0.5f) * sx,
                             static_cast<float>(dh) - (static_cast<float>(e.button.y) + 0.5f) * sy);
            int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            events.MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // A flipped wheel reports the opposite sign, which is undone here.
            events.MouseWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int dw = 1, dh = 1;
            SDL_GL_GetDrawableSize(window, &dw, &dh);
            // Finger positions are fractions of the window, so they scale by the drawable's size
            // without PointerScale.
            const float x = e.tfinger.x * static_cast<float>(dw);
            const float y = (1 - e.tfinger.y) * static_cast<float>(dh);
            auto it = fingerIds.find(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // SDL's finger ids become small numbers counted up from 1. A release forgets the
                // number, so the next touch gets a new one; a second press without a release keeps
                // the old one.
                if (it == fingerIds.end()) it = fingerIds.emplace(e.tfinger.fingerId, nextFinger++).first;
                events.TouchDown(it->second, x, y);
            } else if (it != fingerIds.end()) {
                if (e.type == SDL_FINGERMOTION) {
                    events.TouchMove(it->second, x, y);
                } else {
                    events.TouchUp(it->second, x, y);
                    fingerIds.erase(it);
                }
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            for (auto [sdl, axis] : Axes) {
                if (sdl == e.caxis.axis) events.PadAxisMoved(e.caxis.which, axis, AxisValue(axis, e.caxis.value));
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            const SDL_JoystickID id = e.cbutton.which;
            for (auto [sdl, button] : Buttons) {
                if (sdl == e.cbutton.button) events.PadButton(id, button, down);
            }
            for (std::size_t which = 0; which < std::size(DPadButtons); ++which) {
                if (DPadButtons[which] != e.cbutton.button) continue;
                auto& held = dpadHeld[id];
                held[which] = down;
                auto on = [&](int i) { return held[i] ? 1.0f : 0.0f; };
                // Each axis is the difference of two opposite buttons, so holding both cancels
                // out: with up held, pressing down takes DPadY from 1 to 0, and then releasing up
                // takes it to -1.
                events.PadAxisMoved(id, PadAxis::DPadX, on(3) - on(2));
                events.PadAxisMoved(id, PadAxis::DPadY, on(0) - on(1));
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace Platform
