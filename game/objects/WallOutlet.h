/*
 * Declares an outlet that keeps a plugged state and drives one powered object.
 */
#pragma once
#include <string>

#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

class IPowerable;

/// The wall outlet of the game console.
class WallOutlet : public Questrel::InteractableEntity {
public:
    WallOutlet();

    bool IsPowered;

    std::string_view ActionString() const override;
    bool Interact(Questrel::RoomObject& entity) override;
    virtual void Unplug();
    virtual void PlugIn();
    void AddedToGame() override;

private:
    // Not owned. While it is null, PlugIn and Unplug still change the outlet itself.
    IPowerable* powerable = nullptr;
};

}  // namespace Brollo
