/*
 * Derives presses, releases, clicks and gestures by comparing this frame's input with that of the
 * frame before. Update must run first in a frame: it turns the current virtual presses into the
 * last ones and empties the sets that AddPressed, AddHeld and ReleaseHeld then fill. The name
 * queries look at those sets first and then ask the mappings bound to the name.
 * UpdateUserInterface takes the other path: it reads the platform's touches, or the mouse in their
 * place, and sends them through HandleMultiTouch and HandleTouch, which keep a record per finger
 * and pass touches and gestures to the UI. ClearPressed and a loss of focus each hold back certain
 * answers until a later Update resets them.
 */
#include "engine/input/JexInputManager.h"

#include <atomic>
#include <cmath>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineHost.h"
#include "engine/input/ButtonMapping.h"
#include "engine/input/GamePadAxis.h"
#include "engine/input/IInputAxis.h"
#include "engine/input/IInputMapping.h"
#include "engine/input/InputAxis.h"
#include "engine/input/KeyMapping.h"
#include "engine/ui/JexUI.h"
#include "platform/Platform.h"

namespace Jexora {

namespace {

const Platform::InputFrame& Frame() { return Platform::Current().Input().Frame(); }

// Without a game instance no time passes, so touch timers stand still and repeats are asked with
// zero seconds.
float FrameSeconds() { return JexGame::Instance ? JexGame::Instance->SecondsElapsed() : 0.0f; }

// A tap must end within this time of its press, and a double tap within it of the previous tap.
constexpr float TapSeconds = 0.25f;
// A finger must stay down for longer than this, counted from its press, before it makes a Hold.
constexpr float HoldSeconds = 1.0f;
// Once a finger has been dragged this far from where it was pressed, it can no longer make a Hold.
constexpr float MovedDistance = 30;

}  // namespace

JexInputManager::JexInputManager() = default;
JexInputManager::~JexInputManager() = default;

JexInputManager::ClickSender JexInputManager::NewClickSender() {
    // Counting starts at 1 because 0 stands for no sender. The counter is atomic, so two threads
    // cannot draw the same id.
    static std::atomic<ClickSender> next{1};
    return next++;
}

// Appends, so mappings added earlier are asked first, and adding the same mapping twice keeps
// both. A name that shares its list through AddMappingAlias gains the mapping too.
void JexInputManager::AddMapping(const std::string& name, std::shared_ptr<IInputMapping> mapping) {
    auto& list = inputMappings[name];
    if (!list) list = std::make_shared<MappingList>();
    list->push_back(std::move(mapping));
}

void JexInputManager::AddAxis(const std::string& name, std::shared_ptr<IInputAxis> axis) {
    auto& list = inputAxes[name];
    if (!list) list = std::make_shared<AxisList>();
    list->push_back(std::move(axis));
}

void JexInputManager::ReplaceAxis(const std::string& name, std::shared_ptr<IInputAxis> axis) {
    // A new list is put in place of the old one instead of editing it, so a GetAxis that is
    // walking the old list can finish on it.
    inputAxes[name] = std::make_shared<AxisList>(AxisList{std::move(axis)});
}

void JexInputManager::AddMappingAlias(const std::string& alias, const std::string& existingName) {
    auto found = inputMappings.find(existingName);
    if (found == inputMappings.end()) return;
    // The pointer is copied out before the map is indexed, because inserting the alias may rehash
    // the map and invalidate the iterator.
    std::shared_ptr<MappingList> list = found->second;
    inputMappings[alias] = std::move(list);
}

// Both names are looked up before anything changes, so a throw leaves the mappings as they were.
// Only the two names trade lists: an alias of either one keeps the list it already had.
void JexInputManager::SwapMappings(const std::string& name1, const std::string& name2) {
    auto first = inputMappings.find(name1);
    if (first == inputMappings.end()) throw LookupError("no input mapping named \"" + name1 + "\"");
    auto second = inputMappings.find(name2);
    if (second == inputMappings.end()) throw LookupError("no input mapping named \"" + name2 + "\"");
    std::swap(first->second, second->second);
}

bool JexInputManager::MappingExists(const std::string& name) const { return inputMappings.contains(name); }

void JexInputManager::SetButtonImage(Buttons button, std::shared_ptr<JexImage> image) {
    buttonImages[button] = std::move(image);
}

std::shared_ptr<JexImage> JexInputManager::GetInputImage(const std::string& input) const {
    const MappingList* list = FindMappings(input);
    if (!list || list->empty()) return nullptr;
    // Only the first mapping of the name is considered. AddDefaultMappings adds pad buttons before
    // keys, which keeps a ButtonMapping in front for the names that have both.
    auto buttonMapping = std::dynamic_pointer_cast<ButtonMapping>(list->front());
    if (!buttonMapping || buttonMapping->Buttons().empty()) return nullptr;
    auto found = buttonImages.find(buttonMapping->Buttons().front());
    return found == buttonImages.end() ? nullptr : found->second;
}

// The raw pointer is borrowed from the map and lasts only while some owner keeps that list, so use
// it at once and do not store it.
const JexInputManager::MappingList* JexInputManager::FindMappings(const std::string& name) const {
    auto found = inputMappings.find(name);
    return found == inputMappings.end() ? nullptr : found->second.get();
}

void JexInputManager::Update(float secondsElapsed) {
    // Swapping and then clearing hands this frame's names to the last set and reuses the storage
    // of the older one. Names added before this call therefore count as last frame's.
    std::swap(pressed, lastPressed);
    pressed.clear();
    std::swap(held, lastHeld);
    held.clear();
    releasedHeld.clear();
    ++frameNumber;
    secondsSinceLastTap += secondsElapsed;
    gamePadManager.Update(secondsElapsed);
    pressedCleared = false;
    // On focus loss the platform lets go of every key, button and finger at once; none of those
    // ends was the player's, so no press of before may click afterwards.
    focusLost = Frame().FocusLost;
    if (focusLost) clickRequests.clear();
}

template <typename Test>
bool JexInputManager::AnyMapping(const std::string& name, Test test) {
    auto found = inputMappings.find(name);
    if (found == inputMappings.end()) return false;
    // The list and each mapping are held, so a test that changes the mappings ends safely.
    std::shared_ptr<MappingList> list = found->second;
    // The index and the size are read afresh on each turn, because a test that adds a mapping
    // would invalidate iterators into the vector.
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::shared_ptr<IInputMapping> mapping = (*list)[i];
        if (test(*mapping)) return true;
    }
    return false;
}

