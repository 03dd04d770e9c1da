/*
 * Finds the box around a zone's rooms by growing it from inverted limits.
 */
#include "adventure/rooms/Zone.h"

#include <algorithm>
#include <limits>

#include "adventure/rooms/Room.h"

namespace Questrel {

void Zone::GetZoneRectangle(float& minX, float& minY, float& maxX, float& maxY) const {
    minX = minY = std::numeric_limits<float>::max();
    // The negated maximum is needed because the float min() is a tiny positive number, larger than
    // negative edges.
    maxX = maxY = -std::numeric_limits<float>::max();
    for (const Room* room : Rooms) {
        minX = std::min(minX, room->StartX);
        minY = std::min(minY, room->StartY);
        maxX = std::max(maxX, room->EndX());
        maxY = std::max(maxY, room->EndY());
    }
}

}  // namespace Questrel
