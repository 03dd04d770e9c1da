/*
 * Positions its child at an anchor point and dismisses the popup on touches released elsewhere.
 * SetLayout turns the anchor into paddings relative to the layout before the base class lays out
 * the child, whose resulting content area HandleTouch then tests.
 */
#include "engine/ui/ContextUIElementWrapper.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/PopupGameState.h"

namespace Jexora {

ContextUIElementWrapper::ContextUIElementWrapper(JexMath::Vector2 point) : anchorPoint(point) {
    HorizontalAlignment = EHorizontalAlignment::Absolute;
    VerticalAlignment = EVerticalAlignment::Absolute;
}

void ContextUIElementWrapper::SetLayout(const UILayout& newLayout) {
    HorizontalPadding = anchorPoint.X - newLayout.Offset.X;
    VerticalPadding = anchorPoint.Y - newLayout.Offset.Y;
    float w = 0, h = 0;
    GetContentSize(w, h);
    // On overflow the child flips to the other side of the anchor. In a layout 400 wide at offset
    // 0, anchor 350 and width 100 give 250; anchor 50 and width 380 would give -330, so 0 is used.
    if (HorizontalPadding + w > newLayout.Width) {
        HorizontalPadding = anchorPoint.X - newLayout.Offset.X - w;
        if (HorizontalPadding < 0) HorizontalPadding = 0;
    }
    if (VerticalPadding + h > newLayout.Height) {
        VerticalPadding = anchorPoint.Y - newLayout.Offset.Y - h;
        if (VerticalPadding < 0) VerticalPadding = 0;
    }
    UIElementWrapper::SetLayout(newLayout);
}

void ContextUIElementWrapper::ClosePopup() {
    std::shared_ptr<JexGameState> state = JexGame::Instance ? JexGame::Instance->CurrentGameState() : nullptr;
    auto popup = std::dynamic_pointer_cast<PopupGameState>(state);
    if (!popup) throw InvalidOperation("ContextUIElementWrapper: the current game state is not a popup state");
    popup->ClosePopup();
}

bool ContextUIElementWrapper::HandleTouch(const JexTouch& touch) {
    // Closing the popup can release this wrapper, so a reference is held until the call ends.
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    switch (touch.TouchState) {
        case EJexTouchState::Invalid:
            ClosePopup();
            return true;
        case EJexTouchState::Released: {
            std::shared_ptr<UIElement> current = child;
            if (!current) throw InvalidOperation("ContextUIElementWrapper needs a child");
            if (current->ContentLayout().ContainsPoint(touch.Position)) return UIElementWrapper::HandleTouch(touch);
            ClosePopup();
            return true;
        }
        default:
            return UIElementWrapper::HandleTouch(touch);
    }
}

}  // namespace Jexora