// Unlike the edge queries, this ignores ClearPressed: a name that is still down goes on answering
// true.
bool JexInputManager::IsDown(const std::string& name) {
    if (pressed.contains(name)) return true;
    return AnyMapping(name, [&](IInputMapping& mapping) { return mapping.IsDown(*this); });
}

bool JexInputManager::WasPressed(const std::string& name) {
    if (pressedCleared) return false;
    // A virtual press has its edge only in the first frame of an unbroken run. Added in frames 5,
    // 6 and 7, a name gives this edge in 5 alone; in 6 and 7 only a mapping can still answer true.
    if (pressed.contains(name) && !lastPressed.contains(name)) return true;
    return AnyMapping(name, [&](IInputMapping& mapping) {
        return mapping.WasPressed(*this) || mapping.CheckRepeat(*this, FrameSeconds());
    });
}

bool JexInputManager::VirtualRelease(const std::string& name) const {
    // The name must have been pressed last frame and be absent now. After AddPressed in frame 5
    // alone, frame 6 is a release. After AddHeld in frame 5, frame 6 is a release only if
    // ReleaseHeld names it there; otherwise VirtualPressLost is true.
    if (!lastPressed.contains(name) || pressed.contains(name)) return false;
    return !lastHeld.contains(name) || releasedHeld.contains(name);
}

bool JexInputManager::VirtualPressLost(const std::string& name) const {
    return lastPressed.contains(name) && !pressed.contains(name) && !VirtualRelease(name);
}

