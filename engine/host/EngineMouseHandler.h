#pragma once
#include "engine/input/JexTouch.h"

namespace Platform {
struct InputFrame;
}

namespace Jexora {

/// Turns mouse events into one synthetic touch for the input manager, so that a game without
/// touch input can still be worked with the mouse.
class EngineMouseHandler {
public:
    enum class MouseEventType { MouseDown, MouseUp, MouseDrag, Other };

    /// The mouse's touch id, clear of the platform's finger ids.
    static constexpr int MouseTouchID = 128;

    /// One mouse event; position in device pixels, y downward from the top. Only the last event
    /// before an update counts.
    void OnMouseEvent(MouseEventType type, JexMath::Vector2 position);
    /// Turns the platform's mouse state of this frame into events (left button only).
    void FeedPlatformInput(const Platform::InputFrame& frame, int screenHeight);
    /// Feeds the touch to the input manager when the mouse has news or is held and no finger touches.
    void UpdateInput();

    bool HaveEvent() const { return haveEvent; }
    bool MouseIsDown() const { return mouseIsDown; }
    const JexTouch& Touch() const { return touch; }

private:
    bool haveEvent = false;
    bool mouseIsDown = false;
    JexTouch touch{JexMath::Vector2(0, 0), EJexTouchState::Pressed, MouseTouchID};
    float lastX = 0;
    float lastY = 0;
};

}  // namespace Jexora
