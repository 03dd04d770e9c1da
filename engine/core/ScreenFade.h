#pragma once
#include "engine/core/Easing.h"
#include "engine/graphics/JexColor.h"
#include "engine/graphics/JexRectangle.h"

namespace Jexora {

/// A full-screen colour overlay that fades in or out over a time along an easing curve.
class ScreenFade : public JexRectangle {
public:
    /// Black, depth 0.001, full screen, in screen coordinates.
    ScreenFade();
    ScreenFade(JexColor fadeColor, float depth);

    JexColor FadeColor = JexColor::Black;
    bool IsFullscreen = true;

    /// Linear, from covered to clear.
    void FadeIn(float fadeSeconds);
    /// Linear, from clear to covered.
    void FadeOut(float fadeSeconds);
    void Fade(float seconds, EasingType type, EasingFunction function, bool invertFade, bool rampFade);
    void Fade(float seconds, EasingType type, EasingFunction function, bool invertFade, bool rampFade,
              JexColor fadeColor);
    /// 1 when clear, 0 when fully covered.
    float CurrentValue() const { return 1.0f - currentValue; }

    void Update(float secondsElapsed) override;

private:
    bool fading = false;
    bool rampUpDown = false;
    float fadeSeconds = 0;
    float secondsSoFar = 0;
    EasingType easingType = EasingType::None;
    EasingFunction easingFunction = EasingFunction::Linear;
    float currentValue = 0;
    bool invert = false;
};

}  // namespace Jexora
