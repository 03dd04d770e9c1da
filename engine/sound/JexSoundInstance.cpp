/*
 * Passes calls on to one SoundEffectInstance until Stop gives it up. From then on the pointer is
 * null, and each call is ignored or answers that nothing plays.
 */
#include "engine/sound/JexSoundInstance.h"

#include "engine/sound/SoundEffectInstance.h"

namespace Jexora {

JexSoundInstance::JexSoundInstance(std::shared_ptr<SoundEffectInstance> instance) : instance(std::move(instance)) {}

bool JexSoundInstance::IsPlaying() const { return instance != nullptr && instance->IsPlaying(); }

void JexSoundInstance::Play(bool loop) {
    if (instance == nullptr) return;
    // Looping is set first because the instance passes it to the voice as that starts.
    instance->SetIsLooped(loop);
    instance->Play();
}

void JexSoundInstance::Stop() {
    if (instance == nullptr) return;
    // The local pointer keeps the instance alive through its own Stop, while the handle is already
    // empty and cannot touch a player that the pool may give to another sound.
    std::shared_ptr<SoundEffectInstance> stopped = std::move(instance);
    instance = nullptr;
    stopped->Stop();
}

void JexSoundInstance::Pause() {
    if (instance != nullptr) instance->Pause();
}

void JexSoundInstance::Resume() {
    if (instance != nullptr) instance->Resume();
}

void JexSoundInstance::SetVolume(float volume) {
    if (instance != nullptr) instance->SetVolume(volume);
}

void JexSoundInstance::SetPitch(float pitch) {
    if (instance != nullptr) instance->SetPitch(pitch);
}

void JexSoundInstance::SetPan(float pan) {
    if (instance != nullptr) instance->SetPan(pan);
}

}  // namespace Jexora
