#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/JexAnimationCoordinates.h"

namespace Jexora {

/// Named attachment points of a sprite (where the hands are, say), one point list per marker colour.
class JexAnimationCoordinateSet {
public:
    /// The first entry whose colour equals the colour byte by byte, or none.
    std::shared_ptr<JexAnimationCoordinates> GetCoordinates(const JexColor& color) const;

    std::string Name;
    std::vector<std::shared_ptr<JexAnimationCoordinates>> Coordinates;
};

}  // namespace Jexora
