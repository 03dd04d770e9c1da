/*
 * Feeds made-up SDL events and a virtual controller to the desktop platform and checks the input
 * frames the game would see. Events are queued first, and the next Step turns them into a frame,
 * which the fixture's app copies into a list. Tests then index that list by frame number, so the
 * number of steps between events matters. Much of it concerns events that fall inside a single
 * frame, where a press and its release must both stay visible. The last test checks the key table
 * without a window.
 */
#include <SDL.h>

#include <cstdio>

#include "platform/desktop/DesktopInput.h"
#include "tests/platform/DesktopFixture.h"

namespace Platform {
namespace {

// Opens a 200 x 100 window, the size behind the expected coordinates, and skips the test if that
// throws a runtime_error.
class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            platform = OpenDesktop(200, 100);
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << e.what();
        }
        // Stores a copy of the input for each frame, so earlier frames can still be checked after
        // later steps.
        app.Frame = [&] { seen.push_back(platform->Input().Frame()); };
    }

    // Events carry the id of the window whose GL context is current, which is the one the platform
    // opened.
    Uint32 WindowId() const { return SDL_GetWindowID(SDL_GL_GetCurrentWindow()); }

    // SDL returns 1 only when the event was queued; 0 means a filter dropped it. A failed
    // assertion here leaves this helper but not the calling test.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    // Coordinates are in window units from the top left. Motion and buttons use different members
    // of the event union, and motion ignores `button`.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = WindowId();
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.windowID = WindowId();
            e.button.button = button;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x, e.button.y = y;
        }
        Push(e);
    }

    // Positions are fractions of the window from 0 to 1, with y growing downwards. All fingers
    // share one touch device.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        e.tfinger.windowID = WindowId();
        Push(e);
    }

    // A nonzero `repeat` marks the event as the system's key repeat, not a new press.
    void KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = WindowId();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        Push(e);
    }

    std::unique_ptr<DesktopPlatform> platform;
    FrameApp app;
    std::vector<InputFrame> seen;
};

TEST_F(DesktopInputTest, MouseClickInsideOneFrameIsSeenDownThenUpInDevicePixelsYUp) {
    Mouse(SDL_MOUSEMOTION, 10, 20);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEBUTTONUP, 10, 20);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT);
    // The third step shows that the release is reported for one frame only.
    platform->Step(app, 3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].MousePresent);
    // The position is the centre of the pixel: x is 10 + 0.5, and y is 100 - 20.5 = 79.5 once
    // measured from the bottom.
    EXPECT_FLOAT_EQ(seen[0].MouseX, 10.5f);
    EXPECT_FLOAT_EQ(seen[0].MouseY, 100 - 20.5f);
    EXPECT_TRUE(seen[0].MouseDown[0] && seen[0].MouseHeld[0]);
    EXPECT_TRUE(seen[0].MouseDown[1]);
    EXPECT_TRUE(seen[1].MouseUp[0] && !seen[1].MouseHeld[0]);
    // The right button is never let go, so it stays held without counting as pressed again.
    EXPECT_TRUE(seen[1].MouseHeld[1] && !seen[1].MouseDown[1]);
    EXPECT_FALSE(seen[2].MouseUp[0]);
}

