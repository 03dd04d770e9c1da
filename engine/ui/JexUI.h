#pragma once
#include <any>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/math/Vector2.h"

namespace Jexora {

class JexImage;
class UIDrawingCache;
class UIElement;
struct JexGesture;
struct JexTouch;

/// The root of one screen's user interface: lays out and draws the element tree on request and
/// routes named input, touches, gestures and drag and drop. Also holds the UI's class-wide looks.
class JexUI {
public:
    static constexpr float BackgroundDepth = 0.6f;
    static constexpr float MidgroundDepth = 0.5f;
    static constexpr float ForegroundDepth = 0.4f;
    static constexpr float FrontDepth = 0;

    /// Rebuilt by every constructor.
    static inline std::shared_ptr<JexImage> DefaultUnpressedNinePatch;
    static inline std::shared_ptr<JexImage> DefaultPressedNinePatch;
    static inline std::shared_ptr<JexImage> DefaultDragImage;
    static inline JexColor DefaultTextColor = JexColor::White;
    /// The UI's drawing scale for text and images: JexGame::PixelScale until set.
    static float DefaultScale();
    static void SetDefaultScale(float value) { defaultScale = value; }
    /// Back to "not set", for tests.
    static void ResetDefaultScale() { defaultScale.reset(); }
    /// The drawing cache to flag when the layout or any element's contents change.
    static inline std::shared_ptr<UIDrawingCache> PrefabUIElement;

    JexUI(float offsetX, float offsetY, float width, float height);

    const std::shared_ptr<UIElement>& RootUIElement() const { return rootUIElement; }
    /// Also requests a layout pass of this root.
    void SetRootUIElement(std::shared_ptr<UIElement> element);
    bool NeedLayoutUpdate() const { return needLayoutUpdate; }
    /// Sets the flag on this root and on the game's other root.
    void SetNeedLayoutUpdate(bool value);
    bool InDrag() const { return dragObject.has_value(); }

    void PushActiveInputElement(std::shared_ptr<UIElement> element);
    /// Throws InvalidOperation on an empty stack.
    std::shared_ptr<UIElement> PopActiveInputElement();

    void UpdateLayout();
    void Update(float secondsElapsed);
    void Draw();

    void CaptureTouch(int touchID, std::shared_ptr<UIElement> captureElement);
    void ReleaseTouch(int touchID, const UIElement* captureElement);
    void BeginDrag(std::shared_ptr<UIElement> initiator, int touchID, std::any obj, std::shared_ptr<JexImage> image,
                   float offsetX, float offsetY);
    bool HandleTouch(const JexTouch& touch);
    bool HandleGesture(const JexGesture& gesture);

    /// Gets named input and every touch no capture claims. May be none.
    std::shared_ptr<UIElement> ActiveInputUIElement;
    /// The rectangle the root element is laid out in; changing it requests no layout.
    float OffsetX = 0;
    float OffsetY = 0;
    float Width = 0;
    float Height = 0;

private:
    void EndDrag();
    std::shared_ptr<UIElement> CaptureOf(int touchID) const;

    static inline std::optional<float> defaultScale;

    std::shared_ptr<UIElement> rootUIElement;
    /// Insertion order: earlier captures are offered gestures first.
    std::vector<std::pair<int, std::shared_ptr<UIElement>>> touchCapture;
    std::any dragObject;
    int dragTouchID = 0;
    std::shared_ptr<UIElement> dragInitiator;
    std::shared_ptr<JexImage> dragImage;
    float dragImageXOffset = 0;
    float dragImageYOffset = 0;
    JexMath::Vector2 dragImagePosition;
    bool needLayoutUpdate = false;
    std::vector<std::shared_ptr<UIElement>> stackedActiveInputElements;
};

}  // namespace Jexora