bool JexInputManager::WasReleased(const std::string& name) {
    if (pressedCleared) return false;
    // Asked before the focus check, so a virtual press that ends as a release still counts in a
    // frame that loses focus. Only the releases reported by mappings are dropped.
    if (VirtualRelease(name)) return true;
    if (focusLost) return false;
    return AnyMapping(name, [&](IInputMapping& mapping) { return mapping.WasReleased(*this); });
}

void JexInputManager::ForgetSender(ClickSender sender) {
    // Requests are stored only under non-zero senders, so there is nothing to erase for 0.
    if (sender != 0) clickRequests.erase(sender);
}

void JexInputManager::ForgetClickRequest(ClickSender sender) { ForgetSender(sender); }

// A click is a release, or a repeat of a mapping. With a sender it also needs a request, which is
// recorded when that sender asks in the frame of the press; sender 0 skips this condition.
// Listeners must therefore ask in every frame, not only when they expect the release.
bool JexInputManager::WasClicked(const std::string& name, ClickSender sender) {
    if (auto request = clickRequests.find(sender); request != clickRequests.end()) {
        // A listener that missed a frame (its state paused or covered, or it stopped asking) may
        // have missed the end of its press and the start of another: its request is forgotten,
        // so only a press that it watched from its start can click for it.
        if (request->second.LastAsked + 1 < frameNumber)
            clickRequests.erase(request);
        else
            request->second.LastAsked = frameNumber;
    }
    // Returns only after LastAsked is brought up to date, so a cleared frame does not count as one
    // the listener missed. A press that begins in a cleared frame is not recorded.
    if (pressedCleared) return false;
    if (sender != 0) {
        if (WasPressed(name))
            clickRequests[sender] = {name, frameNumber};
        else if (!clickRequests.contains(sender))
            return false;
    }
    if (VirtualRelease(name)) {
        ForgetSender(sender);
        return true;
    }
    if (VirtualPressLost(name)) {
        // The press this sender saw was lost (slid off its button or cancelled): it never clicks.
        auto request = clickRequests.find(sender);
        if (request != clickRequests.end() && request->second.Name == name) clickRequests.erase(request);
        if (sender != 0 && !clickRequests.contains(sender)) return false;
    }
    auto found = inputMappings.find(name);
    if (found == inputMappings.end()) return false;
    std::shared_ptr<MappingList> list = found->second;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::shared_ptr<IInputMapping> mapping = (*list)[i];
        // A loss of focus hides the mapping's release but not its repeat.
        if ((!focusLost && mapping->WasReleased(*this)) || mapping->CheckRepeat(*this, FrameSeconds())) {
            ForgetSender(sender);
            return true;
        }
    }
    return false;
}

float JexInputManager::GetAxis(const std::string& name) {
    auto found = inputAxes.find(name);
    if (found == inputAxes.end()) return 0;
    std::shared_ptr<AxisList> list = found->second;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::shared_ptr<IInputAxis> axis = (*list)[i];
        float value = axis->GetValue(*this);
        // The first axis with a non-zero value wins and values are not added up, so the order in
        // which axes were added is their priority.
        if (value != 0) return value;
    }
    return 0;
}

// Both arguments are ignored. Asking without a sender means that the release of "Interrupt" counts
// even if its press was never seen by the caller.
bool JexInputManager::GetInitialInput(bool, bool) {
    if (pressedCleared) return false;
    return WasClicked("Interrupt");
}

void JexInputManager::AddPressed(const std::string& key) { pressed.insert(key); }

void JexInputManager::AddHeld(const std::string& key) {
    // A press of the name that ended in this frame shows as its release; another pointer that
    // holds it from now on is a new press, seen from the next frame.
    if (releasedHeld.contains(key)) return;
    pressed.insert(key);
    held.insert(key);
}

