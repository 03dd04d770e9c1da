#pragma once
#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

/// The living-room sofa, found by characters under the name "Sofa".
class Sofa : public Questrel::InteractableEntity {
public:
    Sofa();
    float FindXPosition() const override;
    void AddedToRoom() override;
};

}  // namespace Brollo
