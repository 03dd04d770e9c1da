/*
 * Wraps an ImageTouchButton in a game-menu entry that shares ownership of it.
 */
#pragma once
#include <memory>

#include "engine/ui/GameMenuButton.h"

namespace Jexora {

class ImageTouchButton;

/// A game-menu entry shown as a framed image.
class MenuImageButton : public GameMenuButton {
public:
    // Use this to make a linked entry: the constructor alone does not call LinkItem or
    // LinkRelease.
    static std::shared_ptr<MenuImageButton> Create(const std::shared_ptr<GameMenu>& menu,
                                                   std::shared_ptr<GameMenuItem> item);
    MenuImageButton(const std::shared_ptr<GameMenu>& menu, std::shared_ptr<GameMenuItem> item);

    const std::shared_ptr<ImageTouchButton>& ImageButton() const { return button; }

private:
    std::shared_ptr<ImageTouchButton> button;
};

}  // namespace Jexora
