#pragma once
#include <functional>

#include "adventure/objects/RoomObject.h"
#include "adventure/state/WorldInstance.h"
#include "engine/math/Vector2.h"

namespace Brollo {

/// The black crow in the neighbour's tree: it bobs on its branch, flies off and back when a shot
/// hits it or its nest, and flies the opening route of the intro.
class Crow : public Questrel::RoomObject {
public:
    static inline Questrel::WorldInstance<Crow> Instance;

    Crow();

    void Update(float secondsElapsed) override;
    void AddedToRoom() override;

    void FlyTo(JexMath::Vector2 to, std::function<void()> action = nullptr);
    /// Home to the branch, bobbing again on arrival.
    void FlyBack();
    void FlyBack(std::function<void()> arriveAction);
    /// Follows the entity until it reaches it.
    void FlyToTarget(Questrel::RoomObject& entity, std::function<void()> arriveAction = nullptr);
    /// Carries the object along at its present offset.
    void GrabObject(Questrel::RoomObject& object);
    void ReleaseObject() { grabObject = nullptr; }
    void Caw();
    /// Up and away to a random side, then home; nothing while flying.
    void Disrupt();
    void DoIntroFlight();

    bool Flying() const { return flying; }
    JexMath::Vector2 InitialPosition() const { return initialPosition; }
    JexMath::Vector2 Destination() const { return destination; }

private:
    void PlayFlight(bool right);
    void SetFlightSpeed();

    float flySpeed;
    bool flying = false;
    Questrel::RoomObject* target = nullptr;
    JexMath::Vector2 startPosition;
    JexMath::Vector2 destination;
    std::function<void()> arriveAction;
    Questrel::RoomObject* grabObject = nullptr;
    JexMath::Vector2 grabObjectOffset;
    JexMath::Vector2 initialPosition;
};

}  // namespace Brollo
