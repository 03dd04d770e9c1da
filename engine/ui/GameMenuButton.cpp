#include "engine/ui/GameMenuButton.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/ui/BorderedTouchButton.h"
#include "engine/ui/GameMenu.h"
#include "engine/ui/GameMenuItem.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

std::shared_ptr<JexImage> GameMenuButton::UnpressedNinePatch() {
    if (!unpressedNinePatch) unpressedNinePatch = JexUI::DefaultUnpressedNinePatch;
    return *unpressedNinePatch;
}

std::shared_ptr<JexImage> GameMenuButton::PressedNinePatch() {
    if (!pressedNinePatch) pressedNinePatch = JexUI::DefaultPressedNinePatch;
    return *pressedNinePatch;
}

GameMenuButton::GameMenuButton(const std::shared_ptr<GameMenu>& menu, std::shared_ptr<GameMenuItem> item)
    : menu(menu), menuItem(std::move(item)) {
    if (!menuItem) throw ArgumentError("GameMenuButton needs a menu item");
    HorizontalAlignment = EHorizontalAlignment::Stretch;
    VerticalAlignment = EVerticalAlignment::Center;
}

void GameMenuButton::LinkItem() {
    auto self = std::dynamic_pointer_cast<GameMenuButton>(weak_from_this().lock());
    if (!self) throw InvalidOperation("GameMenuButton must be owned by a shared_ptr to link its item");
    menuItem->UIElement = self;
}

void GameMenuButton::OnClick() {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    std::shared_ptr<GameMenu> owner = menu.lock();
    if (!owner) return;
    std::shared_ptr<GameMenuItem> item = menuItem;
    owner->DoSelect(item);
}

void GameMenuButton::FrameButton(const std::shared_ptr<BorderedTouchButton>& button) {
    button->HorizontalAlignment = EHorizontalAlignment::Stretch;
    button->VerticalAlignment = EVerticalAlignment::Center;
    button->VerticalPadding = 0;
    button->HorizontalPadding = 2.0f * static_cast<float>(JexGame::PixelScale);
    button->SetUnpressedNinePatch(UnpressedNinePatch());
    button->SetPressedNinePatch(PressedNinePatch());
    child = button;
}

void GameMenuButton::LinkRelease(TouchButton& button) {
    std::weak_ptr<GameMenuButton> link = std::static_pointer_cast<GameMenuButton>(weak_from_this().lock());
    button.ReleaseAction = [link] {
        if (std::shared_ptr<GameMenuButton> self = link.lock()) self->OnClick();
    };
}

}  // namespace Jexora
