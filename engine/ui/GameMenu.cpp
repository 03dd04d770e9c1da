#include "engine/ui/GameMenu.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/ui/GameMenuButton.h"
#include "engine/ui/GameMenuItem.h"
#include "engine/ui/ImageElement.h"

namespace Jexora {

std::shared_ptr<GameMenu> GameMenu::Create(const ItemList& menuItems, std::function<void()> exitAction,
                                           int defaultSelection) {
    auto menu = std::make_shared<GameMenu>();
    menu->Setup(menuItems, std::move(exitAction), defaultSelection);
    return menu;
}

GameMenu::GameMenu() {
    HorizontalAlignment = EHorizontalAlignment::Center;
    VerticalAlignment = EVerticalAlignment::Center;
}

void GameMenu::Setup(const ItemList& menuItems, std::function<void()> exitAction, int defaultSelection) {
    ExitAction = std::move(exitAction);
    SetMenuItems(menuItems, defaultSelection);
}

void GameMenu::SetMenuItems(const ItemList& menuItems, int defaultSelection) {
    auto self = std::dynamic_pointer_cast<GameMenu>(weak_from_this().lock());
    if (!self) throw InvalidOperation("GameMenu::SetMenuItems needs a menu owned by a shared_ptr");
    Children().clear();
    for (const std::shared_ptr<GameMenuItem>& item : menuItems) {
        if (!item) throw ArgumentError("GameMenu::SetMenuItems: an item is missing");
        std::shared_ptr<GameMenuButton> button = item->CreateUI(self);
        button->SetColor(TextColor);
        Children().push_back(std::move(button));
    }
    selectedIndex = defaultSelection;
    SelectionChanged(defaultSelection, defaultSelection, false);
}

void GameMenu::SelectionChanged(int oldIndex, int newIndex, bool userInitiated) {
    if (Children().empty()) return;
    auto buttonAt = [this](int index) -> std::shared_ptr<GameMenuButton> {
        if (index < 0) return nullptr;
        return std::dynamic_pointer_cast<GameMenuButton>(ChildAt(static_cast<std::size_t>(index)));
    };
    std::shared_ptr<GameMenuButton> newButton = buttonAt(newIndex);
    if (oldIndex != newIndex && userInitiated && newButton && newButton->Visible())
        JexGame::PlayInterfaceSound("MenuMove");
    if (std::shared_ptr<ImageElement> host = imageHost)
        host->SetImage(newButton ? newButton->MenuItem()->Image : nullptr);
    if (!JexGame::IsTouchOnly) {
        if (std::shared_ptr<GameMenuButton> oldButton = buttonAt(oldIndex)) oldButton->SetColor(TextColor);
        if (newButton) newButton->SetColor(TextHighlightColor);
    }
}

void GameMenu::HandleInput(JexInputManager& inputManager) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    UIMenu::HandleInput(inputManager);
    if (Children().empty()) return;
    if (inputManager.WasClicked("MenuSelect", sender)) {
        inputManager.ClearPressed();
        auto button = std::dynamic_pointer_cast<GameMenuButton>(SelectedChild());
        if (!button)
            throw InvalidOperation("GameMenu: the selected entry " + std::to_string(selectedIndex) +
                                   " is not one of its buttons");
        DoSelect(button->MenuItem());
        return;
    }
    if (ExitAction && inputManager.WasClicked("MenuBack")) {
        inputManager.ClearPressed();
        JexGame::PlayInterfaceSound("MenuBack");
        std::function<void()> action = ExitAction;
        action();
    }
}

void GameMenu::DoSelect(const std::shared_ptr<GameMenuItem>& item) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    std::shared_ptr<GameMenuItem> chosen = item;
    if (!chosen) throw ArgumentError("GameMenu::DoSelect needs an item");
    JexGame::PlayInterfaceSound("MenuSelect");
    if (std::function<void()> action = chosen->SelectAction()) action();
    if (chosen->ExitOnSelect && ExitAction) {
        std::function<void()> action = ExitAction;
        action();
    }
    if (std::function<void()> action = chosen->AfterExitAction) action();
}

}  // namespace Jexora
