#pragma once
#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

/// The basket of dirty clothes where the brother's game cartridge is hidden.
class ClothesBasket : public Questrel::InteractableEntity {
public:
    ClothesBasket();
    bool Interact(Questrel::RoomObject& entity) override;
    bool HasGameCartridge() const { return haveGameCartridge; }

private:
    bool haveGameCartridge;
};

}  // namespace Brollo
