/*
 * Computes easing curves as stateless functions of a step that normally runs from 0 to 1. Both
 * Ease overloads choose a direction and hand over to EaseIn or EaseOut, the first also to
 * EaseInOut. Step and Linear are answered first, then Sine, and what remains must be a power or it
 * throws.
 */
#include "engine/core/Easing.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"

namespace Jexora {

namespace {

// pi/2 and pi as single-precision values, widened: the curves are defined with these.
constexpr double HalfPi = static_cast<double>(1.57079637f);
constexpr double Pi = static_cast<double>(3.14159274f);

// Relies on the four power functions having consecutive enum values: Quadratic gives 2, Quintic 3
// further on gives 5.
int PowerOf(EasingFunction type) { return static_cast<int>(type) - static_cast<int>(EasingFunction::Quadratic) + 2; }

bool IsPower(EasingFunction type) {
    return type == EasingFunction::Quadratic || type == EasingFunction::Cubic || type == EasingFunction::Quartic ||
           type == EasingFunction::Quintic;
}

[[noreturn]] void NotImplemented(EasingFunction type) {
    throw NotSupported("Easing: easing function " + std::to_string(static_cast<int>(type)) + " is not implemented");
}

float StepCurve(float linearStep) { return linearStep < 0.5f ? 0.0f : 1.0f; }

}  // namespace

float Easing::Ease(float linearStep, EasingFunction type, EasingType easeInOut) {
    switch (easeInOut) {
        case EasingType::EaseIn:
            return EaseIn(linearStep, type);
        case EasingType::EaseOut:
            return EaseOut(linearStep, type);
        case EasingType::EaseInOut:
            return EaseInOut(linearStep, type);
        default:
            return linearStep;
    }
}

float Easing::Ease(float linearStep, float acceleration, EasingFunction type) {
    float eased = linearStep;
    if (acceleration > 0) {
        eased = EaseIn(linearStep, type);
    } else if (acceleration < 0) {
        eased = EaseOut(linearStep, type);
    }
    // Step 0.5 with Quadratic and acceleration 0.5 eases to 0.25 and blends to 0.375. An
    // acceleration of 0 returns the step without looking at the function, and a magnitude above 1
    // overshoots the eased value.
    return linearStep + (eased - linearStep) * std::fabs(acceleration);
}

float Easing::EaseIn(float linearStep, EasingFunction type) {
    if (type == EasingFunction::Step) return StepCurve(linearStep);
    if (type == EasingFunction::Linear) return linearStep;
    double s = linearStep;
    // The rising quarter of the sine from -1 to 0, lifted by 1 so that it runs from 0 to 1.
    if (type == EasingFunction::Sine) return static_cast<float>(std::sin(s * HalfPi - HalfPi)) + 1.0f;
    if (!IsPower(type)) NotImplemented(type);
    return static_cast<float>(std::pow(s, PowerOf(type)));
}

float Easing::EaseOut(float linearStep, EasingFunction type) {
    if (type == EasingFunction::Step) return StepCurve(linearStep);
    if (type == EasingFunction::Linear) return linearStep;
    double s = linearStep;
    if (type == EasingFunction::Sine) return static_cast<float>(std::sin(s * HalfPi));
    if (!IsPower(type)) NotImplemented(type);
    int n = PowerOf(type);
    // An even power loses the sign of s - 1, so the curve has to be flipped: Quadratic gives 1 -
    // (s - 1)^2, Cubic (s - 1)^3 + 1. At 0.5 these are 0.75 and 0.875.
    double sign = n % 2 == 1 ? 1.0 : -1.0;
    return static_cast<float>(sign * (std::pow(s - 1.0, n) + sign));
}

float Easing::EaseInOut(float linearStep, EasingFunction type) {
    if (type == EasingFunction::Step) return StepCurve(linearStep);
    if (type == EasingFunction::Linear) return linearStep;
    double s = linearStep;
    if (type == EasingFunction::Sine) {
        return static_cast<float>(std::sin(s * Pi - HalfPi) + 1.0) * 0.5f;
    }
    if (!IsPower(type)) NotImplemented(type);
    int n = PowerOf(type);
    double u = s * 2.0;
    // Each half is a power curve at half height. With Quadratic, step 0.25 gives u = 0.5 and
    // 0.125; step 0.75 gives u = 1.5 and, through the formula below, 0.875.
    if (u < 1.0) return static_cast<float>(std::pow(u, n)) * 0.5f;
    double sign = n % 2 == 1 ? 1.0 : -1.0;
    return static_cast<float>(sign * 0.5 * (std::pow(u - 2.0, n) + 2.0 * sign));
}

float Easing::EaseInOut(float linearStep, EasingFunction easeInType, EasingFunction easeOutType) {
    // The halves meet at 0.5, where every curve except Step has the value 0.5.
    return linearStep < 0.5f ? EaseInOut(linearStep, easeInType) : EaseInOut(linearStep, easeOutType);
}

float Easing::RampUpDown(float linearStep) {
    return linearStep < 0.5f ? 2.0f * linearStep : 2.0f * (1.0f - linearStep);
}

}  // namespace Jexora
