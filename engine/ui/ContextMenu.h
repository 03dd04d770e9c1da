#pragma once
#include <memory>

#include "engine/ui/GameMenu.h"

namespace Jexora {

/// A game menu at the top left of its area, shown as context UI next to a point. Its exit action
/// closes the popup that shows it.
class ContextMenu : public GameMenu {
public:
    static std::shared_ptr<ContextMenu> Create(const ItemList& items);
    static std::shared_ptr<ContextMenu> Create() { return std::make_shared<ContextMenu>(); }

    ContextMenu();
};

}  // namespace Jexora
