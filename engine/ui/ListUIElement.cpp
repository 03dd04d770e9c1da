/*
 * Gives a list of child elements its shared behaviour: measuring and placing them in a row or
 * column, updating and drawing them, and passing input on. Measuring, layout, update and drawing
 * read the stored list directly, while input and searches go through Children(). Touches, gestures
 * and drags walk from the last child to the first, so in the normal drawing order the child drawn
 * last is asked first. Handlers may change the list during a walk, so children are held by shared
 * pointer and looked up by index or in a copy.
 */
#include "engine/ui/ListUIElement.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexTouch.h"

namespace Jexora {

// Checks the index against the list as it is now and returns null past the end, so a walk can go
// on after a handler has shortened the list.
std::shared_ptr<UIElement> ListUIElement::ChildAt(std::size_t i) {
    ChildList& list = Children();
    return i < list.size() ? list[i] : nullptr;
}

std::shared_ptr<UIElement> ListUIElement::StoredChildAt(std::size_t i) const {
    return i < children.size() ? children[i] : nullptr;
}

void ListUIElement::GetStackedContentSize(bool horizontal, float& width, float& height) {
    width = 0;
    height = 0;
    // The references name the output along the stack and the one across it, so one loop serves
    // both directions. Lengths add up along the stack, and the largest child decides the size
    // across it: in a row, 30x10 and 20x15 with a spacing of 5 between them give 55x15.
    float& along = horizontal ? width : height;
    float& across = horizontal ? height : width;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<UIElement> child = StoredChildAt(i);
        if (!child || !child->Visible()) continue;
        float w = 0, h = 0;
        child->GetSize(w, h);
        across = std::max(across, horizontal ? h : w);
        along += horizontal ? w : h;
        if (IsNotLast(i)) along += ChildSpacing;
    }
}

// Works in two passes: the first adds up the wanted sizes and counts the children that share, the
// second places each child. Both skip null and hidden children, which therefore take up no room.
void ListUIElement::LayOutStacked(bool horizontal, bool equalSizeKeepsSpacing) {
    const UILayout& cl = contentLayout;
    const float length = horizontal ? cl.Width : cl.Height;
    auto sharesSpare = [horizontal](const UIElement& child) {
        return child.Greedy || (horizontal ? child.HorizontalAlignment == EHorizontalAlignment::Stretch
                                           : child.VerticalAlignment == EVerticalAlignment::Stretch);
    };
    float sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<UIElement> child = StoredChildAt(i);
        if (!child || !child->Visible()) continue;
        float w = 0, h = 0;
        child->GetSize(w, h);
        sum += horizontal ? w : h;
        if (IsNotLast(i)) sum += ChildSpacing;
        // With equal sizes every visible child is counted, so the division by count in the second
        // pass never meets zero.
        if (ChildrenEqualSize || sharesSpare(*child)) ++count;
    }
    if (children.empty()) return;
    // With no sharing child there is no share to compute.
    float extra = count > 0 ? (length - sum) / static_cast<float>(count) : 0.0f;
    float position = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<UIElement> child = StoredChildAt(i);
        if (!child || !child->Visible()) continue;
        float size;
        if (ChildrenEqualSize) {
            size = length / static_cast<float>(count);
        } else {
            float w = 0, h = 0;
            child->GetSize(w, h);
            size = horizontal ? w : h;
            // With a length of 100 and a sum of 60, one sharing child grows by 40 and two grow by
            // 20 each. If the sum exceeds the length, the extra is negative and the sharing
            // children shrink instead.
            if (sharesSpare(*child)) size += extra;
        }
        if (horizontal)
            child->SetLayout(UILayout({cl.Offset.X + position, cl.Offset.Y}, size, cl.Height, cl.Alpha * alpha));
        else
            child->SetLayout(UILayout({cl.Offset.X, cl.Offset.Y + position}, cl.Width, size, cl.Alpha * alpha));
        position += size;
        // Equal sizes already divide the whole length, so spacing kept here comes on top. Three
        // children in a length of 90 get 30 each and start at 0, 30 and 60, or at 0, 35 and 70
        // with a spacing of 5 kept.
        if ((equalSizeKeepsSpacing || !ChildrenEqualSize) && IsNotLast(i)) position += ChildSpacing;
    }
}

