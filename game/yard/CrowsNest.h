#pragma once
#include "adventure/objects/SimpleObjects.h"
#include "adventure/state/WorldInstance.h"

namespace Questrel {
class MovingRoomObject;
}

namespace Brollo {

/// The crow's nest in the neighbour's tree. It holds the serving spoon until a sprout shot
/// knocks it out.
class CrowsNest : public Questrel::SimpleObject {
public:
    static inline Questrel::WorldInstance<CrowsNest> Instance;

    CrowsNest();

    bool AddedSpoon = false;

    bool HasSpoon() const;
    Questrel::MovingRoomObject* HeldObject() const { return heldObject; }
    /// Puts a new serving spoon into the nest, once.
    void AddSpoon();

    void Update(float secondsElapsed) override;

private:
    Questrel::MovingRoomObject* heldObject = nullptr;
    float depthBak = 0;
};

}  // namespace Brollo
