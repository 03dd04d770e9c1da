/*
 * Builds game menus aligned left and top; the constructor sets the alignment before Create hands
 * over the items.
 */
#include "engine/ui/ContextMenu.h"

namespace Jexora {

std::shared_ptr<ContextMenu> ContextMenu::Create(const ItemList& items) {
    auto menu = std::make_shared<ContextMenu>();
    menu->Setup(items, nullptr, 0);
    return menu;
}

ContextMenu::ContextMenu() {
    HorizontalAlignment = EHorizontalAlignment::Left;
    VerticalAlignment = EVerticalAlignment::Top;
}

}  // namespace Jexora
