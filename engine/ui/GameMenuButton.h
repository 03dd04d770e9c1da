#pragma once
#include <memory>
#include <optional>

#include "engine/graphics/JexColor.h"
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

class BorderedTouchButton;
class GameMenu;
class GameMenuItem;
class TouchButton;

/// The button of one game-menu entry. It owns its item and links to its menu weakly.
class GameMenuButton : public UIElementWrapper {
public:
    /// JexUI's default nine-patches at first use.
    static std::shared_ptr<JexImage> UnpressedNinePatch();
    static void SetUnpressedNinePatch(std::shared_ptr<JexImage> value) { unpressedNinePatch = std::move(value); }
    static std::shared_ptr<JexImage> PressedNinePatch();
    static void SetPressedNinePatch(std::shared_ptr<JexImage> value) { pressedNinePatch = std::move(value); }

    /// Sets the item's UIElement to the button: call after the button is owned (the factories
    /// of the derived buttons do).
    void LinkItem();
    virtual void SetColor(JexColor color) {}

    std::shared_ptr<GameMenu> Menu() const { return menu.lock(); }
    const std::shared_ptr<GameMenuItem>& MenuItem() const { return menuItem; }

protected:
    GameMenuButton(const std::shared_ptr<GameMenu>& menu, std::shared_ptr<GameMenuItem> item);
    /// Selects the entry in its menu.
    void OnClick();
    /// Gives the button the menu's framed look and wraps it.
    void FrameButton(const std::shared_ptr<BorderedTouchButton>& button);
    /// Makes releasing the button select the entry; call after this button is owned.
    void LinkRelease(TouchButton& button);

    std::weak_ptr<GameMenu> menu;
    std::shared_ptr<GameMenuItem> menuItem;

private:
    static inline std::optional<std::shared_ptr<JexImage>> unpressedNinePatch;
    static inline std::optional<std::shared_ptr<JexImage>> pressedNinePatch;
};

}  // namespace Jexora
