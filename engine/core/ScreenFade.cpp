/*
 * Turns elapsed time into an eased coverage value, and that value into the overlay's visibility,
 * rectangle and colour. Fade stores the settings and restarts the clock; Update advances it. When
 * the time is up the clock stops, but later updates go on applying the last value.
 */
#include "engine/core/ScreenFade.h"

#include "engine/core/JexGame.h"

namespace Jexora {

ScreenFade::ScreenFade() : ScreenFade(JexColor::Black, 0.001f) {}

ScreenFade::ScreenFade(JexColor fadeColor, float depth) : FadeColor(fadeColor) {
    Depth = depth;
    IsFullscreen = true;
    DrawAbsolute = true;
    X = -1;
    Y = -1;
}

void ScreenFade::FadeIn(float seconds) { Fade(seconds, EasingType::None, EasingFunction::Linear, true, false); }

void ScreenFade::FadeOut(float seconds) { Fade(seconds, EasingType::None, EasingFunction::Linear, false, false); }

void ScreenFade::Fade(float seconds, EasingType type, EasingFunction function, bool invertFade, bool rampFade) {
    fadeSeconds = seconds;
    easingType = type;
    easingFunction = function;
    invert = invertFade;
    rampUpDown = rampFade;
    secondsSoFar = 0;
    fading = true;
    // A zero-length update applies the first value at once, so nothing of an earlier fade is drawn
    // before the next update.
    Update(0);
}

void ScreenFade::Fade(float seconds, EasingType type, EasingFunction function, bool invertFade, bool rampFade,
                      JexColor fadeColor) {
    FadeColor = fadeColor;
    Fade(seconds, type, function, invertFade, rampFade);
}

void ScreenFade::Update(float secondsElapsed) {
    if (fading) {
        secondsSoFar += secondsElapsed;
        if (secondsSoFar > fadeSeconds) {
            secondsSoFar = fadeSeconds;
            fading = false;
        }
        // A length of zero or less counts as complete, which also avoids dividing by zero. For a 2
        // second FadeIn after 0.5 seconds, t is 0.25 and the inverted s is 0.75.
        float t = fadeSeconds > 0 ? secondsSoFar / fadeSeconds : 1.0f;
        float s = invert ? 1.0f - t : t;
        if (rampUpDown) s = Easing::RampUpDown(s);
        currentValue = Easing::Ease(s, easingFunction, easingType);
    }
    // Written as a negation so that a NaN hides the overlay too.
    if (!(currentValue > 0)) {
        Visible = false;
        return;
    }
    Visible = true;
    if (IsFullscreen && JexGame::Instance != nullptr) {
        // Reaches one unit past the screen on each side: 800 by 600 gives a rectangle of 802 by
        // 602 starting at -1, -1.
        DestRectangle =
            JexMath::Rectangle(-1, -1, JexGame::Instance->ScreenWidth() + 2, JexGame::Instance->ScreenHeight() + 2);
    }
    Color = JexColor::Lerp(JexColor::Transparent, FadeColor, currentValue);
}

}  // namespace Jexora