void JexInputManager::ReleaseHeld(const std::string& key) {
    // Another pointer may have held the name earlier in this frame; the press ends here all the same.
    pressed.erase(key);
    held.erase(key);
    // Remembered for VirtualRelease, and to make AddHeld refuse the name for the rest of the
    // frame. AddHeld and ReleaseHeld thus give the same result in either order.
    releasedHeld.insert(key);
}

bool JexInputManager::UseControllerAsPrimaryInput() {
    if (RequireController) return true;
    if (haveCheckedController) return useControllerAsPrimaryInput;
    // The answer is worked out once and kept, so a pad connected or removed later does not change
    // it. RequireController is tested ahead of the stored answer and can be switched at any time.
    haveCheckedController = true;
    switch (AppStore::StoreType) {
        case EAppStore::AmazonBox:
        case EAppStore::Xbox:
        case EAppStore::Ouya:
        case EAppStore::WiiU:
        case EAppStore::N3DS:
            useControllerAsPrimaryInput = true;
            break;
        default:
            useControllerAsPrimaryInput = !Platform::Current().Input().PadNames().empty();
            break;
    }
    return useControllerAsPrimaryInput;
}

JexMath::Vector2 JexInputManager::GetMousePosition() const {
    const Platform::InputFrame& frame = Frame();
    return {frame.MouseX, frame.MouseY};
}

int JexInputManager::GetMouseWheelDelta() const { return TruncateToInt(Frame().Wheel); }

bool JexInputManager::IsLeftMouseButtonDown() const { return Frame().MouseHeld[0]; }

bool JexInputManager::IsRightMouseButtonDown() const { return Frame().MouseHeld[1]; }

