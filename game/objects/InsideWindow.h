#pragma once
#include "adventure/rooms/Window.h"
#include "game/objects/WindowBackground.h"

namespace Brollo {

/// A window seen from inside: the sky shows through its panes.
class InsideWindow : public Questrel::Window {
public:
    InsideWindow();
    void Draw() override;

private:
    WindowBackground background;
};

}  // namespace Brollo
