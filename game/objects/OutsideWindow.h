#pragma once
#include "adventure/rooms/Window.h"
#include "game/objects/WindowBackground.h"

namespace Brollo {

/// A window seen from outside: the lit room shows through its panes.
class OutsideWindow : public Questrel::Window {
public:
    OutsideWindow();
    void Draw() override;
    void OpenWindow() override;

private:
    WindowBackground background;
};

}  // namespace Brollo
