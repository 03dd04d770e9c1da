/*
 * Connects a named sound to the SoundEffect that holds its clip. Fire-and-forget plays go straight
 * to the effect, while CreateInstance wraps a pooled player in a handle for the caller. With a
 * null effect, the Play overloads do nothing and the handle is a silent one.
 */
#include "engine/sound/JexSound.h"

#include "engine/sound/JexSoundInstance.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SoundEffectInstance.h"

namespace Jexora {

JexSound::JexSound(std::string name, std::shared_ptr<Jexora::SoundEffect> soundEffect)
    : Name(std::move(name)), SoundEffect(std::move(soundEffect)) {}

bool JexSound::IsReadyToPlay() const { return SoundEffect != nullptr && SoundEffect->IsReadyToPlay(); }

void JexSound::Play() {
    if (SoundEffect != nullptr) SoundEffect->Play();
}

void JexSound::Play(float volume) { Play(volume, 1, 0); }

void JexSound::Play(float volume, float pitch, float pan) {
    if (SoundEffect != nullptr) SoundEffect->Play(volume, pitch, pan);
}

void JexSound::Play(float volume, float pitch, JexMath::Vector3 position) { Play(volume, pitch, 0.0f); }

std::shared_ptr<JexSoundInstance> JexSound::CreateInstance() {
    if (SoundEffect != nullptr) return std::make_shared<JexSoundInstance>(SoundEffect->CreateInstance());
    // A sound whose clip was not found still hands out a handle; it plays nothing.
    std::shared_ptr<SoundEffectInstance> silent = SoundEffectInstance::GetInstance();
    // A pooled instance keeps the clip of its last sound, as Initialize does not reset it. With
    // clip 0, Play starts no voice.
    silent->SetClip(0);
    return std::make_shared<JexSoundInstance>(std::move(silent));
}

}  // namespace Jexora
