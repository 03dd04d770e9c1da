#pragma once
#include "engine/math/Rectangle.h"

namespace Jexora {

/// One piece of a nine-patch: the part of the image and where it is drawn.
struct NinePatchRectangle {
    JexMath::Rectangle Source;
    JexMath::Rectangle Destination;

    friend bool operator==(const NinePatchRectangle&, const NinePatchRectangle&) = default;
};

}  // namespace Jexora
