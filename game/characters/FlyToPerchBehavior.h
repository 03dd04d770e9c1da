#pragma once
#include <functional>
#include <memory>

#include "adventure/behaviors/ActorBehavior.h"
#include "engine/math/Vector2.h"

namespace Questrel {
class RoomObject;
}

namespace Brollo {

class Pigeon;
class PigeonPerch;

/// The pigeon's flight to another perch: a climb to the top of its room, jittered legs toward the
/// perch while it is far, then straight in.
class FlyToPerchBehavior : public Questrel::ActorBehavior {
public:
    FlyToPerchBehavior();

    /// A target to follow and an action on arrival; the game sets neither.
    Questrel::RoomObject* Target = nullptr;
    std::function<void()> ArriveAction;

    /// Leaves the present perch for a different, random one.
    void FlyToNewPerch();
    /// Plans the next leg toward the chosen perch.
    void FlyTowardPerch();
    void FlyToTarget(Questrel::RoomObject& target);
    void FlyTo(JexMath::Vector2 position);
    /// Whether the pigeon overlaps something that should stay in front of or around it.
    bool Colliding() const;

    const std::shared_ptr<PigeonPerch>& ChosenPerch() const { return perch; }
    JexMath::Vector2 LegEnd() const { return flyTo; }
    bool LegEndsOnPerch() const { return flyToPerch; }

    void Update(float seconds) override;

private:
    Pigeon& RequirePigeon() const;

    std::shared_ptr<PigeonPerch> perch;
    float flySpeed;
    JexMath::Vector2 flyTo;
    bool flyToPerch = false;
};

}  // namespace Brollo
