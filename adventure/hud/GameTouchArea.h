#pragma once
#include <functional>

#include "engine/input/JexTouch.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIElement.h"

namespace Questrel {

/// The play area's touch handler: a finger held or dragged beside the focus actor walks it that
/// way, a tap walks it to the tapped point, a double tap next to it presses "Interact".
class GameTouchArea : public Jexora::UIElement {
public:
    /// Asked first; true consumes the touch.
    std::function<bool(const Jexora::JexTouch&)> TouchFunction;

    bool HandleTouch(const Jexora::JexTouch& touch) override;
    bool HandleGesture(const Jexora::JexGesture& gesture) override;
    void DrawContents() override;

    bool HaveTouch() const { return haveTouch; }
    float Direction() const { return dx; }

private:
    float dx = 0;
    int touchID = 0;
    bool haveTouch = false;
    bool hadTouch = false;
    JexMath::Vector2 lastTouchPosition;
};

}  // namespace Questrel
