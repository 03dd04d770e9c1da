#pragma once
#include "adventure/objects/InteractableEntity.h"
#include "adventure/state/WorldInstance.h"

namespace Brollo {

/// The parents' bed, where Mom rests; its user is drawn a little higher, on the mattress.
class BedParents : public Questrel::InteractableEntity {
public:
    static inline Questrel::WorldInstance<BedParents> Instance;

    BedParents();
    void StartInteraction() override;
    void StopInteraction() override;
};

}  // namespace Brollo
