#pragma once
#include <functional>
#include <memory>
#include <string>

#include "adventure/behaviors/ActorBehavior.h"
#include "engine/core/RandomBucket.h"

namespace Questrel {

class InteractableEntity;

/// Walks the actor to an interactable entity, occupies it, plays its use and frees it again,
/// chatting meanwhile when it has lines. Reaches the entity through the actor's "FindObject".
class SimpleInteractBehavior : public ActorBehavior {
public:
    SimpleInteractBehavior();

    InteractableEntity* InteractObject = nullptr;
    /// Lines to chatter while using the entity; none for silence.
    std::shared_ptr<Jexora::RandomBucket<std::string>> SayTextBucket;

    void StartInteract(InteractableEntity& entity, std::function<void()> finishAction);
    /// Begins the use at once, wherever the actor stands.
    void ImmediateInteract(InteractableEntity& entity, std::function<void()> finishAction);
    /// Begins the use; nothing when the entity is taken by another actor or out of its room.
    void DoInteract();

    void InterruptBehavior() override;
    void ResumeBehavior() override {}
    using ActorBehavior::StopBehavior;
    void StopBehavior(bool resumePrevious) override;
    void Update(float seconds) override;

private:
    std::function<void()> finishAction;
    float depthBak = 0;
    float sayTextSeconds = 0;
    bool inUse = false;
};

}  // namespace Questrel
