#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/input/Buttons.h"
#include "engine/input/GamePadManager.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexMultiTouchStatus.h"
#include "engine/input/JexTouch.h"
#include "engine/input/JexTouchStatus.h"
#include "engine/math/Vector2.h"

namespace Jexora {

class IInputAxis;
class IInputMapping;
class JexImage;
class JexUI;

/// The one place where the engine and the game ask for input, by name. A name stands for key and
/// pad mappings plus the virtual presses of on-screen buttons; touches and the mouse become touch
/// events and gestures for the UI root.
class JexInputManager {
public:
    using MappingList = std::vector<std::shared_ptr<IInputMapping>>;
    using AxisList = std::vector<std::shared_ptr<IInputAxis>>;
    /// Identifies a caller of WasClicked; ids are never reused, so a new dialog never inherits the
    /// press memory of a dead one. 0 means no sender.
    using ClickSender = std::uint64_t;

    /// When true, UseControllerAsPrimaryInput always answers true.
    static inline bool RequireController = false;

    JexInputManager();
    ~JexInputManager();
    JexInputManager(const JexInputManager&) = delete;
    JexInputManager& operator=(const JexInputManager&) = delete;

    static ClickSender NewClickSender();

    // Set-up.
    void AddMapping(const std::string& name, std::shared_ptr<IInputMapping> mapping);
    void AddAxis(const std::string& name, std::shared_ptr<IInputAxis> axis);
    void ReplaceAxis(const std::string& name, std::shared_ptr<IInputAxis> axis);
    /// Binds alias to the very list of existingName; nothing when existingName has none.
    void AddMappingAlias(const std::string& alias, const std::string& existingName);
    /// Throws LookupError when either name has no list.
    void SwapMappings(const std::string& name1, const std::string& name2);
    bool MappingExists(const std::string& name) const;
    void SetButtonImage(Buttons button, std::shared_ptr<JexImage> image);
    std::shared_ptr<JexImage> GetInputImage(const std::string& input) const;
    void AddDefaultMappings() { AddDefaultMappings(true); }
    void AddDefaultMappings(bool dpadDoublesAsMove);

    // Per frame, in this order.
    void Update(float secondsElapsed);
    /// Counts the frames, one for each Update.
    std::uint64_t FrameNumber() const { return frameNumber; }
    void UpdateUserInterface(JexUI& userInterface);

    // Queries.
    bool IsDown(const std::string& name);
    bool WasPressed(const std::string& name);
    bool WasReleased(const std::string& name);
    bool WasClicked(const std::string& name) { return WasClicked(name, 0); }
    bool WasClicked(const std::string& name, ClickSender sender);
    float GetAxis(const std::string& name);
    bool GetInitialInput() { return GetInitialInput(false, false); }
    bool GetInitialInput(bool needInitialPress, bool assignPlayer);

    // Virtual presses.
    /// Presses the name for this frame; the first frame without it is its release.
    void AddPressed(const std::string& key);
    /// Presses the name for a pointer that holds it, in every frame it is held. The first frame
    /// without it is a release only when ReleaseHeld names it in that frame; otherwise the press
    /// was lost (the pointer slid off, was cancelled or the focus went) and ends with neither a
    /// release nor a click.
    void AddHeld(const std::string& key);
    /// The pointer that held the name was lifted on it: the press ends in this frame as a release,
    /// and the name is not held again before the next frame.
    void ReleaseHeld(const std::string& key);
    /// The sender can no longer act: a press that it saw begin no longer clicks for it.
    void ForgetClickRequest(ClickSender sender);
    /// Discards the edges of the current frame until the next Update.
    void ClearPressed() { pressedCleared = true; }

    // Controller and device.
    bool UseControllerAsPrimaryInput();
    bool HasMultipleShoulderButtons() const { return true; }
    bool HasRightStick() const { return true; }
    /// The platform's mouse position as it reports it: device pixels, y up.
    JexMath::Vector2 GetMousePosition() const;
    void SetMousePosition(JexMath::Vector2) {}
    int GetMouseWheelDelta() const;
    bool IsLeftMouseButtonDown() const;
    bool IsRightMouseButtonDown() const;
    void AddVibration(float, float, float) {}
    void SetVibration(float, float) {}

    // Touches and gestures.
    void HandleTouch(JexUI& userInterface, JexTouch touch);
    void HandleMultiTouch(JexUI& userInterface, const JexTouch& touch1, const JexTouch& touch2);
    void HandleGesture(JexUI& userInterface, const JexGesture& gesture);

    Jexora::GamePadManager& GamePadManager() { return gamePadManager; }

    /// A stored setting; the manager itself never reads it.
    float RepeatDelay = 0;
    bool RumbleEnabled = true;
    /// Touches found this frame.
    int TouchCount = 0;

private:
    const MappingList* FindMappings(const std::string& name) const;
    /// Whether any mapping of the name passes the test; each is held over its own test.
    template <typename Test>
    bool AnyMapping(const std::string& name, Test test);
    void ForgetSender(ClickSender sender);
    /// The end of a virtual press in this frame: the name was pressed in the last frame, not in
    /// this one, and ended as a release rather than lost.
    bool VirtualRelease(const std::string& name) const;
    bool VirtualPressLost(const std::string& name) const;

    std::unordered_set<std::string> pressed;
    std::unordered_set<std::string> lastPressed;
    /// Names among the presses that a pointer holds, this frame and the last.
    std::unordered_set<std::string> held;
    std::unordered_set<std::string> lastHeld;
    std::unordered_set<std::string> releasedHeld;
    /// The platform let go of everything held this frame: its ends are cancellations.
    bool focusLost = false;
    /// Whether the mouse stands in for one touch now; its buttons together make one pointer.
    bool mouseTouchDown = false;
    bool pressedCleared = false;
    float secondsSinceLastTap = 0;
    JexMath::Vector2 lastTapPosition;
    bool haveCheckedController = false;
    bool useControllerAsPrimaryInput = false;
    std::unordered_map<Buttons, std::shared_ptr<JexImage>> buttonImages;
    Jexora::GamePadManager gamePadManager;
    std::unordered_map<std::string, std::shared_ptr<MappingList>> inputMappings;
    std::unordered_map<std::string, std::shared_ptr<AxisList>> inputAxes;
    /// A press that a listener saw begin, and the last frame in which the listener asked about it.
    struct ClickRequest {
        std::string Name;
        std::uint64_t LastAsked = 0;
    };
    std::unordered_map<ClickSender, ClickRequest> clickRequests;
    std::uint64_t frameNumber = 0;
    std::map<int, JexTouchStatus> touchStatus;
    JexMultiTouchStatus multiTouchStatus;
    JexMath::Vector2 lastMousePosition;
    std::vector<int> touchIDs;
};

}  // namespace Jexora
