/*
 * Turns touches and gestures on the play area into walking or an "Interact" press for the focus
 * actor. HandleTouch tracks the finger and sets the actor's ForceMove, while HandleGesture gives a
 * tap's position as a walking target. They meet in hadTouch: a release sets it, a tap needs it and
 * DrawContents clears it, so a tap counts only before the next draw.
 */
#include "adventure/hud/GameTouchArea.h"

#include <cmath>

#include "adventure/actors/MovingActor.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexInputManager.h"

namespace Questrel {

using Jexora::EJexGestureType;
using Jexora::EJexTouchState;

namespace {

/// The focus actor when it may walk now, else none.
MovingActor* FocusWalker() {
    AdventureGameState* state = AdventureGameState::Instance;
    if (!state) return nullptr;
    auto* actor = dynamic_cast<MovingActor*>(state->CameraFocusEntity);
    return actor && actor->CanMove() ? actor : nullptr;
}

float CameraX() {
    AdventureGameState* state = AdventureGameState::Instance;
    return state && state->Scene ? state->Scene->CameraX() : 0.0f;
}

}  // namespace

bool GameTouchArea::HandleTouch(const Jexora::JexTouch& touch) {
    // Calling a copy keeps the function alive even if it replaces or clears TouchFunction while it
    // runs.
    std::function<bool(const Jexora::JexTouch&)> hook = TouchFunction;
    if (hook && hook(touch)) return true;
    MovingActor* actor = FocusWalker();
    if (!actor) return false;
    // The touch is in screen coordinates and the actor in world coordinates. With MidX 500 and the
    // camera at 400 the actor stands at 100, so a touch at 130 gives 1.
    const float side = touch.Position.X > actor->MidX() - CameraX() ? 1.0f : -1.0f;
    switch (touch.TouchState) {
        case EJexTouchState::Pressed:
            touchID = touch.TouchID;
            lastTouchPosition = touch.Position;
            dx = side;
            haveTouch = true;
            break;
        case EJexTouchState::Moved:
            if (haveTouch) {
                dx = side;
                actor->ForceMove = side;
            }
            lastTouchPosition = touch.Position;
            break;
        case EJexTouchState::Held:
            // A resting finger pushes only while it is still on the side last set; once the actor
            // has walked past it, the push ends instead of turning the actor back and forth.
            if (haveTouch && side == dx) actor->ForceMove = dx;
            break;
        case EJexTouchState::Released:
            // Only the finger pressed last ends the walk; lifting another one changes nothing.
            if (touch.TouchID == touchID) {
                dx = 0;
                if (haveTouch) {
                    haveTouch = false;
                    hadTouch = true;
                }
            }
            break;
        case EJexTouchState::Invalid:
            // A cancelled touch (lost, or the window's focus went) ends as a release does, but
            // leaves no tap behind.
            if (touch.TouchID == touchID) {
                dx = 0;
                haveTouch = false;
            }
            break;
    }
    return false;
}

bool GameTouchArea::HandleGesture(const Jexora::JexGesture& gesture) {
    MovingActor* actor = FocusWalker();
    if (!actor) return false;
    const float worldX = gesture.Position.X + CameraX();
    if (gesture.GestureType == EJexGestureType::DoubleTap) {
        // The reach is in art pixels: with a PixelScale of 3, up to 60 units either side of the
        // actor's middle.
        if (std::fabs(worldX - actor->MidX()) <= 20.0f * static_cast<float>(Jexora::JexGame::PixelScale) &&
            Jexora::JexGame::InputManager)
            Jexora::JexGame::InputManager->AddPressed("Interact");
    } else if (gesture.GestureType == EJexGestureType::Tap && hadTouch) {
        actor->GoToX(worldX);
    }
    return true;
}

void GameTouchArea::DrawContents() {
    UIElement::DrawContents();
    hadTouch = false;
}

}  // namespace Questrel
