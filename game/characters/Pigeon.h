#pragma once
#include <memory>
#include <string>
#include <vector>

#include "adventure/actors/BehavingActor.h"
#include "adventure/state/WorldInstance.h"
#include "engine/core/RandomBucket.h"
#include "engine/math/Vector2.h"
#include "game/characters/PigeonPerch.h"

namespace Brollo {

/// The pigeon that comes once the bird is in the oven: it flies between the registered perches
/// around the house and sits a while on each. Shooing it or hitting it with a shot sends it on.
class Pigeon : public Questrel::BehavingActor {
public:
    static inline Questrel::WorldInstance<Pigeon> Instance;
    /// Every registered perch, in registration order; the in-game state empties it at each start.
    static inline std::vector<std::shared_ptr<PigeonPerch>> Perches;

    Pigeon();

    /// May leave a perch when its time is up.
    bool CanFly = true;

    /// A perch on the object at its position plus the offset, just in front of it.
    static PigeonPerch* AddPerch(Questrel::RoomObject& object, float xOffset, float yOffset);
    static PigeonPerch* AddPerch(float x, float y, float depth);
    static PigeonPerch* AddPerch(JexMath::Vector2 position, float depth);
    static PigeonPerch* AddPerch(std::shared_ptr<PigeonPerch> perch);
    static void RemovePerches(const Questrel::RoomObject& object);
    /// Sends the pigeon off when it sits on that perch now.
    static void DisturbPerch(const PigeonPerch& perch);

    void Squack() { Squack(false); }
    void Squack(bool fullVolume);
    /// Sits down at once on a random perch, without flying.
    void ChooseRandomPerch();
    /// Lands on the perch unless its object refuses.
    void Perch(const std::shared_ptr<PigeonPerch>& target);
    /// The perch the pigeon was last put on.
    const std::shared_ptr<PigeonPerch>& CurrentPerch() const { return perch; }

    void Update(float secondsElapsed) override;
    void AddedToGame() override;
    bool Interact(Questrel::RoomObject& entity) override;

private:
    std::shared_ptr<PigeonPerch> perch;
    Jexora::RandomBucket<std::string> cooBucket;
};

}  // namespace Brollo
