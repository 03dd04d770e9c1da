#pragma once
#include <string>

#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

/// The children's table and chairs.
class KiddieFurniture : public Questrel::InteractableEntity {
public:
    explicit KiddieFurniture(const std::string& imageName) : InteractableEntity(imageName) {}
};

/// A children's chair; sitting works as on the grown-ups' chairs.
class KiddieChair : public KiddieFurniture {
public:
    explicit KiddieChair(const std::string& imageName);
    void StartInteraction() override;

protected:
    std::string imageName;
};

class KiddieChairCenter : public KiddieChair {
public:
    KiddieChairCenter() : KiddieChair("KiddieChairCenter") {}
};

class KiddieChairLeft : public KiddieChair {
public:
    KiddieChairLeft() : KiddieChair("KiddieChairLeft") {}
};

class KiddieChairRight : public KiddieChair {
public:
    KiddieChairRight() : KiddieChair("KiddieChairRight") {}
};

/// The children's table; dishes may stand on it.
class KiddieTable : public KiddieFurniture {
public:
    KiddieTable();
};

}  // namespace Brollo
