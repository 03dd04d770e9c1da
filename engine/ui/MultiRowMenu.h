#pragma once
#include <memory>

#include "engine/ui/VerticalStack.h"

namespace Jexora {

class HorizontalStack;
class IUISelectable;

/// A grid menu: rows of selectable items, moved through in four directions and chosen with
/// "MenuSelect" or a tap.
class MultiRowMenu : public VerticalStack {
public:
    MultiRowMenu() = default;

    /// Starts the row that receives the next items.
    void StartRow();
    /// The element must implement IUISelectable. Throws InvalidOperation before StartRow.
    void AddMenuItem(std::shared_ptr<UIElement> item);

    /// None without rows or when the selected row is empty.
    std::shared_ptr<UIElement> SelectedItem();
    std::shared_ptr<HorizontalStack> SelectedRow();
    int SelectedRowNumber() const { return selectedRow; }
    int SelectedRowIndex() const { return selectedRowIndex; }

    void VisibilityChanged() override;
    void HandleInput(JexInputManager& inputManager) override;
    bool HandleGesture(const JexGesture& gesture) override;

private:
    std::shared_ptr<HorizontalStack> RowAt(int row);
    /// Throws InvalidOperation when the element is not an IUISelectable.
    static IUISelectable& Selectable(const std::shared_ptr<UIElement>& item);
    static void Highlight(const std::shared_ptr<UIElement>& item, bool on);
    bool StepHorizontally(int step);
    bool StepVertically(int step);

    std::shared_ptr<HorizontalStack> currentRow;
    int selectedRow = 0;
    int selectedRowIndex = 0;
};

}  // namespace Jexora
