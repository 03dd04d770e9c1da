#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

class JexInputManager;

/// Turns touches on an area of the screen into named input: while a finger that began on the
/// button rests on it, the button presses its input name each frame, so game code reads it like a
/// key. Can also run its own actions, click, repeat, toggle and sit in a toggle group.
class TouchButton : public UIElementWrapper {
public:
    using Callback = std::function<void()>;

    /// A wrapper with no child; `name` is the input name pressed (empty presses nothing).
    explicit TouchButton(std::string name);

    bool HandleTouch(const JexTouch& touch) override;
    bool HandleGesture(const JexGesture& gesture) override;
    void Update(float secondsElapsed) override;
    void DrawContents() override;

    /// Called for every touch event that holds the button: repeats and presses the input name.
    virtual void Touched();
    /// Plays the click sound.
    virtual void WasClicked();
    /// Runs the release action.
    virtual void WasReleased();
    /// Called by Update when Pressed differs from the previous update's value.
    virtual void PressedChanged() {}

    void SetPressed(bool pressed) { SetPressed(pressed, false); }
    void SetPressed(bool pressed, bool suppressChange);
    /// Forgets the current touch: its further moves and its release are ignored.
    void ClearPressed() { touches.clear(); }

    const std::optional<std::string>& ToggleGroup() const { return toggleGroup; }
    /// Moves the button into the group of that name. The button must be owned by a shared_ptr.
    void SetToggleGroup(const std::string& groupName);

    /// A new, empty map of toggle groups.
    static void InitilizeToggleGroups();
    /// The live buttons of the group; throws LookupError for a group never used.
    static std::vector<std::shared_ptr<TouchButton>> GetToggleGroup(const std::string& name);
    static std::shared_ptr<TouchButton> GetToggledInGroup(const std::string& name);
    static void SetToggledInGroup(const std::string& groupName, const std::string& buttonName);
    static void ClearToggleGroup(const std::string& groupName);

    /// The input name pressed; empty presses nothing.
    std::string Name;
    /// The visible pressed state; for a toggle button also its on/off state.
    bool Pressed = false;
    /// Run when a touch begins on the button. Hides the element's PressAction, which the button's
    /// touch handling never runs.
    Callback PressAction;
    /// Run when a touch that began on the button is released on it.
    Callback ReleaseAction;
    /// When false the button consumes every touch and gesture offered to it.
    bool AllowMultiTouch = false;
    bool DoRepeat = false;
    float InitialDelay = 0.5f;
    float RepeatDelay = 0.1f;
    bool IsToggleButton = false;
    bool CanUnToggleInGroup = false;
    /// Sound played on every click; empty for none.
    std::string ClickSound;

private:
    using Group = std::vector<std::weak_ptr<TouchButton>>;
    static std::unordered_map<std::string, Group>& Groups();
    /// Every other live button of this button's group gets Pressed false.
    void UnpressOthersInGroup();
    void Hold();
    /// Whether the press under way was held in every frame up to this one. A button that was away
    /// from the screen under its finger was not updated, so its press may look unbroken.
    bool PressUnbroken() const;
    void ForgetBrokenPress();
    static JexInputManager& Input();

    std::optional<std::string> toggleGroup;
    bool lastPressed = false;
    bool isPressed = false;
    /// The touches that began on the button and have held it in every frame since, each with
    /// whether it held it in the current frame. Only these hold, release or click the button.
    std::unordered_map<int, bool> touches;
    /// The frame in which the press was last held; a press missing from a frame has ended.
    std::uint64_t lastHeldFrame = 0;
    bool inInitialRepeat = false;
    float secondsSinceRepeat = 0;
};

}  // namespace Jexora
