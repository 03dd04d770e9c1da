/*
 * Manages reusable players, each driving at most one platform voice, where voice 0 means none.
 * GetInstance takes from the front of a shared queue and ReleaseInstance adds to its back.
 * Settings are stored in the instance, so they can be made before Play and also reach a running
 * voice.
 */
#include "engine/sound/SoundEffectInstance.h"

#include <deque>

#include "platform/Platform.h"

namespace Jexora {

namespace {

std::deque<std::shared_ptr<SoundEffectInstance>>& Pool() {
    static std::deque<std::shared_ptr<SoundEffectInstance>> pool;
    return pool;
}

Platform::IAudio& Audio() { return Platform::Current().Audio(); }

}  // namespace

// Clears what the last user set, so a reused player does not start looped or quiet. The clip is
// left as it was, and the taker must set it.
void SoundEffectInstance::Initialize() {
    inPool = false;
    if (!valid) return;
    volume = 1;
    pitch = 1;
    pan = 0;
    looped = false;
}

std::shared_ptr<SoundEffectInstance> SoundEffectInstance::GetInstance() {
    auto& pool = Pool();
    while (!pool.empty()) {
        std::shared_ptr<SoundEffectInstance> instance = std::move(pool.front());
        pool.pop_front();
        // An invalidated instance has already left the queue here, so skipping it drops it for
        // good.
        if (!instance->IsValid()) continue;
        instance->Initialize();
        return instance;
    }
    auto instance = std::make_shared<SoundEffectInstance>();
    instance->Initialize();
    return instance;
}

void SoundEffectInstance::ReleaseInstance(const std::shared_ptr<SoundEffectInstance>& instance) {
    // An instance sits in the pool once at most, or two sounds would later share it.
    if (instance == nullptr || instance->inPool) return;
    instance->inPool = true;
    Pool().push_back(instance);
}

std::size_t SoundEffectInstance::PooledCount() { return Pool().size(); }

void SoundEffectInstance::ClearPool() {
    // Instances may still be held elsewhere; with the flag left set, ReleaseInstance would refuse
    // them from then on.
    for (auto& instance : Pool()) instance->inPool = false;
    Pool().clear();
}

void SoundEffectInstance::Invalidate() {
    if (voice != 0) Audio().Stop(voice);
    voice = 0;
    valid = false;
}

bool SoundEffectInstance::IsPlaying() const { return voice != 0 && Audio().IsPlaying(voice); }

void SoundEffectInstance::Play() {
    if (!valid) return;
    Platform::IAudio& audio = Audio();
    // The old voice is stopped first, since its id is about to be overwritten and nothing here
    // could stop it later.
    if (voice != 0) audio.Stop(voice);
    voice = clip != 0 ? audio.Play(clip, volume, pitch, pan, looped) : 0;
}

void SoundEffectInstance::Pause() {
    if (voice != 0) Audio().Pause(voice);
}

void SoundEffectInstance::Resume() {
    if (voice != 0) Audio().Resume(voice);
}

void SoundEffectInstance::Stop() {
    if (voice != 0) Audio().Stop(voice);
    voice = 0;
    // shared_from_this needs a shared_ptr owner, which GetInstance provides.
    if (!inPool) ReleaseInstance(shared_from_this());
}

void SoundEffectInstance::SetVolume(float value) {
    volume = value;
    if (voice != 0) Audio().SetVolume(voice, value);
}

void SoundEffectInstance::SetPitch(float value) {
    pitch = value;
    if (voice != 0) Audio().SetPitch(voice, value);
}

void SoundEffectInstance::SetPan(float value) {
    pan = value;
    if (voice != 0) Audio().SetPan(voice, value);
}

void SoundEffectInstance::SetIsLooped(bool value) {
    looped = value;
    if (voice != 0) Audio().SetLoop(voice, value);
}

}  // namespace Jexora
