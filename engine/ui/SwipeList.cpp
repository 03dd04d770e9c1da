#include "engine/ui/SwipeList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/NinePatchDrawable.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

SwipeList::SwipeList()
    : Font(JexGame::Instance ? JexGame::Instance->DefaultFont : nullptr),
      FontScale(JexUI::DefaultScale()),
      ItemXOffset(static_cast<float>(JexGame::PixelScale) * 10),
      unpressedNinePatch(std::make_shared<NinePatchDrawable>(JexUI::DefaultUnpressedNinePatch)),
      pressedNinePatch(std::make_shared<NinePatchDrawable>(JexUI::DefaultPressedNinePatch)) {
    ScaleItemHeightToFont();
}

void SwipeList::SetItems(std::shared_ptr<ItemList> value) {
    items = std::move(value);
    offset = 0;
}

std::shared_ptr<JexImage> SwipeList::ItemOutlineUnpressed() const {
    return unpressedNinePatch ? unpressedNinePatch->Image() : nullptr;
}

void SwipeList::SetItemOutlineUnpressed(std::shared_ptr<JexImage> image) {
    if (!image)
        unpressedNinePatch.reset();
    else if (unpressedNinePatch)
        unpressedNinePatch->SetImage(std::move(image));
    else
        unpressedNinePatch = std::make_shared<NinePatchDrawable>(std::move(image));
}

std::shared_ptr<JexImage> SwipeList::ItemOutlinePressed() const { return pressedNinePatch->Image(); }

void SwipeList::SetItemOutlinePressed(std::shared_ptr<JexImage> image) { pressedNinePatch->SetImage(std::move(image)); }

void SwipeList::ScaleItemHeightToFont() {
    float rowHeight = Font ? static_cast<float>(Font->RowHeight()) : 0.0f;
    ItemHeight = FontScale * rowHeight * 1.1f;
    ItemYOffset = (ItemHeight - FontScale * rowHeight) * 0.5f;
}

void SwipeList::NextItem() {
    if (!items) return;
    offset += ItemHeight * 1.1f;
    EnforceEvenItemBounds();
}

void SwipeList::PreviousItem() {
    if (!items) return;
    offset -= ItemHeight * 0.9f;
    EnforceEvenItemBounds();
}

void SwipeList::NextPage() {
    if (!items) return;
    offset += contentLayout.Height;
    EnforceEvenItemBounds();
}

void SwipeList::PreviousPage() {
    if (!items) return;
    offset -= contentLayout.Height;
    EnforceEvenItemBounds();
}

void SwipeList::LastItem() {
    if (!items) return;
    offset = (ItemHeight + 1) * static_cast<float>(Count()) - contentLayout.Height;
    EnforceEvenItemBounds();
}

void SwipeList::EnforceEvenItemBounds() {
    if (offset < 0) {
        offset = 0;
        return;
    }
    offset = ItemHeight * static_cast<float>(TruncateToInt(offset / ItemHeight));
    int visibleRows = TruncateToInt(contentLayout.Height / ItemHeight);
    if (TruncateToInt(offset / ItemHeight) > Count() - visibleRows)
        offset = ItemHeight * static_cast<float>(Count() - visibleRows);
}

int SwipeList::RowAt(float y) const {
    float row = std::floor((y - contentLayout.Offset.Y + offset) / ItemHeight);
    if (!(row >= 0)) return -1;
    return TruncateToInt(row);
}

void SwipeList::DrawContents() {
    firstVisibleItem = -1;
    lastVisibleItem = -1;
    const int count = Count();
    if (count == 0 || !visible) {
        haveTouch = false;
        return;
    }
    const UILayout& cl = contentLayout;
    if (offset < 0) offset = 0;
    float maxOffset = std::max(0.0f, ItemHeight * static_cast<float>(count) - cl.Height);
    if (offset > maxOffset) offset = maxOffset;
    int first = TruncateToInt(std::floor(offset / ItemHeight));
    for (int i = first; i <= count - 1; ++i) {
        float y = cl.Offset.Y + ItemHeight * static_cast<float>(i) - offset;
        DrawItem(i, y);
        if (firstVisibleItem < 0) firstVisibleItem = i;
        lastVisibleItem = i;
        if (y + ItemHeight >= cl.Offset.Y + cl.Height) break;
    }
    haveTouch = false;
}

void SwipeList::DrawItem(int item, float y) {
    const std::shared_ptr<NinePatchDrawable>& box =
        haveTouch && item == touchItem ? pressedNinePatch : unpressedNinePatch;
    if (box && box->Image()) {
        box->X = contentLayout.Offset.X;
        box->Y = y;
        box->Width = contentLayout.Width;
        box->Height = ItemHeight;
        box->SetDepth(static_cast<float>(ID));
        box->Update(0);
        if (JexGame::Instance)
            if (std::shared_ptr<JexScene2D> scene = JexGame::Instance->UIScene()) box->SetScene(scene);
        box->Draw();
    }
    DrawItemContents(item, contentLayout.Offset.X + ItemXOffset, y + ItemYOffset);
}

void SwipeList::GetItemText(int item, std::string& buffer) {
    if (item < 0 || item >= Count()) return;
    const std::any& value = (*items)[static_cast<std::size_t>(item)];
    if (ItemTextForm) {
        TextForm form = ItemTextForm;
        buffer += form(value);
    } else if (const auto* text = std::any_cast<std::string>(&value)) {
        buffer += *text;
    }
}

void SwipeList::DrawItemContents(int item, float x, float y) {
    sb.clear();
    GetItemText(item, sb);
    if (!Font || !JexGame::Instance) return;
    std::shared_ptr<Jex2DGraphicsContext> context = JexGame::Instance->UIGraphicsContext();
    if (!context) return;
    Font->DrawString(sb, *context, static_cast<float>(TruncateToInt(x)), static_cast<float>(TruncateToInt(y)),
                     static_cast<float>(ID), TextColor, FontScale);
}

bool SwipeList::HandleTouch(const JexTouch& touch) {
    if (touch.TouchState == EJexTouchState::Pressed || touch.TouchState == EJexTouchState::Moved ||
        touch.TouchState == EJexTouchState::Held) {
        haveTouch = true;
        touchItem = RowAt(touch.Position.Y);
    }
    return UIElement::HandleTouch(touch);
}

bool SwipeList::HandleGesture(const JexGesture& gesture) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    int index = RowAt(gesture.Position.Y);
    // A point above the first row names no row.
    bool onRow = items && index >= 0 && index < Count();
    switch (gesture.GestureType) {
        case EJexGestureType::Tap:
            if (SelectAction && onRow) {
                IndexAction action = SelectAction;
                action(index);
            }
            break;
        case EJexGestureType::Hold:
            if (HoldAction && onRow) {
                IndexAction action = HoldAction;
                action(index);
            }
            break;
        case EJexGestureType::Drag:
            offset -= gesture.Delta.Y;
            break;
        default:
            break;
    }
    return true;
}

}  // namespace Jexora
