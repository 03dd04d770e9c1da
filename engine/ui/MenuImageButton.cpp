#include "engine/ui/MenuImageButton.h"

#include "engine/core/JexGame.h"
#include "engine/ui/GameMenuItem.h"
#include "engine/ui/ImageTouchButton.h"

namespace Jexora {

std::shared_ptr<MenuImageButton> MenuImageButton::Create(const std::shared_ptr<GameMenu>& menu,
                                                         std::shared_ptr<GameMenuItem> item) {
    auto button = std::make_shared<MenuImageButton>(menu, std::move(item));
    button->LinkItem();
    std::weak_ptr<MenuImageButton> link = button;
    button->button->ReleaseAction = [link] {
        if (std::shared_ptr<MenuImageButton> self = link.lock()) self->OnClick();
    };
    return button;
}

MenuImageButton::MenuImageButton(const std::shared_ptr<GameMenu>& menu, std::shared_ptr<GameMenuItem> item)
    : GameMenuButton(menu, std::move(item)) {
    button = std::make_shared<ImageTouchButton>("Blah", menuItem->Image);
    button->HorizontalAlignment = EHorizontalAlignment::Stretch;
    button->VerticalAlignment = EVerticalAlignment::Center;
    button->VerticalPadding = 0;
    button->HorizontalPadding = 2.0f * static_cast<float>(JexGame::PixelScale);
    button->SetUnpressedNinePatch(UnpressedNinePatch());
    button->SetPressedNinePatch(PressedNinePatch());
    child = button;
}

}  // namespace Jexora