// Everything here is appended, so a second call doubles the mappings and axes instead of resetting
// them.
void JexInputManager::AddDefaultMappings(bool dpadDoublesAsMove) {
    auto pad = [](EGamePad pad, EGamePadAxis axis, bool dpad) {
        return std::make_shared<GamePadAxis>(pad, axis, dpad);
    };
    AddAxis("MoveLeftRight", pad(EGamePad::Left, EGamePadAxis::LeftRight, dpadDoublesAsMove));
    AddAxis("MoveUpDown", pad(EGamePad::Left, EGamePadAxis::UpDown, dpadDoublesAsMove));
    bool new3DS = JexGame::Instance && JexGame::Instance->GameHost() && JexGame::Instance->GameHost()->IsNew3DS();
    // Where the look axes are left out, GetAxis finds no list for their names and returns 0.
    if (AppStore::StoreType != EAppStore::N3DS || new3DS) {
        AddAxis("LookLeftRight", pad(EGamePad::Right, EGamePadAxis::LeftRight, false));
        AddAxis("LookUpDown", pad(EGamePad::Right, EGamePadAxis::UpDown, false));
    }
    AddAxis("LeftTrigger", pad(EGamePad::Left, EGamePadAxis::Trigger, false));
    AddAxis("RightTrigger", pad(EGamePad::Right, EGamePadAxis::Trigger, false));

    using B = Jexora::Buttons;
    auto buttons = [this](const std::string& name, std::initializer_list<B> list) {
        AddMapping(name, std::make_shared<ButtonMapping>(list));
    };
    buttons("Interrupt", {B::A, B::Back, B::Start});
    buttons("Escape", {B::Start});
    buttons("Continue", {B::A});
    buttons("ContinueOrBack", {B::A, B::B});
    buttons("MenuSelect", {B::A});
    buttons("MenuBack", {B::B});
    buttons("MenuNext", {B::LeftThumbstickDown, B::DPadDown});
    buttons("MenuPrevious", {B::LeftThumbstickUp, B::DPadUp});
    buttons("MenuRight", {B::LeftThumbstickRight, B::DPadRight});
    buttons("MenuLeft", {B::LeftThumbstickLeft, B::DPadLeft});
    buttons("MenuUp", {B::LeftThumbstickUp, B::DPadUp});
    buttons("MenuDown", {B::LeftThumbstickDown, B::DPadDown});
    buttons("MainButtonTop", {B::Y});
    buttons("MainButtonLeft", {B::X});
    buttons("MainButtonRight", {B::B});
    buttons("MainButtonBottom", {B::A});

    if (AppStore::HasMouse()) {
        using K = JexInputKey;
        auto keys = [this](const std::string& name, std::initializer_list<K> list) {
            AddMapping(name, std::make_shared<KeyMapping>(list));
        };
        keys("Left", {K::Left});
        keys("Right", {K::Right});
        keys("Up", {K::Up});
        keys("Down", {K::Down});
        keys("MenuSelect", {K::Enter, K::Space, K::X});
        keys("MenuNext", {K::Down});
        keys("MenuPrevious", {K::Up});
        keys("MenuRight", {K::Right});
        keys("MenuLeft", {K::Left});
        keys("MenuUp", {K::Up});
        keys("MenuDown", {K::Down});
        keys("MenuBack", {K::Back, K::Escape});
        keys("Interrupt", {K::Enter, K::Space, K::X, K::Escape});
        keys("Escape", {K::Escape});
        keys("Continue", {K::Enter, K::X});
        keys("ContinueOrBack", {K::Enter, K::X, K::Back, K::Escape});
    }

    // These come after the pad axes of the same names, so a pad that reports a non-zero value
    // takes precedence over them.
    AddAxis("MoveLeftRight", std::make_shared<InputAxis>("Left", "Right"));
    AddAxis("MoveUpDown", std::make_shared<InputAxis>("Down", "Up"));

    // The slots follow the order array below: A, X, B, Y. On Ouya, for example, slot 2 holds
    // "ButtonOuyaA" and so becomes the image of B::B. An empty slot 0 means that no images are
    // set.
    const char* names[4] = {};
    switch (AppStore::StoreType) {
        case EAppStore::AmazonBox:
            names[0] = "ButtonAmazonA", names[1] = "ButtonAmazonX", names[2] = "ButtonAmazonB",
            names[3] = "ButtonAmazonY";
            break;
        case EAppStore::Vita:
            names[0] = "ButtonCross", names[1] = "ButtonSquare", names[2] = "ButtonCircle", names[3] = "ButtonTriangle";
            break;
        case EAppStore::Ouya:
            names[0] = "ButtonOuyaO", names[1] = "ButtonOuyaU", names[2] = "ButtonOuyaA", names[3] = "ButtonOuyaY";
            break;
        case EAppStore::WiiU:
            names[0] = "ButtonWiiUA", names[1] = "ButtonWiiUX", names[2] = "ButtonWiiUB", names[3] = "ButtonWiiUY";
            break;
        case EAppStore::N3DS:
            names[0] = "Button3DSA", names[1] = "Button3DSX", names[2] = "Button3DSB", names[3] = "Button3DSY";
            break;
        default:
            if (UseControllerAsPrimaryInput())
                names[0] = "ButtonA", names[1] = "ButtonX", names[2] = "ButtonB", names[3] = "ButtonY";
            break;
    }
    if (names[0]) {
        const B order[4] = {B::A, B::X, B::B, B::Y};
        for (int i = 0; i < 4; ++i)
            SetButtonImage(order[i], JexGame::Instance ? JexGame::Instance->GetImage(names[i]) : nullptr);
    }
}