TEST_F(DesktopInputTest, FingersGetStableIdsAndEveryPhase) {
    Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 1002, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 1002, 0.5f, 0.5f);  // a tap inside one frame
    platform->Step(app, 1);
    Finger(SDL_FINGERMOTION, 1001, 0.75f, 0.75f);
    platform->Step(app, 1);
    // Nothing is queued for this step, so the finger still down has to show up as stationary.
    platform->Step(app, 1);
    Finger(SDL_FINGERUP, 1001, 0.75f, 0.75f);
    platform->Step(app, 2);
    ASSERT_EQ(seen.size(), 5u);

    ASSERT_EQ(seen[0].Touches.size(), 2u);
    const int first = seen[0].Touches[0].Id;
    EXPECT_EQ(seen[0].Touches[0].Phase, TouchPhase::Began);
    // 0.25 of the width of 200 is 50.
    EXPECT_FLOAT_EQ(seen[0].Touches[0].X, 50);
    EXPECT_FLOAT_EQ(seen[0].Touches[0].Y, 75);  // a quarter down is three quarters up
    EXPECT_EQ(seen[0].Touches[1].Phase, TouchPhase::Began);
    ASSERT_EQ(seen[1].Touches.size(), 2u);
    EXPECT_EQ(seen[1].Touches[0].Id, first);
    EXPECT_EQ(seen[1].Touches[0].Phase, TouchPhase::Moved);
    // The tap's release waited a frame. Had both phases landed in frame 0, the game would have
    // missed one of them.
    EXPECT_EQ(seen[1].Touches[1].Phase, TouchPhase::Ended);
    ASSERT_EQ(seen[2].Touches.size(), 1u);
    EXPECT_EQ(seen[2].Touches[0].Phase, TouchPhase::Stationary);
    ASSERT_EQ(seen[3].Touches.size(), 1u);
    EXPECT_EQ(seen[3].Touches[0].Phase, TouchPhase::Ended);
    EXPECT_TRUE(seen[4].Touches.empty());
}

// Space goes down and up before the first step, so its release moves to the second frame, while
// Left stays held until the focus goes.
TEST_F(DesktopInputTest, KeysDropRepeatAndFocusLossReleasesThem) {
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE);
    platform->Step(app, 1);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT, 1);
    platform->Step(app, 1);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    focus.window.windowID = WindowId();
    Push(focus);
    platform->Step(app, 1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].KeysDown, (std::vector<Key>{Key::Left, Key::Space}));
    EXPECT_EQ(seen[1].KeysUp, std::vector<Key>{Key::Space});
    EXPECT_TRUE(seen[1].KeysDown.empty());  // the repeat
    EXPECT_EQ(seen[1].KeysHeld, std::vector<Key>{Key::Left});
    EXPECT_TRUE(seen[2].FocusLost);
    // No key-up was sent for Left. The loss of focus has to release it, or it would stay held
    // while the window cannot see the real key.
    EXPECT_EQ(seen[2].KeysUp, std::vector<Key>{Key::Left});
    EXPECT_TRUE(seen[2].KeysHeld.empty());
    EXPECT_EQ(app.Focus, std::vector<bool>{false});
}

TEST_F(DesktopInputTest, TextEntryCollectsTypedTextUntilEnterOrEscapeAndKeepsItsKeys) {
    IInput& input = platform->Input();
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT);  // held from before the entry
    platform->Step(app, 1);
    input.BeginTextEntry("ab");
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    typed.text.windowID = WindowId();
    // The letter after c takes two bytes in UTF-8. The copy is bounded by the size of SDL's fixed
    // text array.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "c\xC3\xA9");  // "cé"
    Push(typed);
    // The text is "ab" plus the typed letters here; this removes the last letter and Return then
    // finishes the entry.
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
    KeyEvent(SDL_KEYUP, SDL_SCANCODE_BACKSPACE);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    // Released during the entry, yet it must still reach the game, which saw it go down and would
    // otherwise hold it for good.
    KeyEvent(SDL_KEYUP, SDL_SCANCODE_LEFT);
    platform->Step(app, 1);
    EXPECT_EQ(input.TextEntry(), TextEntryState::Done);
    EXPECT_EQ(input.TextEntryText(), "abc");  // the backspace took the whole two-byte letter
    // The finished state and text stay readable until this call returns the entry to idle.
    input.EndTextEntry();
    EXPECT_EQ(input.TextEntry(), TextEntryState::Idle);
    KeyEvent(SDL_KEYUP, SDL_SCANCODE_RETURN);  // let go after the entry closed
    platform->Step(app, 1);
    input.BeginTextEntry("");
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    platform->Step(app, 1);
    EXPECT_EQ(input.TextEntry(), TextEntryState::Cancelled);
    input.EndTextEntry();
    // The release of Escape belongs to the closed entry and is dropped, while the press of Return
    // in the same frame goes through.
    KeyEvent(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN);  // the game has the keys again
    platform->Step(app, 1);

    // The keys that fed or ended the entry never reached a frame; the key held before it was let go.
    ASSERT_EQ(seen.size(), 5u);
    // Frame 1 is the first entry, frame 2 the late release of Return and frame 3 the entry ended
    // by Escape.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(seen[i].KeysDown.empty()) << "frame " << i;
    EXPECT_EQ(seen[1].KeysUp, std::vector<Key>{Key::Left});
    EXPECT_TRUE(seen[2].KeysUp.empty() && seen[3].KeysUp.empty());
    EXPECT_EQ(seen[4].KeysDown, std::vector<Key>{Key::Enter});
    EXPECT_TRUE(seen[4].KeysUp.empty());
}

