#pragma once
// The input seam: one snapshot of keys, mouse, fingers and pads per frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Keys the engine can name. The back end maps its own codes onto these.
enum class Key : std::uint16_t {
    Unknown = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Left,
    Right,
    Up,
    Down,
    Enter,
    Escape,
    Space,
    Backspace,
    Tab,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Minus,
    Equals,
    Comma,
    Period,
    Slash,
    Semicolon,
    Apostrophe,
    LeftBracket,
    RightBracket,
    Backslash,
    Grave,
    Menu,
    Pause,
    CapsLock,
    NumLock,
    ScrollLock,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadMultiply,
    KeypadPlus,
    KeypadMinus,
    KeypadDivide,
    Count
};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };

/// One finger. Positions are device pixels with the origin at the bottom left, y upward.
struct Touch {
    int Id = 0;
    float X = 0, Y = 0;
    TouchPhase Phase = TouchPhase::Began;
};

/// A game pad as the engine names its parts. Axes run -1..1 with up and right positive (triggers
/// 0..1) and are exactly 0 at rest.
struct Pad {
    int Id = 0;
    std::string Name;
    float StickX = 0, StickY = 0, RightStickX = 0, RightStickY = 0;
    float DPadX = 0, DPadY = 0, TriggerLeft = 0, TriggerRight = 0;
    enum Button : std::uint8_t { A, B, X, Y, Start, Back, LeftShoulder, RightShoulder, ButtonCount };
    bool Held[ButtonCount] = {};
    bool Down[ButtonCount] = {};
    bool Up[ButtonCount] = {};
};

/// What happened since the previous frame. A press and release inside one frame arrive in two
/// consecutive frames, so neither is lost.
struct InputFrame {
    std::vector<Key> KeysHeld, KeysDown, KeysUp;  ///< OS key repeat is dropped
    float MouseX = 0, MouseY = 0;                 ///< device pixels, origin bottom left, y up
    bool MousePresent = false;
    bool MouseHeld[3] = {}, MouseDown[3] = {}, MouseUp[3] = {};  ///< left, right, middle
    float Wheel = 0;
    std::vector<Touch> Touches;  ///< every finger every frame; ended or cancelled ones once
    std::vector<Pad> Pads;
    bool FocusLost = false;  ///< everything held was released this frame
};

enum class TextEntryState : std::uint8_t { Idle, Open, Done, Cancelled };

class IInput {
public:
    virtual ~IInput() = default;
    /// The snapshot for the frame being run; stable until the next frame begins.
    virtual const InputFrame& Frame() const = 0;
    /// Names of the pads connected now, in the order they were plugged in.
    virtual std::vector<std::string> PadNames() const = 0;
    /// True when a touch screen is the device's only input, as on a phone; false where keys, a
    /// mouse or pads can be used.
    virtual bool TouchOnly() const = 0;
    virtual void SetRumble(int padId, float low, float high, float seconds) = 0;

    // Text entry: one request at a time; a new one replaces the old.
    virtual void BeginTextEntry(std::string_view defaultText) = 0;
    virtual TextEntryState TextEntry() const = 0;
    virtual std::string TextEntryText() const = 0;
    virtual void EndTextEntry() = 0;
};

}  // namespace Platform
