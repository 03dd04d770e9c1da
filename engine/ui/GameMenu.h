#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/UIMenu.h"

namespace Jexora {

class GameMenuItem;
class ImageElement;

/// A vertical menu of text or image buttons built from items: highlight colours, sounds, a select
/// action per item, and an exit action for "MenuBack". Build it with Create, since its buttons
/// link back to it.
class GameMenu : public UIMenu {
public:
    using ItemList = std::vector<std::shared_ptr<GameMenuItem>>;

    static inline const JexColor DefaultTextColor = JexColor::White;
    static inline const JexColor DefaultTextHighlightColor{255, 255, 100, 255};

    static std::shared_ptr<GameMenu> Create() { return std::make_shared<GameMenu>(); }
    static std::shared_ptr<GameMenu> Create(const ItemList& menuItems, std::function<void()> exitAction,
                                            int defaultSelection = 0);

    GameMenu();

    /// Replaces every entry with a button per item. The menu must be owned by a shared_ptr.
    void SetMenuItems(const ItemList& menuItems, int defaultSelection);
    void DoSelect(const std::shared_ptr<GameMenuItem>& item);

    const std::shared_ptr<ImageElement>& ImageHost() const { return imageHost; }
    void SetImageHost(std::shared_ptr<ImageElement> value) { imageHost = std::move(value); }

    void HandleInput(JexInputManager& inputManager) override;
    void SelectionChanged(int oldIndex, int newIndex, bool userInitiated) override;

    std::function<void()> ExitAction;
    JexColor TextColor = DefaultTextColor;
    JexColor TextHighlightColor = DefaultTextHighlightColor;

protected:
    /// Fills in what Create passes; a derived menu's factory calls it after construction.
    void Setup(const ItemList& menuItems, std::function<void()> exitAction, int defaultSelection);

private:
    std::shared_ptr<ImageElement> imageHost;
    JexInputManager::ClickSender sender = JexInputManager::NewClickSender();
};

}  // namespace Jexora
