/*
 * Runs the set from Update, which keeps the football sound going and counts down three timers: the
 * delay before Leon and Dad react, the flicker during an interruption and the wait for the next
 * cheer. StartInterrupt and EndInterrupt only change the Interrupted state and restart the delay;
 * the effects follow in later updates. On is the switch itself, while the playing sequence may be
 * "Off" during a flicker with On still true.
 */
#include "game/television/TV.h"

#include <memory>
#include <vector>

#include "engine/core/JexGame.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/sound/JexSoundInstance.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

TV::TV() {
    Instance = this;
    auto animation = std::make_shared<Jexora::JexAnimation>("TV");
    // The picture flickers between its two frames in this rhythm; the registered sequence keeps
    // its own frame list.
    if (auto on = animation->GetSequence("On"); on && on->FrameCount() >= 2) {
        // Both frames are read before the list is replaced, and the count check above keeps at(1)
        // in range. With a = 0 and b = 1 the rhythm is 0 1 0 1 0 0 1 0 1 1.
        const int a = on->Frames->at(0);
        const int b = on->Frames->at(1);
        on->Frames = std::make_shared<std::vector<int>>(std::vector<int>{a, b, a, b, a, a, b, a, b, b});
    }
    SetAnimation(animation);
    SetName("TV");
    HorizontalVolumeDecayFactor = 10;
    VerticalVolumeDecayFactor = 10;
    InteractSeconds = 60;
}

std::string TV::CurrentSequenceName() const {
    auto animation = Animation();
    return animation && animation->CurrentSequence() ? animation->CurrentSequence()->Name : std::string();
}

void TV::Play(const std::string& sequenceName) { Animation()->PlaySequence(sequenceName); }

void TV::TurnOn() {
    Play("On");
    On = true;
}

void TV::TurnOff() {
    Play("Off");
    On = false;
}

void TV::StartInterrupt() {
    if (Interrupted) return;
    Interrupted = true;
    interruptRespondSeconds = RespondSeconds;
}

void TV::EndInterrupt() {
    if (!Interrupted) return;
    Interrupted = false;
    // Restarts the delay even if the start was not yet answered: a pigeon that lands and leaves 2
    // seconds later causes no freak-out, and only the calm branch runs, 3 seconds after it left.
    interruptRespondSeconds = RespondSeconds;
}

void TV::ResetCheer() { cheerSeconds = 20 + 10 * GameWorld::Random(); }

float TV::LightLevel() const {
    // Goes by the sequence rather than On, so the light drops along with the picture while it
    // flickers.
    if (CurrentSequenceName() == "Off") return 0.5f;
    auto animation = Animation();
    const int frame = animation ? animation->CurrentFrame() : 0;
    const auto& sequence = animation ? animation->CurrentSequence() : nullptr;
    const bool dim = sequence && sequence->Frames && frame >= 0 && frame < sequence->FrameCount() &&
                     sequence->Frames->at(static_cast<std::size_t>(frame)) == 0;
    return dim ? 0.7f : 1.0f;
}

void TV::AddedToGame() {
    InteractableEntity::AddedToGame();
    Play(On ? "On" : "Off");
    ResetCheer();
}

void TV::RemovedFromGame() {
    InteractableEntity::RemovedFromGame();
    if (tvSoundInstance) {
        tvSoundInstance->Stop();
        tvSoundInstance.reset();
    }
}

std::string_view TV::LookAtString() const { return On ? "The Thanksgiving football games are on." : "It is off."; }

void TV::RespondToInterrupt() {
    if (Interrupted) {
        GameWorld::LeonFreakOut();
        GameWorld::SendDadTo(*this);
    } else {
        GameWorld::LeonCalm();
        GameWorld::StopDadAt(*this);
    }
}

void TV::Update(float secondsElapsed) {
    InteractableEntity::Update(secondsElapsed);
    Jexora::JexGame* game = Jexora::JexGame::Instance;
    if (!On) {
        if (tvSoundInstance) {
            tvSoundInstance->Stop();
            tvSoundInstance.reset();
        }
        // Nothing below runs while the set is off, so the timers keep their values until it is
        // turned on.
        return;
    }
    if (!tvSoundInstance && game) tvSoundInstance = game->StartSound("Football", true, Volume());

    if (interruptRespondSeconds > 0) {
        interruptRespondSeconds -= secondsElapsed;
        if (interruptRespondSeconds <= 0) RespondToInterrupt();
    }

    if (Interrupted) {
        interruptSeconds -= secondsElapsed;
        if (interruptSeconds < 0) {
            if (interruptOn) {
                if (tvSoundInstance) tvSoundInstance->Resume();
                Play("On");
            } else {
                if (tvSoundInstance) tvSoundInstance->Pause();
                Play("Off");
            }
            interruptOn = !interruptOn;
            interruptSeconds = 0.25f + 0.5f * GameWorld::Random();
        }
    } else {
        // The interruption can end while the picture is cut, so sound and picture are brought back
        // here once.
        if (interruptOn) {
            if (tvSoundInstance) tvSoundInstance->Resume();
            Play("On");
            interruptOn = false;
        }
        cheerSeconds -= secondsElapsed;
        if (cheerSeconds <= 0) {
            if (Story::Has(StoryFlag::LeonArrived)) GameWorld::LeonCheer();
            PlaySound("FootballCheer");
            ResetCheer();
        }
    }

    if (tvSoundInstance) tvSoundInstance->SetVolume(Volume());
}

}  // namespace Brollo