void ListUIElement::Update(float secondsElapsed) {
    UIElement::Update(secondsElapsed);
    // Hidden children are updated too. The size is read again on each turn, so a child may add or
    // remove elements during its update.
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

// Walking on over a list that a child changed would hand a child the input twice or pass one by,
// so a change ends the walk; so does an invalid operation, the failure of a list changed under
// a walk further down.
void ListUIElement::HandleInput(JexInputManager& inputManager) {
    // Keeps this list alive if a handler drops the last outside reference to it. For an element
    // that no shared pointer owns, lock gives null, where shared_from_this would throw.
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    // The copy reuses the buffer of the last walk, so that a steady frame allocates nothing; a
    // walk entered during this one finds the buffer taken and makes its own.
    ChildList walked = std::move(inputWalk);
    walked.assign(Children().begin(), Children().end());
    try {
        for (std::size_t i = walked.size(); i-- > 0;) {
            // A reference is enough, because the copied list owns the child even after it is
            // removed from the real one.
            const std::shared_ptr<UIElement>& child = walked[i];
            if (!child || !child->Visible()) continue;
            child->HandleInput(inputManager);
            // Compares the pointers one by one, so a replaced or reordered child counts as a
            // change, not just a different length.
            if (Children() != walked) break;
        }
    } catch (const InvalidOperation&) {
    }
    // Clearing lets go of the children but keeps the buffer, so no removed child stays alive
    // through it until the next walk.
    walked.clear();
    inputWalk = std::move(walked);
}

// Offers each visible child whose input area contains the point to visit, last child first, and
// stops at the first true. The index is checked anew on each turn, so a visit may change the list.
template <typename Visit>
bool ListUIElement::VisitChildrenAt(JexMath::Vector2 point, Visit visit) {
    for (std::size_t i = Children().size(); i-- > 0;) {
        std::shared_ptr<UIElement> child = ChildAt(i);
        if (!child || !child->Visible() || !child->InputLayout().ContainsPoint(point)) continue;
        if (visit(*child)) return true;
    }
    return false;
}

bool ListUIElement::HandleTouch(const JexTouch& touch) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    // Children come first; the element handles the touch itself only if none of them took it.
    if (VisitChildrenAt(touch.Position, [&](UIElement& child) { return child.HandleTouch(touch); })) return true;
    return UIElement::HandleTouch(touch);
}

bool ListUIElement::HandleGesture(const JexGesture& gesture) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    if (VisitChildrenAt(gesture.Position, [&](UIElement& child) { return child.HandleGesture(gesture); })) return true;
    return UIElement::HandleGesture(gesture);
}

void ListUIElement::DragHover(const std::shared_ptr<UIElement>& dragElement, const std::any& dropObject,
                              const JexTouch& touch) {
    VisitChildrenAt(touch.Position, [&](UIElement& child) {
        child.DragHover(dragElement, dropObject, touch);
        // Returning false keeps the walk going, so every overlapping child under the point hears
        // of the hover.
        return false;
    });
}

std::shared_ptr<UIElement> ListUIElement::AcceptsDrop(const std::shared_ptr<UIElement>& dragElement,
                                                      const std::any& dropObject, const JexTouch& touch) {
    std::shared_ptr<UIElement> target;
    VisitChildrenAt(touch.Position, [&](UIElement& child) {
        // The answer may be an element deeper in the tree than the child asked, and the first one
        // found ends the walk.
        target = child.AcceptsDrop(dragElement, dropObject, touch);
        return target != nullptr;
    });
    return target;
}

std::shared_ptr<UIElement> ListUIElement::FindChildContainingPoint(JexMath::Vector2 point) {
    for (std::size_t i = Children().size(); i-- > 0;) {
        std::shared_ptr<UIElement> child = ChildAt(i);
        // Tests the content area, whereas touches test the input area, so the two may pick
        // different children for the same point.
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
        // The <= lets the later child win a tie: of two children both 5 away, the second is
        // returned. Without a visible child the result is null.
        if (!closest || distance <= closestDistance) {
            closest = child;
            closestDistance = distance;
        }
    }
    return closest;
}

}  // namespace Jexora
