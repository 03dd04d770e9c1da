#pragma once
#include <string>

#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

/// A dinner chair: a character sits on it lower by its sitting offset, facing the way the chair
/// faces.
class Chair : public Questrel::InteractableEntity {
public:
    explicit Chair(const std::string& imageName);
    void StartInteraction() override;

protected:
    std::string imageName;
};

class ChairCenter : public Chair {
public:
    ChairCenter() : Chair("ChairCenter") {}
};

class ChairLeft : public Chair {
public:
    ChairLeft() : Chair("ChairLeft") {}
};

class ChairRight : public Chair {
public:
    ChairRight() : Chair("ChairRight") {}
};

/// Seats the occupier of a chair drawn from the image: lower by its sitting offset, turned toward
/// the table.
void SeatOccupier(Questrel::InteractableEntity& chair, const std::string& imageName);

}  // namespace Brollo
