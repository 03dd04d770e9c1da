#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/UIElement.h"

namespace Jexora {

class ImageElement;

/// Turns one finger on the touch screen into a virtual analogue stick: where the finger lands is
/// the centre, its offset gives X and Y between -1 and 1 (Y positive upward). A finger that turns
/// back moves the centre to its turning point, so the stick reverses at once. Vertical flicks can
/// press named inputs.
class JoyTouchpad : public UIElement {
public:
    JoyTouchpad() = default;

    bool HandleGesture(const JexGesture& gesture) override;
    bool HandleTouch(const JexTouch& touch) override;
    void Capture(const JexTouch& touch);

    JexMath::Vector2 PadCenter() const { return padCenter; }
    bool HaveTouch() const { return haveTouch; }
    float MaxX() const { return maxX; }
    float MaxY() const { return maxY; }

    /// Screen pixels of offset for full deflection.
    float MaxPixelScale = 50;
    /// Per-axis offset in screen pixels below which that axis reads 0.
    float DeadZone = 2;
    /// How far the finger must come back from its extreme before the centre moves there.
    float ResetZone = 4;
    float XAxis = 0;
    float YAxis = 0;
    std::optional<std::string> SwipeUpAction;
    std::optional<std::string> SwipeDownAction;
    /// Stored for the owner; no gesture presses them.
    std::optional<std::string> SwipeLeftAction;
    std::optional<std::string> SwipeRightAction;
    /// Shows the pad; only its opacity is changed here. The owner places and draws it.
    std::shared_ptr<ImageElement> PadImage;

private:
    static double Now();
    void SetPadAlpha(float value);

    JexMath::Vector2 padCenter;
    bool haveTouch = false;
    int touchID = 0;
    float maxX = 0;
    float maxY = 0;
    /// The stopwatch from the last release to the next press, as wall-clock seconds.
    bool timerRunning = false;
    double timerStart = 0;
};

}  // namespace Jexora
