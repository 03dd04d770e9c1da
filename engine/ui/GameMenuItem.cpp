#include "engine/ui/GameMenuItem.h"

#include "engine/core/Errors.h"
#include "engine/ui/MenuImageButton.h"
#include "engine/ui/MenuTextButton.h"

namespace Jexora {

std::shared_ptr<GameMenuButton> GameMenuItem::CreateUI(const std::shared_ptr<GameMenu>& menu) {
    std::shared_ptr<GameMenuItem> self = weak_from_this().lock();
    if (!self)
        throw InvalidOperation("GameMenuItem \"" + name + "\" must be owned by a shared_ptr to build its button");
    if (Image) return MenuImageButton::Create(menu, std::move(self));
    return MenuTextButton::Create(menu, std::move(self));
}

}  // namespace Jexora
