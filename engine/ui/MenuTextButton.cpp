/*
 * Makes a menu entry around a text button labelled with the item's name. Create runs the
 * constructor first, because LinkRelease is given the button made there.
 */
#include "engine/ui/MenuTextButton.h"

#include "engine/core/JexGame.h"
#include "engine/ui/GameMenuItem.h"
#include "engine/ui/TextTouchButton.h"

namespace Jexora {

std::shared_ptr<MenuTextButton> MenuTextButton::Create(const std::shared_ptr<GameMenu>& menu,
                                                       std::shared_ptr<GameMenuItem> item) {
    auto button = std::make_shared<MenuTextButton>(menu, std::move(item));
    button->LinkItem();
    button->LinkRelease(*button->button);
    return button;
}

MenuTextButton::MenuTextButton(const std::shared_ptr<GameMenu>& menu, std::shared_ptr<GameMenuItem> item)
    : GameMenuButton(menu, std::move(item)) {
    button = std::make_shared<TextTouchButton>("Blah", menuItem->Name());
    std::shared_ptr<JexFont> font = menuItem->Font;
    // An item without its own font takes the game's default; with no game instance either, SetFont
    // receives null.
    if (!font && JexGame::Instance) font = JexGame::Instance->DefaultFont;
    button->SetFont(std::move(font));
    FrameButton(button);
}

void MenuTextButton::SetColor(JexColor color) {
    button->SetTextColor(color);
    ContentsChanged();
}

}  // namespace Jexora
