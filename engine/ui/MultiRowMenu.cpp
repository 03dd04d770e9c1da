/*
 * Keeps a selection as a row number and an index within that row, and moves it by keys or taps.
 * StartRow must come before AddMenuItem, which fills the row started last. The selection is stored
 * as numbers and looked up again through RowAt and SelectedItem on each use, so a changed list
 * gives null instead of a stale element. Input and taps both end in the same pattern: take the
 * highlight off the old item, put it on the new one, and call Select when an item is chosen.
 */
#include "engine/ui/MultiRowMenu.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/IUISelectable.h"

namespace Jexora {

void MultiRowMenu::StartRow() {
    auto row = std::make_shared<HorizontalStack>();
    row->HorizontalAlignment = EHorizontalAlignment::Stretch;
    Children().push_back(row);
    currentRow = std::move(row);
}

void MultiRowMenu::AddMenuItem(std::shared_ptr<UIElement> item) {
    if (!currentRow) throw InvalidOperation("MultiRowMenu::AddMenuItem needs StartRow first");
    if (!item) throw ArgumentError("MultiRowMenu::AddMenuItem needs an item");
    // Called only for its exception: an element that cannot be selected is refused here, before it
    // joins the row, so later lookups need not expect it.
    Selectable(item);
    currentRow->Children().push_back(std::move(item));
}

IUISelectable& MultiRowMenu::Selectable(const std::shared_ptr<UIElement>& item) {
    auto* selectable = dynamic_cast<IUISelectable*>(item.get());
    if (!selectable) throw InvalidOperation("MultiRowMenu: an item is not selectable");
    return *selectable;
}

void MultiRowMenu::Highlight(const std::shared_ptr<UIElement>& item, bool on) {
    // A null item is skipped, so callers can pass the result of SelectedItem straight in.
    if (item) Selectable(item).SetIsHighLighted(on);
}

std::shared_ptr<HorizontalStack> MultiRowMenu::RowAt(int row) {
    if (row < 0) return nullptr;
    // Gives null for a row number past the end and also for a child that is not a HorizontalStack.
    return std::dynamic_pointer_cast<HorizontalStack>(ChildAt(static_cast<std::size_t>(row)));
}

std::shared_ptr<HorizontalStack> MultiRowMenu::SelectedRow() { return RowAt(selectedRow); }

std::shared_ptr<UIElement> MultiRowMenu::SelectedItem() {
    std::shared_ptr<HorizontalStack> row = SelectedRow();
    if (!row || row->Children().empty() || selectedRowIndex < 0) return nullptr;
    ChildList& items = row->Children();
    std::size_t index = static_cast<std::size_t>(selectedRowIndex);
    // The index may lie past the end if the row has lost items since it was selected.
    return index < items.size() ? items[index] : nullptr;
}

void MultiRowMenu::VisibilityChanged() {
    VerticalStack::VisibilityChanged();
    Highlight(SelectedItem(), true);
}

// Moves in reading order, wrapping over row ends and from the last row to the first. With rows of
// 2 and 3 items, a step right from row 0, index 1 gives index 2, which is past the end, so it
// becomes row 1, index 0. A step left from row 0, index 0 wraps to row 1, index 2. Hidden items
// are stepped over, and false means no visible item was found.
bool MultiRowMenu::StepHorizontally(int step) {
    int rows = static_cast<int>(Children().size());
    std::size_t total = 0;
    for (int r = 0; r < rows; ++r)
        if (std::shared_ptr<HorizontalStack> row = RowAt(r)) total += row->Children().size();
    auto rowSize = [this](int r) {
        std::shared_ptr<HorizontalStack> row = RowAt(r);
        return row ? static_cast<int>(row->Children().size()) : 0;
    };
    // One lap over all items at most; empty rows are passed over.
    for (std::size_t tries = 0; tries < total; ++tries) {
        selectedRowIndex += step;
        if (step > 0) {
            // An empty row has size 0, so index 0 fails here too and the loop goes on. It must
            // end, because the outer loop runs only when some row has an item.
            while (selectedRowIndex >= rowSize(selectedRow)) {
                selectedRow = selectedRow + 1 >= rows ? 0 : selectedRow + 1;
                selectedRowIndex = 0;
            }
        } else {
            while (selectedRowIndex < 0) {
                selectedRow = selectedRow <= 0 ? rows - 1 : selectedRow - 1;
                selectedRowIndex = rowSize(selectedRow) - 1;
            }
        }
        std::shared_ptr<UIElement> item = SelectedItem();
        if (item && item->Visible()) return true;
    }
    return false;
}

bool MultiRowMenu::StepVertically(int step) {
    int rows = static_cast<int>(Children().size());
    if (rows == 0) return false;
    std::shared_ptr<UIElement> current = SelectedItem();
    // The horizontal centre of the current item decides the column aimed for; without a current
    // item the search aims at 0.
    float x = current ? current->ContentLayout().Center().X : 0;
    // Rows without a visible item are passed over; the selected row itself comes last.
    for (int n = 1; n <= rows; ++n) {
        // The remainder of a negative number is negative in C++, so rows is added before the
        // second one. With 3 rows, going up from row 0 gives -1, then 2, then 2.
        int r = ((selectedRow + step * n) % rows + rows) % rows;
        std::shared_ptr<HorizontalStack> row = RowAt(r);
        if (!row) continue;
        std::shared_ptr<UIElement> closest = row->FindClosestChild({x, row->ContentLayout().Center().Y});
        if (!closest) continue;
        ChildList& items = row->Children();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] != closest) continue;
            selectedRow = r;
            selectedRowIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool MultiRowMenu::HandleGesture(const JexGesture& gesture) {
    // Holds the menu alive until the method returns, since Select may run code that drops its last
    // other owner.
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    if (gesture.GestureType == EJexGestureType::Tap) {
        ChildList& rows = Children();
        for (std::size_t r = rows.size(); r-- > 0;) {
            std::shared_ptr<HorizontalStack> row = RowAt(static_cast<int>(r));
            if (!row || !row->Visible() || !row->ContentLayout().ContainsPoint(gesture.Position)) continue;
            std::shared_ptr<UIElement> tapped = row->FindChildContainingPoint(gesture.Position);
            // A tap inside a row but on none of its items selects nothing and is left to the base
            // class; the rows before it are not tried.
            if (!tapped) break;
            ChildList& items = row->Children();
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (items[i] != tapped) continue;
                Highlight(SelectedItem(), false);
                // The selection is moved before Select is called, so code run from there already
                // sees the tapped item as selected.
                selectedRow = static_cast<int>(r);
                selectedRowIndex = static_cast<int>(i);
                Highlight(tapped, true);
                Selectable(tapped).Select();
                if (JexGame::InputManager) JexGame::InputManager->ClearPressed();
                return true;
            }
            break;
        }
    }
    return VerticalStack::HandleGesture(gesture);
}

void MultiRowMenu::HandleInput(JexInputManager& inputManager) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    std::shared_ptr<UIElement> remembered = SelectedItem();
    if (remembered && inputManager.WasClicked("MenuSelect")) {
        Selectable(remembered).Select();
        inputManager.ClearPressed();
        // Select may have changed the rows or the selection, so the item is read again before the
        // highlight is moved.
        remembered = SelectedItem();
    }
    bool moved = false;
    // The chain allows one step per call; when several directions are pressed, the first tested
    // wins.
    if (inputManager.WasPressed("MenuRight"))
        moved = StepHorizontally(1);
    else if (inputManager.WasPressed("MenuLeft"))
        moved = StepHorizontally(-1);
    else if (inputManager.WasPressed("MenuDown"))
        moved = StepVertically(1);
    else if (inputManager.WasPressed("MenuUp"))
        moved = StepVertically(-1);
    if (moved) {
        if (JexGame::Instance) JexGame::Instance->PlaySound("MenuMove");
        // Off comes before on, because a full lap can end on the item it started from, which must
        // stay highlighted.
        Highlight(remembered, false);
        Highlight(SelectedItem(), true);
    }
    VerticalStack::HandleInput(inputManager);
}

}  // namespace Jexora
