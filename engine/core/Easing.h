#pragma once

namespace Jexora {

enum class EasingType { None = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3 };
enum class EasingFunction { Step = 0, Linear = 1, Sine = 2, Quadratic = 3, Cubic = 4, Quartic = 5, Quintic = 6 };

/// Easing curves for timed effects: step, linear, sine and powers 2 to 5, each as ease-in,
/// ease-out or ease-in-out. Steps are not clamped.
class Easing {
public:
    Easing() = delete;

    /// EaseIn, EaseOut or EaseInOut by type; the step itself for None or any other value.
    static float Ease(float linearStep, EasingFunction type, EasingType easeInOut);
    /// Blends the step toward EaseIn (acceleration > 0) or EaseOut (< 0) by |acceleration|.
    static float Ease(float linearStep, float acceleration, EasingFunction type);
    // A function outside Step..Quintic throws NotSupported.
    static float EaseIn(float linearStep, EasingFunction type);
    static float EaseOut(float linearStep, EasingFunction type);
    static float EaseInOut(float linearStep, EasingFunction type);
    /// The first half follows easeInType, the second easeOutType.
    static float EaseInOut(float linearStep, EasingFunction easeInType, EasingFunction easeOutType);
    /// Up from 0 to 1 over the first half, back down over the second.
    static float RampUpDown(float linearStep);
};

}  // namespace Jexora
