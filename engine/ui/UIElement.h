#pragma once
#include <any>
#include <functional>
#include <memory>

#include "engine/graphics/JexColor.h"
#include "engine/ui/UIAlignment.h"
#include "engine/ui/UILayout.h"

namespace Jexora {

class JexImage;
class JexInputManager;
struct JexGesture;
struct JexTouch;

/// The base of every on-screen element: its requested size, alignment and padding, opacity and
/// background, and the rectangles of the last layout pass. A bare element is an empty spacer.
/// Elements are always owned through std::shared_ptr.
class UIElement : public std::enable_shared_from_this<UIElement> {
public:
    using Action = std::function<void(UIElement&)>;

    /// The draw counter: every element drawn takes the next id as its depth.
    static inline int CurrentID = 2;

    UIElement() = default;
    virtual ~UIElement() = default;
    UIElement(const UIElement&) = delete;
    UIElement& operator=(const UIElement&) = delete;

    virtual float Alpha() const { return alpha; }
    virtual void SetAlpha(float value) { alpha = value; }
    virtual UILayout InputLayout() const { return inputLayout; }
    virtual void SetInputLayout(const UILayout& value) { inputLayout = value; }
    virtual void VisibilityChanged() {}
    virtual void SetLayout(const UILayout& layout);
    virtual void Update(float secondsElapsed) {}
    /// Flags the registered drawing cache; called whenever what the element draws changes
    /// without a layout pass.
    virtual void ContentsChanged();
    virtual void UpdateContentLayout() {}
    virtual void GetContentSize(float& width, float& height);
    virtual void DrawContents() {}
    virtual void HandleInput(JexInputManager& inputManager) {}
    virtual bool HandleGesture(const JexGesture& gesture);
    virtual bool HandleTouch(const JexTouch& touch);
    virtual void DragHover(const std::shared_ptr<UIElement>& dragElement, const std::any& dropObject,
                           const JexTouch& touch) {}
    virtual std::shared_ptr<UIElement> AcceptsDrop(const std::shared_ptr<UIElement>& dragElement,
                                                   const std::any& dropObject, const JexTouch& touch) {
        return nullptr;
    }
    virtual bool HandleDrop(const std::shared_ptr<UIElement>& dragElement, const std::any& dropObject,
                            const JexTouch& touch) {
        return false;
    }
    virtual void HandleDragCompleted(const std::any& dropObject) {}
    virtual void HandleDragCancelled(const std::any& dropObject) {}

    void DoLayout();
    /// The outer size a parent reserves: content plus padding, or the fixed size.
    void GetSize(float& width, float& height);
    void Draw();

    bool Visible() const { return visible; }
    void SetVisible(bool value);
    const UILayout& Layout() const { return layout; }
    const UILayout& ContentLayout() const { return contentLayout; }

    /// Routes every later event of the touch to this element through the game's main UI root.
    void CaptureTouch(int touchID);
    void ReleaseTouch() { ReleaseTouch(capturedTouchID); }
    void ReleaseTouch(int touchID);
    void BeginDrag(int touchID, std::any obj);
    void BeginDrag(int touchID, std::any obj, std::shared_ptr<JexImage> image);
    void BeginDrag(int touchID, std::any obj, std::shared_ptr<JexImage> image, float imageXOffset, float imageYOffset);

    int ID = 0;
    /// Report every touch and gesture offered as handled.
    bool AbsorbAllInput = false;
    /// Run when a touch begins on the element.
    Action PressAction;
    /// Run on a tap or double tap on the element.
    Action ClickAction;
    bool HaveTouchCapture = false;
    EHorizontalAlignment HorizontalAlignment = EHorizontalAlignment::Left;
    EVerticalAlignment VerticalAlignment = EVerticalAlignment::Top;
    /// Asks for a share of the spare length in a stack.
    bool Greedy = false;
    float HorizontalPadding = 0;
    float VerticalPadding = 0;
    /// The fixed outer size; 0 takes the content's size on that axis.
    float Width = 0;
    float Height = 0;
    JexColor BackgroundColor = JexColor::Transparent;
    /// Free for the owner's use.
    std::any Tag;

protected:
    /// Runs an action with the element held strongly, so that an action that drops the last
    /// other reference to it runs to its end.
    void RunAction(const Action& action);

    float alpha = 1;
    UILayout layout;
    UILayout contentLayout;
    bool visible = true;
    int capturedTouchID = 0;

private:
    UILayout inputLayout{{0, 0}, 0, 0, 0};
};

/// The element, set to fill its parent both ways; for building layouts in one expression.
template <class Element>
std::shared_ptr<Element> Stretched(std::shared_ptr<Element> element) {
    element->HorizontalAlignment = EHorizontalAlignment::Stretch;
    element->VerticalAlignment = EVerticalAlignment::Stretch;
    return element;
}

}  // namespace Jexora
