#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Jexora {

class GameMenu;
class GameMenuButton;
class JexFont;
class JexImage;

/// One entry of a game menu: its text or image, what choosing it does and whether it leaves the
/// menu. The button built for it links back weakly, as the button owns the item. Always owned
/// by a shared_ptr.
class GameMenuItem : public std::enable_shared_from_this<GameMenuItem> {
public:
    GameMenuItem() = default;
    GameMenuItem(std::string name, std::function<void()> selectAction)
        : name(std::move(name)), selectAction(std::move(selectAction)) {}
    virtual ~GameMenuItem() = default;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::function<void()>& SelectAction() const { return selectAction; }
    void SetSelectAction(std::function<void()> value) { selectAction = std::move(value); }

    /// A MenuImageButton when Image is set, else a MenuTextButton.
    virtual std::shared_ptr<GameMenuButton> CreateUI(const std::shared_ptr<GameMenu>& menu);

    /// The button last built for the entry.
    std::weak_ptr<GameMenuButton> UIElement;
    bool ExitOnSelect = false;
    std::function<void()> AfterExitAction;
    /// None means the application's default font.
    std::shared_ptr<JexFont> Font;
    std::shared_ptr<JexImage> Image;

private:
    std::string name;
    std::function<void()> selectAction;
};

/// An entry of a context menu: choosing it also closes the menu.
class ContextMenuItem : public GameMenuItem {
public:
    ContextMenuItem() { ExitOnSelect = true; }
    ContextMenuItem(std::string name, std::function<void()> selectAction)
        : GameMenuItem(std::move(name), std::move(selectAction)) {
        ExitOnSelect = true;
    }
};

}  // namespace Jexora
