#pragma once
#include <vector>

#include "adventure/objects/SimpleObjects.h"
#include "engine/math/Point.h"

namespace Brollo {

/// A tree; in the front yard it now and then lets a leaf drift away.
class Tree : public Questrel::SimpleWallObject {
public:
    /// The particle type of the drifting leaves.
    static inline const char* LeafParticleType = "PetalBackground";

    Tree();
    void Update(float secondsElapsed) override;
    /// Registers the leaf particle on the in-game state's particle system unless it has it; it
    /// needs the running game and the room "FrontYard", so it waits for the first leaf.
    static void RegisterLeafParticle();

private:
    std::vector<JexMath::Point> leafCoords;
};

}  // namespace Brollo
