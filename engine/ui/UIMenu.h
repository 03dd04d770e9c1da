#pragma once
#include "engine/ui/VerticalStack.h"

namespace Jexora {

/// A vertical list with one selected child, moved by "MenuNext" and "MenuPrevious" over the
/// visible children, wrapping at both ends.
class UIMenu : public VerticalStack {
public:
    UIMenu() = default;

    int SelectedIndex() const { return selectedIndex; }
    /// Stores the index without any notification.
    void SetSelectedIndex(int value) { selectedIndex = value; }
    void SelectIndex(int index) { SelectIndex(index, true); }
    /// n becomes 0 and a negative index n - 1; then SelectionChanged and the index is stored.
    void SelectIndex(int index, bool userInitiated);

    void HandleInput(JexInputManager& inputManager) override;
    virtual void SelectionChanged(int oldIndex, int newIndex, bool userInitiated) {}

protected:
    /// The selected child, or none when the index lies outside the children.
    std::shared_ptr<UIElement> SelectedChild();
    /// Steps the selection until a visible child is selected, at most once round the list.
    void StepToVisible(int step);

    int selectedIndex = 0;
};

}  // namespace Jexora
