#include "engine/ui/ListUIElement.h"

#include "engine/input/JexGesture.h"
#include "engine/input/JexTouch.h"

namespace Jexora {

std::shared_ptr<UIElement> ListUIElement::ChildAt(std::size_t i) {
    ChildList& list = Children();
    return i < list.size() ? list[i] : nullptr;
}

std::shared_ptr<UIElement> ListUIElement::StoredChildAt(std::size_t i) const {
    return i < children.size() ? children[i] : nullptr;
}

void ListUIElement::Update(float secondsElapsed) {
    UIElement::Update(secondsElapsed);
    for (std::size_t i = 0; i < children.size(); ++i)
        if (std::shared_ptr<UIElement> child = StoredChildAt(i)) child->Update(secondsElapsed);
}

void ListUIElement::DrawContents() {
    if (!visible) return;
    if (DrawInReverse) {
        for (std::size_t i = children.size(); i-- > 0;)
            if (std::shared_ptr<UIElement> child = StoredChildAt(i)) child->Draw();
    } else {
        for (std::size_t i = 0; i < children.size(); ++i)
            if (std::shared_ptr<UIElement> child = StoredChildAt(i)) child->Draw();
    }
}

void ListUIElement::HandleInput(JexInputManager& inputManager) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    for (std::size_t i = Children().size(); i-- > 0;) {
        std::shared_ptr<UIElement> child = ChildAt(i);
        if (child && child->Visible()) child->HandleInput(inputManager);
    }
}

bool ListUIElement::HandleTouch(const JexTouch& touch) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    for (std::size_t i = Children().size(); i-- > 0;) {
        std::shared_ptr<UIElement> child = ChildAt(i);
        if (!child || !child->Visible() || !child->InputLayout().ContainsPoint(touch.Position)) continue;
        if (child->HandleTouch(touch)) return true;
    }
    return UIElement::HandleTouch(touch);
}

bool ListUIElement::HandleGesture(const JexGesture& gesture) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    for (std::size_t i = Children().size(); i-- > 0;) {
        std::shared_ptr<UIElement> child = ChildAt(i);
        if (!child || !child->Visible() || !child->InputLayout().ContainsPoint(gesture.Position)) continue;
        if (child->HandleGesture(gesture)) return true;
    }
    return UIElement::HandleGesture(gesture);
}

void ListUIElement::DragHover(const std::shared_ptr<UIElement>& dragElement, const std::any& dropObject,
                              const JexTouch& touch) {
    for (std::size_t i = Children().size(); i-- > 0;) {
        std::shared_ptr<UIElement> child = ChildAt(i);
        if (child && child->Visible() && child->InputLayout().ContainsPoint(touch.Position))
            child->DragHover(dragElement, dropObject, touch);
    }
}

std::shared_ptr<UIElement> ListUIElement::AcceptsDrop(const std::shared_ptr<UIElement>& dragElement,
                                                      const std::any& dropObject, const JexTouch& touch) {
    for (std::size_t i = Children().size(); i-- > 0;) {
        std::shared_ptr<UIElement> child = ChildAt(i);
        if (!child || !child->Visible() || !child->InputLayout().ContainsPoint(touch.Position)) continue;
        if (std::shared_ptr<UIElement> target = child->AcceptsDrop(dragElement, dropObject, touch)) return target;
    }
    return nullptr;
}

std::shared_ptr<UIElement> ListUIElement::FindChildContainingPoint(JexMath::Vector2 point) {
    for (std::size_t i = Children().size(); i-- > 0;) {
        std::shared_ptr<UIElement> child = ChildAt(i);
        if (child && child->Visible() && child->ContentLayout().ContainsPoint(point)) return child;
    }
    return nullptr;
}

std::shared_ptr<UIElement> ListUIElement::FindClosestChild(JexMath::Vector2 point) {
    std::shared_ptr<UIElement> closest;
    float closestDistance = 0;
    for (std::size_t i = 0; i < Children().size(); ++i) {
        std::shared_ptr<UIElement> child = ChildAt(i);
        if (!child || !child->Visible()) continue;
        float distance = JexMath::Vector2::Distance(child->ContentLayout().Center(), point);
        if (!closest || distance <= closestDistance) {
            closest = child;
            closestDistance = distance;
        }
    }
    return closest;
}

}  // namespace Jexora
