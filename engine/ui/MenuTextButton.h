/*
 * Wraps a TextTouchButton in a game-menu entry and lets its text be recoloured later.
 */
#pragma once
#include <memory>

#include "engine/ui/GameMenuButton.h"

namespace Jexora {

class TextTouchButton;

/// A game-menu entry shown as a framed text.
class MenuTextButton : public GameMenuButton {
public:
    // Use this rather than the constructor, which makes the button but does not call LinkItem or
    // LinkRelease.
    static std::shared_ptr<MenuTextButton> Create(const std::shared_ptr<GameMenu>& menu,
                                                  std::shared_ptr<GameMenuItem> item);
    MenuTextButton(const std::shared_ptr<GameMenu>& menu, std::shared_ptr<GameMenuItem> item);

    void SetColor(JexColor color) override;
    const std::shared_ptr<TextTouchButton>& TextButton() const { return button; }

private:
    std::shared_ptr<TextTouchButton> button;
};

}  // namespace Jexora
