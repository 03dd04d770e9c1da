/*
 * Fills a menu with option rows and keeps the selected mark on one of them. Row turns an index
 * into a row, or null when it is out of range or the child is of another type, so the other
 * methods can pass indices unchecked. SelectionChanged moves the mark and plays the sound for
 * moves made by the user.
 */
#include "engine/ui/OptionsMenu.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/OptionsMenuItem.h"

namespace Jexora {

void OptionsMenu::SetMenuItems(const ItemList& menuItems) {
    if (menuItems.empty()) throw ArgumentError("OptionsMenu::SetMenuItems: no rows");
    // The old index may lie past the new rows.
    selectedIndex = 0;
    children.clear();
    for (const auto& item : menuItems) children.push_back(item);
    SelectIndex(0, false);
}

void OptionsMenu::UpdateBindings() {
    // Size and row are looked up again on each pass, so the loop stays in range if a binding
    // update changes the list.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (std::shared_ptr<OptionsMenuItem> row = Row(static_cast<int>(i))) row->UpdateBinding();
}

std::shared_ptr<OptionsMenuItem> OptionsMenu::Row(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= children.size()) return nullptr;
    return std::dynamic_pointer_cast<OptionsMenuItem>(children[static_cast<std::size_t>(index)]);
}

void OptionsMenu::SelectionChanged(int oldIndex, int newIndex, bool userInitiated) {
    if (userInitiated && oldIndex != newIndex && JexGame::Instance) JexGame::Instance->PlaySound("MenuMove");
    // The old row is cleared first, so when both indices are equal the row ends up selected.
    if (std::shared_ptr<OptionsMenuItem> old = Row(oldIndex)) old->SetSelected(false);
    if (std::shared_ptr<OptionsMenuItem> row = Row(newIndex)) row->SetSelected(true);
}

bool OptionsMenu::HandleTouch(const JexTouch& touch) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    if (touch.TouchState == EJexTouchState::Pressed) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const std::shared_ptr<UIElement>& row = children[i];
            if (row->Visible() && row->ContentLayout().ContainsPoint(touch.Position)) {
                // The first visible row under the finger is selected before the base class handles
                // the touch. Passing false marks the change as not made by the user, which keeps
                // SelectionChanged silent.
                SelectIndex(static_cast<int>(i), false);
                break;
            }
        }
    }
    return UIMenu::HandleTouch(touch);
}

}  // namespace Jexora
