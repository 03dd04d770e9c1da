#pragma once
#include <memory>

#include "engine/ui/UIElement.h"

namespace Jexora {

/// An element that holds one child and lays it out over its content area less four margins,
/// passing input, touches, gestures and drops on to it. Sizes itself to the child.
class UIElementWrapper : public UIElement {
public:
    UIElementWrapper() = default;

    virtual std::shared_ptr<UIElement> Child() const { return child; }
    virtual void SetChild(std::shared_ptr<UIElement> value) { child = std::move(value); }

    void Update(float secondsElapsed) override;
    void UpdateContentLayout() override;
    void GetContentSize(float& width, float& height) override;
    void DrawContents() override;
    void HandleInput(JexInputManager& inputManager) override;
    bool HandleGesture(const JexGesture& gesture) override;
    bool HandleTouch(const JexTouch& touch) override;
    void DragHover(const std::shared_ptr<UIElement>& dragElement, const std::any& dropObject,
                   const JexTouch& touch) override;
    std::shared_ptr<UIElement> AcceptsDrop(const std::shared_ptr<UIElement>& dragElement, const std::any& dropObject,
                                           const JexTouch& touch) override;

protected:
    /// The child when it is there and visible.
    std::shared_ptr<UIElement> VisibleChild() const;

    std::shared_ptr<UIElement> child;
    float leftWrapWdith = 0;
    float rightWrapWidth = 0;
    float topWrapHeight = 0;
    float bottomWrapHeight = 0;
};

}  // namespace Jexora
