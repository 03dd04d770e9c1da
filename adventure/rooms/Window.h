#pragma once
#include <string>

#include "adventure/rooms/Door.h"

namespace Questrel {

/// A door that must be opened before anyone climbs through; opening it opens its pair too.
class Window : public Door {
public:
    /// The image "Door", instant transport, the sound "Ladder".
    Window();

    bool Open = false;

    std::string_view ActionString() const override;
    bool Interact(RoomObject& entity) override;
    virtual void OpenWindow();
};

}  // namespace Questrel
