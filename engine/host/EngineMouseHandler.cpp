/*
 * Mouse events are folded into one stored touch, which UpdateInput later hands to the input
 * manager. FeedPlatformInput must therefore run before UpdateInput for a frame's mouse news to
 * count in that update.
 */
#include "engine/host/EngineMouseHandler.h"

#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/JexUI.h"
#include "platform/Input.h"

namespace Jexora {

void EngineMouseHandler::OnMouseEvent(MouseEventType type, JexMath::Vector2 position) {
    switch (type) {
        case MouseEventType::MouseDown:
            touch.TouchState = EJexTouchState::Pressed;
            mouseIsDown = true;
            break;
        case MouseEventType::MouseUp:
            touch.TouchState = EJexTouchState::Released;
            mouseIsDown = false;
            break;
        case MouseEventType::MouseDrag:
            touch.TouchState = EJexTouchState::Moved;
            mouseIsDown = true;
            break;
        // Returns before haveEvent is set, so the stored touch keeps its state and position.
        case MouseEventType::Other:
            return;
    }
    haveEvent = true;
    const float scale = JexGame::ScreenScale;
    // Device pixels become logical units: at scale 2, (200, 100) is stored as (100, 50).
    touch.Position = JexMath::Vector2(position.X / scale, position.Y / scale);
}

void EngineMouseHandler::FeedPlatformInput(const Platform::InputFrame& frame, int screenHeight) {
    if (!frame.MousePresent) return;
    // The platform counts y upward from the bottom; mouse events count it downward from the top.
    const JexMath::Vector2 position(frame.MouseX, static_cast<float>(screenHeight) - frame.MouseY);
    // A button held without movement raises no drag, leaving the touch at Held.
    const bool moved = frame.MouseX != lastX || frame.MouseY != lastY;
    lastX = frame.MouseX;
    lastY = frame.MouseY;
    if (frame.MouseDown[0])
        OnMouseEvent(MouseEventType::MouseDown, position);
    else if (frame.MouseUp[0])
        OnMouseEvent(MouseEventType::MouseUp, position);
    else if (frame.MouseHeld[0] && moved)
        OnMouseEvent(MouseEventType::MouseDrag, position);
}

void EngineMouseHandler::UpdateInput() {
    const JexGame* game = JexGame::Instance;
    JexInputManager* input = JexGame::InputManager.get();
    // haveEvent lets the release through, since mouseIsDown is already false by then; mouseIsDown
    // keeps a motionless press alive.
    if ((haveEvent || mouseIsDown) && input != nullptr && input->TouchCount == 0 && game != nullptr &&
        game->UserInterface() != nullptr)
        input->HandleTouch(*game->UserInterface(), touch);
    // Pressed, Moved or Released lasts for one update, even if nothing was delivered.
    touch.TouchState = EJexTouchState::Held;
    haveEvent = false;
}

}  // namespace Jexora
