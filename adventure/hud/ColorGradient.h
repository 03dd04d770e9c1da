#pragma once
#include "engine/core/GradientCollection.h"
#include "engine/graphics/JexColor.h"

namespace Questrel {

/// Colours keyed from 0 (top) to 1 (bottom).
class ColorGradient : public Jexora::GradientCollection<Jexora::JexColor> {
public:
    ColorGradient() = default;
    /// Three stops: 0 and 0.5 the start colour, 0.85 the end colour.
    ColorGradient(Jexora::JexColor start, Jexora::JexColor end);
};

}  // namespace Questrel
