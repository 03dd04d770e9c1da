#include "engine/ui/FlipList.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexUtil.h"
#include "engine/core/Truncate.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexInputManager.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/IFlipListItem.h"

namespace Jexora {

FlipList::FlipList(float childWidth) : childWidth(childWidth) {}

int FlipList::LeftmostElement() const { return TruncateToInt(offset / childWidth); }

void FlipList::SetOffset(float newOffset) {
    offset = newOffset;
    float total = childWidth * Count();
    if (offset >= total)
        offset -= total;
    else if (offset < 0)
        offset += total;
    UpdateContentLayout();
}

bool FlipList::CanMove() const { return contentLayout.Width < childWidth * Count(); }

void FlipList::SelectChild(const std::shared_ptr<UIElement>& child) {
    int index = -1;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i] == child) index = static_cast<int>(i);
    SetSelectedIndex(index);
}

void FlipList::SetSelectedIndex(int index) {
    const int count = static_cast<int>(children.size());
    if (index > count)
        throw ArgumentError("FlipList::SetSelectedIndex: index " + std::to_string(index) + " past the list");
    int old = selectedIndex;
    selectedIndex = index == count ? 0 : index < 0 ? count - 1 : index;
    // With no children there is nothing to bring into view.
    if (count == 0) return;
    if (contentLayout.Contains(children[static_cast<std::size_t>(selectedIndex)]->ContentLayout())) return;
    if (index - old <= 0)
        SwipeLeft();
    else
        SwipeRight();
}

void FlipList::SwipeRight() {
    desiredOffset = offset + (childWidth - std::fmod(offset, childWidth));
    PlaySwipeSound();
}

void FlipList::SwipeLeft() {
    if (offset == 0) offset = childWidth * Count();
    float r = std::fmod(offset, childWidth);
    if (r == 0) r = childWidth;
    desiredOffset = offset - r;
}

void FlipList::PlaySwipeSound() const {
    if (swipeSound && JexGame::Instance) JexGame::Instance->PlaySound(*swipeSound);
}

void FlipList::UpdateContentLayout() {
    const UILayout& cl = contentLayout;
    const float n = Count();
    for (std::size_t i = 0; i < children.size(); ++i) {
        float r = static_cast<float>(i) * childWidth - offset;
        if (r < -childWidth) r += n * childWidth;
        children[i]->SetLayout(UILayout({cl.Offset.X + r, cl.Offset.Y}, childWidth, cl.Height, 1));
    }
}

void FlipList::GetContentSize(float& width, float& height) {
    width = 0;
    height = 0;
}

void FlipList::DrawContents() {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* item = dynamic_cast<IFlipListItem*>(children[i].get());
        if (item == nullptr)
            throw InvalidOperation("FlipList: child " + std::to_string(i) + " is not an IFlipListItem");
        item->SetIsSelected(static_cast<int>(i) == selectedIndex);
    }
    if (offset != desiredOffset) {
        if (std::fabs(offset - desiredOffset) < 1)
            offset = desiredOffset;
        else
            offset = JexUtil::Lerp(offset, desiredOffset, 0.4f);
        UpdateContentLayout();
    } else {
        SetOffset(offset);
        desiredOffset = offset;
    }
    if (!visible) return;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<UIElement> child = StoredChildAt(i);
        if (child && child->ContentLayout().Intersects(contentLayout)) child->Draw();
    }
}

void FlipList::HandleInput(JexInputManager& inputManager) {
    ListUIElement::HandleInput(inputManager);
    if (offset != desiredOffset || children.empty()) return;
    if (inputManager.WasClicked("MenuRight"))
        SetSelectedIndex(selectedIndex + 1);
    else if (inputManager.WasClicked("MenuLeft"))
        SetSelectedIndex(selectedIndex - 1);
    else
        return;
    PlaySwipeSound();
}

bool FlipList::HandleTouch(const JexTouch& touch) {
    if (touch.TouchState == EJexTouchState::Released && CanMove()) {
        float r = std::fmod(offset, childWidth);
        desiredOffset = r > childWidth * 0.5f ? offset + (childWidth - r) : offset - r;
    }
    return ListUIElement::HandleTouch(touch);
}

bool FlipList::HandleGesture(const JexGesture& gesture) {
    if (CanMove()) {
        bool horizontal = std::fabs(gesture.Delta.X) > std::fabs(gesture.Delta.Y);
        if (gesture.GestureType == EJexGestureType::Flick && horizontal) {
            PlaySwipeSound();
            if (gesture.Delta.X > 0)
                SwipeLeft();
            else
                SwipeRight();
            selectedIndex = JexUtil::Mod(TruncateToInt(desiredOffset / childWidth), static_cast<int>(children.size()));
            return true;
        }
        if (gesture.GestureType == EJexGestureType::Drag && horizontal) {
            SetOffset(offset - gesture.Delta.X);
            desiredOffset = offset;
            return true;
        }
    }
    return ListUIElement::HandleGesture(gesture);
}

}  // namespace Jexora
