#pragma once
#include <optional>

#include "adventure/hud/ColorGradient.h"
#include "engine/core/GradientCollection.h"
#include "engine/graphics/JexColor.h"

namespace Questrel {

class TimeOfDayTable;

/// The sky and light of one moment of the day: a vertical sky gradient, maybe blended with a
/// second one, and a light level (1 is full daylight).
class TimeOfDayColor {
public:
    explicit TimeOfDayColor(ColorGradient gradient) : TimeOfDayColor(std::move(gradient), 1) {}
    TimeOfDayColor(ColorGradient gradient, float lightLevel);
    /// A one-stop gradient of the colour.
    TimeOfDayColor(Jexora::JexColor color, float lightLevel);

    ColorGradient Gradient;
    std::optional<ColorGradient> Gradient2;
    float GradientLerp = 0;
    float LightLevel = 1;

    static Jexora::JexColor BlueColor();
    static Jexora::JexColor WhiteTint();
    static Jexora::JexColor YellowTint();
    static ColorGradient MorningGradient();
    static ColorGradient NoonGradient();
    static ColorGradient EveningGradient();
    /// The table by hour: night, morning, noon, afternoon, evening, night.
    static const TimeOfDayTable& TimeOfDayGradient();
    static TimeOfDayColor GetTimeOfDayColor(float hour);
    /// Becomes GetTimeOfDayColor(hour) in place, reusing the gradients' storage: the in-game state
    /// does this every frame.
    void SetToTimeOfDay(float hour);

    /// This gradient blended towards the end's by t, the light level likewise.
    TimeOfDayColor LerpTo(const TimeOfDayColor& end, float t) const;
    /// The sky colour at p, 0 the top and 1 the bottom.
    Jexora::JexColor GetGradientColor(float p) const;
};

/// Time-of-day colours keyed by hour.
class TimeOfDayTable : public Jexora::GradientCollection<TimeOfDayColor> {};

}  // namespace Questrel