void JexInputManager::UpdateUserInterface(JexUI& userInterface) {
    // Marks each finger as not yet seen in this frame, so that HandleTouch adds the frame's time
    // to it once, however many events arrive. The ids are copied first into a vector that is
    // reused from frame to frame.
    touchIDs.clear();
    for (const auto& entry : touchStatus) touchIDs.push_back(entry.first);
    for (int id : touchIDs) {
        JexTouchStatus status = touchStatus[id];
        status.GotInfoThisFrame = false;
        touchStatus[id] = status;
    }

    // Leaves before the mouse is looked at, so without touch support the mouse makes no touches
    // either.
    if (!JexGame::SupportsTouch) return;
    const Platform::InputFrame& frame = Frame();
    TouchCount = static_cast<int>(frame.Touches.size());

    bool mouseAsTouch = Platform::Current().Services().IsDevelopmentEnvironment() ||
                        (AppStore::StoreType != EAppStore::WiiU && AppStore::StoreType != EAppStore::N3DS);
    // Real touches take precedence: the mouse stands in only while there are none.
    if (mouseAsTouch && TouchCount == 0) {
        // The mouse is one pointer: its touch begins when the first button goes down and ends
        // when the last is let go, so a second button neither presses nor releases anything.
        JexMath::Vector2 position = JexTouch::FromDevicePosition(frame.MouseX, frame.MouseY);
        bool anyHeld = false, anyDown = false, anyUp = false;
        for (int button = 0; button < 3; ++button) {
            anyHeld = anyHeld || frame.MouseHeld[button];
            anyDown = anyDown || frame.MouseDown[button];
            anyUp = anyUp || frame.MouseUp[button];
        }
        if (anyHeld) TouchCount = 1;
        // Let go by the platform on focus loss rather than by the player: a cancelled touch.
        const EJexTouchState lift = focusLost ? EJexTouchState::Invalid : EJexTouchState::Released;
        if (!mouseTouchDown) {
            if (anyDown) {
                // A button pressed and let go within one frame still gives a Pressed here. Its
                // lift follows in the next frame, when no button is held.
                mouseTouchDown = true;
                HandleTouch(userInterface, JexTouch(position, EJexTouchState::Pressed, 0));
            } else if (anyUp && !anyHeld) {
                // The end of a press from before the mouse stood in for a touch; nothing took it up.
                HandleTouch(userInterface, JexTouch(position, lift, 0));
            }
        } else if (!anyHeld) {
            mouseTouchDown = false;
            HandleTouch(userInterface, JexTouch(position, lift, 0));
        } else {
            HandleTouch(
                userInterface,
                JexTouch(position, position != lastMousePosition ? EJexTouchState::Moved : EJexTouchState::Held, 0));
        }
        // Kept up to date even with no button down, so the first frame after a press compares with
        // the position of the press.
        lastMousePosition = position;
    } else if (mouseTouchDown) {
        // Fingers took over from the mouse in the middle of its press: the mouse's touch ends
        // there, cancelled, so that its next button down is a press again.
        mouseTouchDown = false;
        HandleTouch(userInterface, JexTouch(lastMousePosition, EJexTouchState::Invalid, 0));
    }

    if (TouchCount <= 0) return;
    // Runs before the loop because it empties the finger records. A finger that was already down
    // then reaches the UI as a touch in the loop but makes no one-finger gesture.
    if (TouchCount >= 2 && frame.Touches.size() >= 2)
        HandleMultiTouch(userInterface, JexTouch::FromEngineTouch(frame.Touches[0]),
                         JexTouch::FromEngineTouch(frame.Touches[1]));
    // When the mouse stands in, this list is empty, so its touch is not handled a second time.
    for (std::size_t i = 0; i < frame.Touches.size(); ++i)
        HandleTouch(userInterface, JexTouch::FromEngineTouch(frame.Touches[i]));
}

