#pragma once
#include <memory>
#include <string>

#include "adventure/objects/InteractableEntity.h"
#include "adventure/state/WorldInstance.h"

namespace Jexora {
class JexSoundInstance;
}

namespace Brollo {

/// The living-room television: the holiday football with its cheers, broken up while the pigeon
/// sits on the satellite dish, which upsets Uncle Leon and sends Dad to the set. It lights the
/// living room.
class TV : public Questrel::InteractableEntity {
public:
    static inline Questrel::WorldInstance<TV> Instance;
    static constexpr float RespondSeconds = 3;

    TV();

    bool On = true;
    /// A pigeon sits on the dish.
    bool Interrupted = false;

    void TurnOn();
    void TurnOff();
    void StartInterrupt();
    void EndInterrupt();
    void ResetCheer();
    /// 0.5 while off; 0.7 on the dim frame, otherwise 1.
    float LightLevel() const;
    float CheerSeconds() const { return cheerSeconds; }
    float InterruptRespondSeconds() const { return interruptRespondSeconds; }
    /// The flicker has the picture off now.
    bool InterruptOn() const { return interruptOn; }
    bool BroadcastPlaying() const { return tvSoundInstance != nullptr; }
    std::string CurrentSequenceName() const;

    void Update(float secondsElapsed) override;
    void AddedToGame() override;
    void RemovedFromGame() override;
    std::string_view LookAtString() const override;

private:
    void Play(const std::string& sequenceName);
    void RespondToInterrupt();

    float cheerSeconds = 0;
    float interruptSeconds = 0;
    bool interruptOn = false;
    float interruptRespondSeconds = 0;
    std::shared_ptr<Jexora::JexSoundInstance> tvSoundInstance;
};

}  // namespace Brollo
