#pragma once
#include <string>

#include "game/rooms/BrolloRoom.h"

namespace Brollo {

/// An attic room: lower floor lines, and the light of the attic lamp.
class AtticRoom : public BrolloRoom {
public:
    /// Written every frame by each lamp in the scene; dark until one has.
    static inline float AtticLightLevel = 0;

    explicit AtticRoom(const std::string& backdropName);

    float LightLevel() const override;
};

}  // namespace Brollo
