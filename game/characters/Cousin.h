#pragma once
#include <string>

#include "game/characters/BrolloActor.h"

namespace Brollo {

/// The base of the twin cousins: quick on their feet, kiddie chairs at dinner, and kept outside
/// until the front door is opened for them.
class Cousin : public BrolloActor {
public:
    explicit Cousin(const std::string& imageName);

    bool CanOpenDoor(Questrel::DoorBase* door) override;
};

}  // namespace Brollo
