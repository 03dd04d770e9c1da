#pragma once
#include "adventure/objects/SimpleObjects.h"

namespace Brollo {

/// The neighbour's loudspeaker: the music track plays from it, fading with distance.
class Speaker : public Questrel::SimpleObject {
public:
    Speaker();
};

}  // namespace Brollo