TEST_F(DesktopInputTest, VirtualPadPlugsInReportsNamedPartsAndUnplugs) {
    // SDL's virtual joystick has every controller axis and button, so no hardware is needed.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(device);
    // This step lets the platform notice the pad and open it. SDL finds a joystick by instance id
    // only once it is open, so the lookup below must come after.
    platform->Step(app, 1);
    ASSERT_EQ(platform->Input().PadNames().size(), 1u);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(instance);
    ASSERT_NE(joystick, nullptr);

    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's y axis grows downwards, so the lowest value must be reported as stick y +1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    // 900 of 32767 is under 3 percent, and the frame must report exactly 0 for it.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, 900);    // resting noise
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    platform->Step(app, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    platform->Step(app, 1);
    ASSERT_EQ(seen.size(), 3u);
    ASSERT_EQ(seen[1].Pads.size(), 1u);
    // Refers into the stored frames, so it must not be used after another step, which can move
    // them.
    const Pad& pushed = seen[1].Pads[0];
    EXPECT_FLOAT_EQ(pushed.StickX, 1);
    EXPECT_FLOAT_EQ(pushed.StickY, 1);
    EXPECT_EQ(pushed.RightStickX, 0.0f);
    EXPECT_FLOAT_EQ(pushed.TriggerRight, 1);
    EXPECT_FLOAT_EQ(pushed.DPadY, 1);
    EXPECT_TRUE(pushed.Down[Pad::A] && pushed.Held[Pad::A]);
    const Pad& released = seen[2].Pads[0];
    EXPECT_TRUE(released.Up[Pad::A] && !released.Held[Pad::A]);
    EXPECT_EQ(released.StickX, 0.0f);

    // The pad has to be gone from both the names and the frame after the next step.
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    platform->Step(app, 1);
    EXPECT_TRUE(platform->Input().PadNames().empty());
    EXPECT_TRUE(seen.back().Pads.empty());
}

}  // namespace
}  // namespace Platform

namespace Platform {
namespace {

// The entries sit mostly at the ends of key ranges. SDL puts 0 after 9 on both the digit row and
// the keypad, so 0 is checked by itself. Keypad Enter gives the same key as Enter, and F13 lies
// past the last mapped function key.
TEST(DesktopKeys, PhysicalKeysMapOntoTheEngineNames) {
    const std::pair<SDL_Scancode, Key> table[] = {{SDL_SCANCODE_A, Key::A},
                                                  {SDL_SCANCODE_Z, Key::Z},
                                                  {SDL_SCANCODE_1, Key::Digit1},
                                                  {SDL_SCANCODE_9, Key::Digit9},
                                                  {SDL_SCANCODE_0, Key::Digit0},
                                                  {SDL_SCANCODE_F1, Key::F1},
                                                  {SDL_SCANCODE_F12, Key::F12},
                                                  {SDL_SCANCODE_KP_1, Key::Keypad1},
                                                  {SDL_SCANCODE_KP_9, Key::Keypad9},
                                                  {SDL_SCANCODE_KP_0, Key::Keypad0},
                                                  {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                  {SDL_SCANCODE_HOME, Key::Home},
                                                  {SDL_SCANCODE_GRAVE, Key::Grave},
                                                  {SDL_SCANCODE_F13, Key::Unknown}};
    for (auto [code, key] : table) EXPECT_EQ(DesktopInput::KeyFromScancode(code), key) << SDL_GetScancodeName(code);
}

}  // namespace
}  // namespace Platform
