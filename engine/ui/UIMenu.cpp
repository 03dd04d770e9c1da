/*
 * Moves a menu's selection, wrapping at the ends and stepping past hidden children. The selected
 * child handles input first, then the two menu inputs move the selection.
 */
#include "engine/ui/UIMenu.h"

#include "engine/input/JexInputManager.h"

namespace Jexora {

void UIMenu::SelectIndex(int index, bool userInitiated) {
    int count = static_cast<int>(Children().size());
    // With 4 children, 4 becomes 0 and -1 becomes 3, while 5 is kept as it is.
    if (index == count) index = 0;
    if (index < 0) index = count - 1;
    // Runs before the index is stored, so SelectedIndex still returns the old one inside it.
    SelectionChanged(selectedIndex, index, userInitiated);
    selectedIndex = index;
}

std::shared_ptr<UIElement> UIMenu::SelectedChild() {
    if (selectedIndex < 0) return nullptr;
    return ChildAt(static_cast<std::size_t>(selectedIndex));
}

void UIMenu::StepToVisible(int step) {
    // One lap at most: a menu whose entries are all hidden keeps its place instead of spinning.
    for (std::size_t tries = Children().size(); tries > 0; --tries) {
        // Hidden entries passed on the way are notified too.
        SelectIndex(selectedIndex + step, true);
        std::shared_ptr<UIElement> selected = SelectedChild();
        if (selected && selected->Visible()) return;
    }
}

void UIMenu::HandleInput(JexInputManager& inputManager) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    if (Children().empty()) return;
    if (std::shared_ptr<UIElement> selected = SelectedChild()) selected->HandleInput(inputManager);
    if (inputManager.WasClicked("MenuNext")) StepToVisible(1);
    if (inputManager.WasClicked("MenuPrevious")) StepToVisible(-1);
}

}  // namespace Jexora
