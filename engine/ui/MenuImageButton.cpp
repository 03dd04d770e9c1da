/*
 * Makes a menu entry around an image button: the constructor builds and frames the button, then
 * Create links the item and the release once a shared_ptr owns the entry.
 */
#include "engine/ui/MenuImageButton.h"

#include "engine/ui/GameMenuItem.h"
#include "engine/ui/ImageTouchButton.h"

namespace Jexora {

std::shared_ptr<MenuImageButton> MenuImageButton::Create(const std::shared_ptr<GameMenu>& menu,
                                                         std::shared_ptr<GameMenuItem> item) {
    auto button = std::make_shared<MenuImageButton>(menu, std::move(item));
    button->LinkItem();
    button->LinkRelease(*button->button);
    return button;
}

MenuImageButton::MenuImageButton(const std::shared_ptr<GameMenu>& menu, std::shared_ptr<GameMenuItem> item)
    : GameMenuButton(menu, std::move(item)) {
    // The parameter was given up with std::move above, so the image is read through menuItem.
    button = std::make_shared<ImageTouchButton>("Blah", menuItem->Image);
    FrameButton(button);
}

}  // namespace Jexora
