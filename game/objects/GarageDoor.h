#pragma once
#include "adventure/objects/RoomObject.h"

namespace Brollo {

/// The garage's door to the back yard; its state is only its animation frame.
class GarageDoor : public Questrel::RoomObject {
public:
    GarageDoor();

    /// The open frame is shown.
    bool Open() const;
    /// Opens a closed door and closes an open one; a moving door is left alone.
    void Toggle();

    void AddedToGame() override;

private:
    int ShownFrame() const;
};

}  // namespace Brollo
