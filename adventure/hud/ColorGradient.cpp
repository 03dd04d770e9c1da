/*
 * Keeps the upper half plain and confines the blend to 0.5 through 0.85.
 */
#include "adventure/hud/ColorGradient.h"

namespace Questrel {

ColorGradient::ColorGradient(Jexora::JexColor start, Jexora::JexColor end) {
    emplace_back(0.0f, start);
    emplace_back(0.5f, start);
    emplace_back(0.85f, end);
}

}  // namespace Questrel
