#include "engine/ui/TouchButton.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexInputManager.h"
#include "engine/input/JexTouch.h"

namespace Jexora {

TouchButton::TouchButton(std::string name) : Name(std::move(name)) {}

std::unordered_map<std::string, TouchButton::Group>& TouchButton::Groups() {
    static std::unordered_map<std::string, Group> groups;
    return groups;
}

void TouchButton::InitilizeToggleGroups() { Groups().clear(); }

std::vector<std::shared_ptr<TouchButton>> TouchButton::GetToggleGroup(const std::string& name) {
    auto found = Groups().find(name);
    if (found == Groups().end()) throw LookupError("no toggle group named \"" + name + "\"");
    std::vector<std::shared_ptr<TouchButton>> buttons;
    for (const std::weak_ptr<TouchButton>& link : found->second)
        if (std::shared_ptr<TouchButton> button = link.lock()) buttons.push_back(std::move(button));
    return buttons;
}

std::shared_ptr<TouchButton> TouchButton::GetToggledInGroup(const std::string& name) {
    for (const std::shared_ptr<TouchButton>& button : GetToggleGroup(name))
        if (button->Pressed) return button;
    return nullptr;
}

void TouchButton::SetToggledInGroup(const std::string& groupName, const std::string& buttonName) {
    for (const std::shared_ptr<TouchButton>& button : GetToggleGroup(groupName)) {
        if (button->Name == buttonName) {
            button->SetPressed(true, false);
            return;
        }
    }
}

void TouchButton::ClearToggleGroup(const std::string& groupName) {
    auto found = Groups().find(groupName);
    if (found != Groups().end()) found->second.clear();
}

void TouchButton::SetToggleGroup(const std::string& groupName) {
    std::shared_ptr<TouchButton> self = std::static_pointer_cast<TouchButton>(weak_from_this().lock());
    if (!self) throw InvalidOperation("TouchButton::SetToggleGroup needs a button owned by a shared_ptr");
    if (toggleGroup) {
        auto found = Groups().find(*toggleGroup);
        if (found != Groups().end())
            std::erase_if(found->second, [&](const std::weak_ptr<TouchButton>& link) {
                std::shared_ptr<TouchButton> button = link.lock();
                return !button || button == self;
            });
    }
    toggleGroup = groupName;
    Groups()[groupName].push_back(self);
}

void TouchButton::UnpressOthersInGroup() {
    if (!toggleGroup) return;
    auto found = Groups().find(*toggleGroup);
    if (found == Groups().end()) return;
    std::vector<std::weak_ptr<TouchButton>> members = found->second;
    for (const std::weak_ptr<TouchButton>& link : members) {
        std::shared_ptr<TouchButton> button = link.lock();
        if (button && button.get() != this) button->Pressed = false;
    }
}

void TouchButton::SetPressed(bool pressed, bool suppressChange) {
    Pressed = pressed;
    isPressed = pressed;
    if (suppressChange) lastPressed = pressed;
    if (pressed && IsToggleButton && toggleGroup) UnpressOthersInGroup();
}

namespace {

std::uint64_t CurrentFrame() {
    const JexInputManager* input = JexGame::InputManager.get();
    return input ? input->FrameNumber() : 0;
}

}  // namespace

bool TouchButton::PressUnbroken() const { return !touches.empty() && CurrentFrame() <= lastHeldFrame + 1; }

void TouchButton::ForgetBrokenPress() {
    // A press that missed a frame (its button was away, and not updated) has ended for good.
    if (!PressUnbroken()) touches.clear();
}

void TouchButton::Hold() {
    lastHeldFrame = CurrentFrame();
    Touched();
    isPressed = true;
    if (!IsToggleButton) Pressed = true;
}

bool TouchButton::HandleTouch(const JexTouch& touch) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    ForgetBrokenPress();
    auto own = touches.find(touch.TouchID);
    switch (touch.TouchState) {
        case EJexTouchState::Pressed:
            // Touches come oldest first, so every finger still on the button has held it by now
            // in this frame; the others slid off or went away. A second finger on a button still
            // held joins the press under way; otherwise this touch begins a press of its own.
            std::erase_if(touches, [](const auto& entry) { return !entry.second; });
            if (PressAction && touches.empty()) {
                Callback action = PressAction;
                action();
            }
            Hold();
            touches[touch.TouchID] = true;
            break;
        case EJexTouchState::Moved:
        case EJexTouchState::Held:
            // A touch that began elsewhere, or left the button, holds nothing even while another
            // finger holds the button.
            if (own == touches.end()) break;
            Hold();
            own->second = true;
            break;
        case EJexTouchState::Released:
            if (own == touches.end()) break;
            // The press ends at its first release: other fingers still on the button are ignored
            // from here, so an entry runs once and a toggle flips once per press.
            touches.clear();
            if (!Name.empty()) Input().ReleaseHeld(Name);
            if (IsToggleButton) {
                if (toggleGroup && !CanUnToggleInGroup && Pressed) {
                    UnpressOthersInGroup();
                } else {
                    Pressed = !Pressed;
                    if (Pressed && toggleGroup) UnpressOthersInGroup();
                }
            }
            WasReleased();
            WasClicked();
            break;
        case EJexTouchState::Invalid:
            if (own != touches.end()) touches.erase(own);
            break;
    }
    return !AllowMultiTouch;
}

bool TouchButton::HandleGesture(const JexGesture& gesture) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    bool handled = UIElementWrapper::HandleGesture(gesture);
    return handled || !AllowMultiTouch;
}

JexInputManager& TouchButton::Input() {
    JexInputManager* input = JexGame::InputManager.get();
    if (!input) throw InvalidOperation("TouchButton needs the game's input manager");
    return *input;
}

void TouchButton::Touched() {
    if (DoRepeat) {
        secondsSinceRepeat += JexGame::Instance ? JexGame::Instance->SecondsElapsed() : 0.0f;
        bool repeat = false;
        if (inInitialRepeat) {
            if (secondsSinceRepeat > InitialDelay) {
                inInitialRepeat = false;
                secondsSinceRepeat -= InitialDelay;
                repeat = true;
            }
        } else if (secondsSinceRepeat > RepeatDelay) {
            secondsSinceRepeat -= RepeatDelay;
            repeat = true;
        }
        if (repeat) {
            // The name rests for this frame, and that gap is a release of it, so a repeat clicks.
            if (!Name.empty()) Input().ReleaseHeld(Name);
            WasClicked();
            return;
        }
    }
    if (!Name.empty()) Input().AddHeld(Name);
}

void TouchButton::WasClicked() {
    if (!ClickSound.empty() && JexGame::Instance) JexGame::Instance->PlaySound(ClickSound);
}

void TouchButton::WasReleased() {
    if (ReleaseAction) {
        Callback action = ReleaseAction;
        action();
    }
}

void TouchButton::Update(float secondsElapsed) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    if (std::shared_ptr<UIElement> current = child) current->Update(secondsElapsed);
    if (Pressed != lastPressed) PressedChanged();
    // A touch that did not hold the button this frame slid off or went away: it has lost it for good.
    std::erase_if(touches, [](const auto& entry) { return !entry.second; });
    for (auto& entry : touches) entry.second = false;
    if (!Pressed && DoRepeat) {
        secondsSinceRepeat = 0;
        inInitialRepeat = true;
    }
    lastPressed = Pressed;
    if (!IsToggleButton) Pressed = false;
    isPressed = false;
}

void TouchButton::DrawContents() {
    if (!visible) return;
    if (std::shared_ptr<UIElement> current = child) current->Draw();
}

}  // namespace Jexora