void JexInputManager::HandleTouch(JexUI& userInterface, JexTouch touch) {
    // A Moved that stays on the last recorded position is turned into Held, since only Held can
    // lead to a Hold gesture and a Drag would have no delta.
    auto found = touchStatus.find(touch.TouchID);
    if (found != touchStatus.end() && touch.TouchState == EJexTouchState::Moved &&
        touch.Position == found->second.LastPostion)
        touch.TouchState = EJexTouchState::Held;

    userInterface.HandleTouch(touch);

    // The UI may have run anything; look the finger up again.
    found = touchStatus.find(touch.TouchID);
    if (found == touchStatus.end()) {
        // Only a press opens a record, and its clock starts with the next frame. Any other state
        // of an unknown finger has been shown to the UI already and makes no gesture.
        if (touch.TouchState == EJexTouchState::Pressed) {
            JexTouchStatus status;
            status.StartPosition = touch.Position;
            status.LastPostion = touch.Position;
            status.PositionOfLastVelocitySample = touch.Position;
            status.GotInfoThisFrame = true;
            touchStatus[touch.TouchID] = status;
        }
        return;
    }

    JexTouchStatus status = found->second;
    float frameSeconds;
    // A second event for the finger in the same frame reuses the stored frame time and leaves the
    // totals alone, so no time is counted twice.
    if (status.GotInfoThisFrame) {
        frameSeconds = status.LastSecondsElapsed;
    } else {
        frameSeconds = FrameSeconds();
        status.NumSamples += 1;
        status.GotInfoThisFrame = true;
        status.TotalSecondsElapsed += frameSeconds;
        // Velocity is estimated at samples 4, 8, 12 and so on, or at a release within the first
        // three. A finger released at sample 6 keeps the estimate from sample 4.
        if (status.NumSamples % 4 == 0 || (touch.TouchState == EJexTouchState::Released && status.NumSamples <= 3)) {
            if (touch.Position != status.PositionOfLastVelocitySample) {
                // A finger released in its first sampled frame has gathered no time yet: measure
                // it over this frame instead; over no time at all it keeps the last estimate.
                float seconds =
                    status.SecondsSinceLastVelocitySample > 0 ? status.SecondsSinceLastVelocitySample : frameSeconds;
                if (seconds > 0) status.Velocity = (touch.Position - status.PositionOfLastVelocitySample) / seconds;
            } else {
                // A finger that ends up where the last estimate was taken counts as stopped, so a
                // flick right after it carries no speed.
                status.Velocity = JexMath::Vector2::Zero;
            }
            status.SecondsSinceLastVelocitySample = 0;
            status.PositionOfLastVelocitySample = touch.Position;
        } else {
            status.SecondsSinceLastVelocitySample += frameSeconds;
        }
    }
    // Measured in a straight line from the press, not along the path, so a finger that wanders and
    // comes back is near its start again.
    float distance = JexMath::Vector2::Distance(touch.Position, status.StartPosition);

    JexGesture gesture;
    gesture.TouchID = touch.TouchID;
    gesture.StartPosition = status.StartPosition;
    bool deliver = false;
    switch (touch.TouchState) {
        case EJexTouchState::Moved:
            gesture.GestureType = EJexGestureType::Drag;
            gesture.Position = touch.Position;
            gesture.Delta = touch.Position - status.LastPostion;
            deliver = true;
            status.LastPostion = touch.Position;
            status.LastDelta = gesture.Delta;
            status.LastSecondsElapsed = frameSeconds;
            // Smaller drags leave the Hold possible: 29 away from the start still allows it, 30
            // does not. The mark stays even if the finger returns.
            if (distance >= MovedDistance) status.Moved = true;
            touchStatus[touch.TouchID] = status;
            break;
        case EJexTouchState::Held:
            // With frames of 0.5 seconds the total is 0.5, then 1.0, which is not yet enough, then
            // 1.5, which fires. Setting Moved afterwards keeps the same press from making a second
            // Hold.
            if (status.TotalSecondsElapsed > HoldSeconds && !status.Moved) {
                gesture.GestureType = EJexGestureType::Hold;
                gesture.Position = status.StartPosition;
                deliver = true;
                status.Moved = true;
            }
            status.LastSecondsElapsed = frameSeconds;
            touchStatus[touch.TouchID] = status;
            break;
        case EJexTouchState::Released:
            // Far from the start, a release is a flick whatever its duration. Near the start it is
            // a tap only if it was quick: with frames of 0.0625 seconds, a release three frames
            // after the press totals 0.1875 and taps, while four frames total 0.25 and make no
            // gesture.
            if (distance > JexGesture::MaxStationaryDistance()) {
                gesture.GestureType = EJexGestureType::Flick;
                gesture.Position = status.StartPosition;
                gesture.Delta = status.Velocity;
                deliver = true;
            } else if (status.TotalSecondsElapsed < TapSeconds) {
                bool nearLastTap =
                    JexMath::Vector2::Distance(touch.Position, lastTapPosition) < JexGesture::MaxStationaryDistance();
                gesture.GestureType =
                    secondsSinceLastTap < TapSeconds && nearLastTap ? EJexGestureType::DoubleTap : EJexGestureType::Tap;
                gesture.Position = status.StartPosition;
                deliver = true;
                // The gap is measured from lift to lift and restarts after a double tap too, so a
                // third quick tap on the same spot is another DoubleTap.
                secondsSinceLastTap = 0;
                lastTapPosition = touch.Position;
            }
            touchStatus.erase(touch.TouchID);
            break;
        case EJexTouchState::Invalid:
            // A cancelled touch drops its record without any gesture, and the next press with this
            // id starts afresh.
            touchStatus.erase(touch.TouchID);
            break;
        case EJexTouchState::Pressed:
            break;
    }
    // Delivered last, once the record is saved or erased, because the UI may run code that calls
    // back into this manager.
    if (deliver) HandleGesture(userInterface, gesture);
}

