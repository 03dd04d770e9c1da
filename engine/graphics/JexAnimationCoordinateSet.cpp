/*
 * Finds marker points by colour with a linear scan that skips null entries and compares all four
 * channels, so alpha must match too.
 */
#include "engine/graphics/JexAnimationCoordinateSet.h"

namespace Jexora {

std::shared_ptr<JexAnimationCoordinates> JexAnimationCoordinateSet::GetCoordinates(const JexColor& color) const {
    for (const auto& entry : Coordinates) {
        if (entry && entry->Color.R == color.R && entry->Color.G == color.G && entry->Color.B == color.B &&
            entry->Color.A == color.A)
            return entry;
    }
    return nullptr;
}

}  // namespace Jexora
