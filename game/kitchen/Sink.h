#pragma once
#include <memory>
#include <string>

#include "adventure/objects/InteractableEntity.h"
#include "adventure/state/WorldInstance.h"

namespace Jexora {
class JexSoundInstance;
}

namespace Brollo {

/// A sink whose water the player switches; an actor's use runs it for the time of the use.
class Sink : public Questrel::InteractableEntity {
public:
    /// The sink made last; Mom goes to it.
    static inline Questrel::WorldInstance<Sink> Instance;

    Sink();

    bool On = false;

    void TurnOn();
    void TurnOff();
    bool FaucetRunning() const { return faucetSound != nullptr; }

    void Update(float secondsElapsed) override;
    void AddedToGame() override;
    void RemovedFromGame() override;
    std::string_view ActionString() const override;
    bool Interact(Questrel::RoomObject& entity) override;
    void StartInteraction() override;

protected:
    explicit Sink(const std::string& animationName);

private:
    std::shared_ptr<Jexora::JexSoundInstance> faucetSound;
};

class PeabodyBuiltinSink : public Sink {
public:
    PeabodyBuiltinSink() : Sink("PeabodyBuiltinSink") {}
};

}  // namespace Brollo
