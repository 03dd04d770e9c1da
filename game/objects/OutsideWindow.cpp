/*
 * Draws the window together with a light background that follows its current frame.
 */
#include "game/objects/OutsideWindow.h"

#include <memory>

#include "engine/graphics/JexAnimation.h"

namespace Brollo {

OutsideWindow::OutsideWindow() : background("WindowOutsideLight") {
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Window"));
}

void OutsideWindow::Draw() {
    Window::Draw();
    // Drawn second yet seen behind the window, because WindowBackground gives it a slightly larger
    // depth.
    background.Draw(*this, Jexora::JexColor::White);
}

void OutsideWindow::OpenWindow() {
    Window::OpenWindow();
    Animation()->PlaySequence("Open");
}

}  // namespace Brollo
