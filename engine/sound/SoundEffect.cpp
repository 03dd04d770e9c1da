/*
 * Plays a clip through pooled instances and tracks the fire-and-forget ones in a list shared by
 * all effects. Each request for an instance first returns finished ones to the pool, so no
 * separate update is needed.
 */
#include "engine/sound/SoundEffect.h"

#include <algorithm>

#include "engine/host/AppStore.h"
#include "engine/sound/SoundEffectInstance.h"
#include "platform/Platform.h"

namespace Jexora {

namespace {

struct ActiveLists {
    std::vector<std::shared_ptr<SoundEffectInstance>> active;
    std::vector<std::shared_ptr<SoundEffectInstance>> toDelete;
};

ActiveLists& Lists() {
    // Built on first use and shared by every SoundEffect.
    static ActiveLists lists;
    return lists;
}

}  // namespace

SoundEffect::SoundEffect(Platform::ClipId clip) : clip(clip) {}

void SoundEffect::Play(float volume, float pitch, float pan) {
    if (AppStore::StoreType == EAppStore::N3DS && volume < 0.1f) return;
    std::shared_ptr<SoundEffectInstance> instance = CreateInstance();
    // The list keeps the instance alive and lets a later sweep find it, as the caller gets no
    // handle.
    Lists().active.push_back(instance);
    instance->SetVolume(volume);
    instance->SetPitch(pitch);
    instance->SetPan(pan);
    instance->Play();
}

std::shared_ptr<SoundEffectInstance> SoundEffect::CreateInstance() {
    ReleaseUnusedInstances();
    std::shared_ptr<SoundEffectInstance> instance = SoundEffectInstance::GetInstance();
    instance->SetClip(clip);
    return instance;
}

void SoundEffect::Destroy() {
    // Clip 0 means nothing is loaded, which makes repeated calls harmless.
    if (clip == 0) return;
    Platform::Current().Audio().UnloadClip(clip);
    clip = 0;
}

void SoundEffect::ReleaseUnusedInstances() {
    ActiveLists& lists = Lists();
    // Finished instances are collected first and erased afterwards, because erasing inside this
    // loop would invalidate its iterators.
    for (const auto& instance : lists.active)
        if (!instance->IsValid() || !instance->IsPlaying()) lists.toDelete.push_back(instance);
    for (const auto& instance : lists.toDelete) {
        lists.active.erase(std::find(lists.active.begin(), lists.active.end(), instance));
        if (instance->IsValid()) SoundEffectInstance::ReleaseInstance(instance);
    }
    lists.toDelete.clear();
}

const std::vector<std::shared_ptr<SoundEffectInstance>>& SoundEffect::ActiveInstances() { return Lists().active; }

void SoundEffect::ReleaseAll() {
    ActiveLists& lists = Lists();
    // Invalidating also disables instances that are still referenced elsewhere: their Play then
    // returns at once.
    for (const auto& instance : lists.active) instance->Invalidate();
    lists.active.clear();
    lists.toDelete.clear();
    SoundEffectInstance::ClearPool();
}

}  // namespace Jexora
