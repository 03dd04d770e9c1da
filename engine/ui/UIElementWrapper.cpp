/*
 * Forwards layout, drawing and input to a single child, which may be absent. Touches and gestures
 * go to the child first and reach the wrapper's own handling when the child declines them. A
 * hidden child gets no layout or input, yet it is still updated and measured. Methods work on a
 * local strong copy of the child, so replacing it during a call does not destroy the one in use.
 */
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

std::shared_ptr<UIElement> UIElementWrapper::VisibleChild() const {
    std::shared_ptr<UIElement> current = child;
    return current && current->Visible() ? current : nullptr;
}

void UIElementWrapper::Update(float secondsElapsed) {
    if (std::shared_ptr<UIElement> current = child) current->Update(secondsElapsed);
}

void UIElementWrapper::UpdateContentLayout() {
    std::shared_ptr<UIElement> current = VisibleChild();
    if (!current) return;
    const UILayout& cl = contentLayout;
    // Content at X 10 and 200 wide with margins 5 and 15 puts the child at 15 with width 180. The
    // wrapper's own alpha is multiplied in here, so fading it fades the child from the next layout
    // pass on.
    current->SetLayout(UILayout({cl.Offset.X + leftWrapWdith, cl.Offset.Y + topWrapHeight},
                                cl.Width - (leftWrapWdith + rightWrapWidth),
                                cl.Height - (topWrapHeight + bottomWrapHeight), cl.Alpha * alpha));
}

void UIElementWrapper::GetContentSize(float& width, float& height) {
    width = 0;
    height = 0;
    // Uses the child even when hidden, so hiding it keeps its space reserved. Without a child the
    // margins alone remain.
    if (std::shared_ptr<UIElement> current = child) current->GetSize(width, height);
    width += leftWrapWdith + rightWrapWidth;
    height += topWrapHeight + bottomWrapHeight;
}

void UIElementWrapper::DrawContents() {
    if (!visible) return;
    if (std::shared_ptr<UIElement> current = child) current->Draw();
}

void UIElementWrapper::HandleInput(JexInputManager& inputManager) {
    if (std::shared_ptr<UIElement> current = VisibleChild()) current->HandleInput(inputManager);
}

bool UIElementWrapper::HandleGesture(const JexGesture& gesture) {
    // Keeps the wrapper alive in case the child's handler drops the last other reference, because
    // the base handling below still reads its members.
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    if (std::shared_ptr<UIElement> current = VisibleChild())
        if (current->HandleGesture(gesture)) return true;
    return UIElement::HandleGesture(gesture);
}

bool UIElementWrapper::HandleTouch(const JexTouch& touch) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    if (std::shared_ptr<UIElement> current = VisibleChild())
        if (current->HandleTouch(touch)) return true;
    return UIElement::HandleTouch(touch);
}

void UIElementWrapper::DragHover(const std::shared_ptr<UIElement>& dragElement, const std::any& dropObject,
                                 const JexTouch& touch) {
    if (std::shared_ptr<UIElement> current = VisibleChild()) current->DragHover(dragElement, dropObject, touch);
}

std::shared_ptr<UIElement> UIElementWrapper::AcceptsDrop(const std::shared_ptr<UIElement>& dragElement,
                                                         const std::any& dropObject, const JexTouch& touch) {
    if (std::shared_ptr<UIElement> current = VisibleChild())
        return current->AcceptsDrop(dragElement, dropObject, touch);
    // The wrapper takes no drops itself; the answer is the child's or none.
    return nullptr;
}

}  // namespace Jexora
