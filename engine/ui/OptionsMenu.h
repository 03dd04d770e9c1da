#pragma once
#include <memory>
#include <vector>

#include "engine/ui/UIMenu.h"

namespace Jexora {

class OptionsMenuItem;

/// A vertical menu of option rows, each editing a named property of some object; the selected
/// row's value changes with left, right and select, and touching a row selects it.
class OptionsMenu : public UIMenu {
public:
    using ItemList = std::vector<std::shared_ptr<OptionsMenuItem>>;

    OptionsMenu() = default;
    explicit OptionsMenu(const ItemList& menuItems) { SetMenuItems(menuItems); }

    /// Throws ArgumentError for no rows: the first row is selected at once.
    void SetMenuItems(const ItemList& menuItems);
    void UpdateBindings();

    void SelectionChanged(int oldIndex, int newIndex, bool userInitiated) override;
    bool HandleTouch(const JexTouch& touch) override;

private:
    std::shared_ptr<OptionsMenuItem> Row(int index) const;
};

}  // namespace Jexora
