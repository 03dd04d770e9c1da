#pragma once
#include "game/rooms/InsideRoom.h"

namespace Brollo {

/// The dining room: the kiddie table appears once the brollo is cooking, and entering with the
/// whole family seated starts the ending.
class DiningRoom : public InsideRoom {
public:
    DiningRoom() : InsideRoom("DiningRoom") {}

    void Start() override;
    /// Shows the children's furniture here, or in the attic until the brollo is in the oven.
    void UpdateKiddieTable();
};

}  // namespace Brollo