void JexInputManager::HandleMultiTouch(JexUI& userInterface, const JexTouch& touch1, const JexTouch& touch2) {
    // One-finger gestures end as soon as two fingers are down. A finger left over afterwards has
    // no record and must be pressed again to make one.
    touchStatus.clear();
    // Ordered by id, so each finger is compared with its own last position even if the platform
    // lists the two the other way round.
    const JexTouch& first = touch2.TouchID < touch1.TouchID ? touch2 : touch1;
    const JexTouch& second = touch2.TouchID < touch1.TouchID ? touch1 : touch2;
    if (first.TouchState == EJexTouchState::Pressed) multiTouchStatus.LastPosition = first.Position;
    if (second.TouchState == EJexTouchState::Pressed) multiTouchStatus.LastPosition2 = second.Position;
    if (first.TouchState == EJexTouchState::Moved || second.TouchState == EJexTouchState::Moved) {
        JexMath::Vector2 d1 = first.Position - multiTouchStatus.LastPosition;
        JexMath::Vector2 d2 = second.Position - multiTouchStatus.LastPosition2;
        // A finger that did not move normalises to NaN, which fails both tests.
        float dot = JexMath::Vector2::Dot(JexMath::Vector2::Normalize(d1), JexMath::Vector2::Normalize(d2));
        std::optional<EJexGestureType> type;
        // The dot product of the two directions is the cosine of the angle between them: under 60
        // degrees is a drag, over 120 a pinch. Moves of (10, 0) and (8, 0) give 1, a drag; (10, 0)
        // and (-10, 0) give -1, a pinch; (10, 0) and (0, 10) give 0, neither.
        if (d1.Length() > 0 && dot > 0.5f && d2.Length() > 0)
            type = EJexGestureType::TwoFingerDrag;
        else if (dot < -0.5f)
            type = EJexGestureType::Pinch;
        // Stored whether or not a gesture was recognised, and before the UI is called, so the next
        // deltas cover only the movement since this call.
        multiTouchStatus.LastPosition = first.Position;
        multiTouchStatus.LastPosition2 = second.Position;
        if (type) {
            JexGesture gesture;
            gesture.GestureType = *type;
            gesture.Position = first.Position;
            gesture.Position2 = second.Position;
            gesture.Delta = d1;
            gesture.Delta2 = d2;
            gesture.TouchID = first.TouchID;
            gesture.TouchID2 = second.TouchID;
            userInterface.HandleGesture(gesture);
        }
        return;
    }
    multiTouchStatus.LastPosition = first.Position;
    multiTouchStatus.LastPosition2 = second.Position;
}

void JexInputManager::HandleGesture(JexUI& userInterface, const JexGesture& gesture) {
    // After ClearPressed, one-finger gestures are dropped until the next Update, although
    // HandleTouch has already shown the touch itself to the UI.
    if (pressedCleared) return;
    userInterface.HandleGesture(gesture);
}

}  // namespace Jexora
