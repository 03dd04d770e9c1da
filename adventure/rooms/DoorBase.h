#pragma once
#include <functional>
#include <string>

#include "adventure/objects/InteractableEntity.h"

namespace Questrel {

/// What every door shares: its sound, the rule of who may open it, the locked text and sound, and
/// the suppression that lets characters passing one after another make a single sound.
class DoorBase : public InteractableEntity {
public:
    /// Shows the image; action string "Open Door", collision priority 0.7, depth 0.8.
    explicit DoorBase(const std::string& imageName);

    std::string DoorSound = "OpenDoor";
    /// Decides whether the entity may open the door; none allows everybody.
    std::function<bool(RoomObject& entity)> OpenAction;
    std::string LockedSound = "LockedDoor";
    std::string LockedString = "It is locked.";

    void Update(float secondsElapsed) override;
    /// With suppress, plays only once the previous door sound is half a second old.
    void PlayDoorSound(float volume, bool suppress);

protected:
    /// Whether OpenAction lets the entity through.
    bool MayOpen(RoomObject& entity) const;

    float suppressSeconds = 0;
};

}  // namespace Questrel
