/*
 * Draws the window and then its sky background, coloured for the height of the window's middle, or
 * white while there is no game state.
 */
#include "game/objects/InsideWindow.h"

#include <memory>

#include "adventure/state/AdventureGameState.h"
#include "engine/graphics/JexAnimation.h"

namespace Brollo {

InsideWindow::InsideWindow() : background("WindowBackgroundSky") {
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Window"));
}

void InsideWindow::Draw() {
    Window::Draw();
    auto* state = Questrel::AdventureGameState::Instance;
    background.Draw(*this, state ? state->GetSkyColor(MidY()) : Jexora::JexColor::White);
}

}  // namespace Brollo
