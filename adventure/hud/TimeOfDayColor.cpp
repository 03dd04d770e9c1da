/*
 * Describes the sky at an hour as one gradient, or two with a blend amount, plus a light level. A
 * table built once holds the key hours; SetToTimeOfDay and GetTimeOfDayColor look an hour up in
 * it, and GetGradientColor turns the result into the colour at a height.
 */
#include "adventure/hud/TimeOfDayColor.h"

namespace Questrel {

using Jexora::JexColor;

TimeOfDayColor::TimeOfDayColor(ColorGradient gradient, float lightLevel)
    : Gradient(std::move(gradient)), LightLevel(lightLevel) {}

TimeOfDayColor::TimeOfDayColor(JexColor color, float lightLevel) : LightLevel(lightLevel) {
    Gradient.emplace_back(0.0f, color);
}

JexColor TimeOfDayColor::BlueColor() { return {41, 147, 240}; }

// Three quarters of the way to white, roughly (201, 228, 251).
JexColor TimeOfDayColor::WhiteTint() { return JexColor::Lerp(BlueColor(), JexColor::White, 0.75f); }

JexColor TimeOfDayColor::YellowTint() { return JexColor::Lerp(BlueColor(), JexColor::Yellow, 0.75f); }

ColorGradient TimeOfDayColor::MorningGradient() { return {BlueColor(), YellowTint()}; }

ColorGradient TimeOfDayColor::NoonGradient() { return {BlueColor(), WhiteTint()}; }

ColorGradient TimeOfDayColor::EveningGradient() { return {BlueColor(), JexColor::Orange}; }

// Hours must ascend. Equal neighbours hold a look steady, as from 0 to 5 and from 12 to 16, while
// differing ones blend.
const TimeOfDayTable& TimeOfDayColor::TimeOfDayGradient() {
    static const TimeOfDayTable table = [] {
        TimeOfDayTable hours;
        hours.emplace_back(0.0f, TimeOfDayColor(JexColor::Black, 0.3f));
        hours.emplace_back(5.0f, TimeOfDayColor(JexColor::Black, 0.3f));
        hours.emplace_back(6.0f, TimeOfDayColor(MorningGradient(), 1));
        hours.emplace_back(12.0f, TimeOfDayColor(NoonGradient(), 1));
        hours.emplace_back(16.0f, TimeOfDayColor(NoonGradient(), 1));
        hours.emplace_back(18.0f, TimeOfDayColor(EveningGradient(), 1));
        hours.emplace_back(20.5f, TimeOfDayColor(JexColor::Black, 0.3f));
        return hours;
    }();
    return table;
}

TimeOfDayColor TimeOfDayColor::GetTimeOfDayColor(float hour) { return TimeOfDayGradient().GetGradientValue(hour); }

void TimeOfDayColor::SetToTimeOfDay(float hour) {
    const auto [first, second, amount] = TimeOfDayGradient().Find(hour);
    Gradient = first->Gradient;
    // Without a second entry there is nothing to blend; copying Gradient2 as well removes what an
    // earlier call left there.
    if (second == nullptr) {
        Gradient2 = first->Gradient2;
        GradientLerp = first->GradientLerp;
        LightLevel = first->LightLevel;
        return;
    }
    // As LerpTo blends them.
    LightLevel = first->LightLevel + (second->LightLevel - first->LightLevel) * amount;
    Gradient2 = second->Gradient;
    GradientLerp = amount;
}

TimeOfDayColor TimeOfDayColor::LerpTo(const TimeOfDayColor& end, float t) const {
    // Only the main gradient of each side is carried over, so both ends should be unblended, as
    // the table's entries are.
    TimeOfDayColor blend(Gradient, LightLevel + (end.LightLevel - LightLevel) * t);
    blend.Gradient2 = end.Gradient;
    blend.GradientLerp = t;
    return blend;
}

JexColor TimeOfDayColor::GetGradientColor(float p) const {
    JexColor color = Gradient.GetGradientValue(p);
    // Mixing the colours found at p, not the stops, lets gradients with different stops blend,
    // such as black's single one with the morning's three.
    if (Gradient2) color = JexColor::Lerp(color, Gradient2->GetGradientValue(p), GradientLerp);
    return color;
}

}  // namespace Questrel
