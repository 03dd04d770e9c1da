#pragma once
#include <string>

#include "game/rooms/BrolloRoom.h"

namespace Brollo {

/// A yard, street, porch or wall: no ceiling, lit by the time of day.
class OutsideRoom : public BrolloRoom {
public:
    using BrolloRoom::BrolloRoom;

    float LightLevel() const override;
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
    void UpdateTimeOfDay() override;
};

}  // namespace Brollo
