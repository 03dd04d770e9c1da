/*
 * Keeps sound timing as plain numbers: a clip is stored as its length in seconds and a voice as a
 * position that only Advance moves. Voices name their clip by id, and unloading a clip removes its
 * voices with it. Ids start at 1, so a 0 from Play means the clip was unknown. Setters ignore a
 * voice that has ended.
 */
#include "platform/common/TimedAudio.h"

#include <algorithm>
#include <cmath>

namespace Platform {

ClipId TimedAudio::LoadClip(const PcmClip& pcm) {
    ClipId id = nextClip++;
    // The floor of 1 avoids dividing by a zero rate. 44100 frames at 22050 give 2 seconds.
    clipSeconds[id] = static_cast<double>(pcm.Frames()) / std::max(pcm.SampleRate, 1);
    return id;
}

void TimedAudio::UnloadClip(ClipId clip) {
    if (clipSeconds.erase(clip) == 0) return;
    // Advance looks up each voice's clip length, so no voice may outlive its clip.
    std::erase_if(voices, [&](const auto& v) { return v.second.Clip == clip; });
}

float TimedAudio::ClipSeconds(ClipId clip) const {
    auto it = clipSeconds.find(clip);
    return it == clipSeconds.end() ? 0.0f : static_cast<float>(it->second);
}

VoiceId TimedAudio::Play(ClipId clip, float volume, float pitch, float pan, bool loop) {
    if (clipSeconds.count(clip) == 0) return 0;
    VoiceId id = nextVoice++;
    Voice v;
    v.Clip = clip;
    v.Volume = volume, v.Pitch = pitch, v.Pan = pan, v.Loop = loop;
    voices.emplace_back(id, v);
    return id;
}

TimedAudio::Voice* TimedAudio::Find(VoiceId voice) {
    for (auto& [id, v] : voices) {
        if (id == voice) return &v;
    }
    return nullptr;
}

const TimedAudio::Voice* TimedAudio::FindVoice(VoiceId voice) const {
    return const_cast<TimedAudio*>(this)->Find(voice);
}

void TimedAudio::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->Volume = volume;
}
void TimedAudio::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->Pitch = pitch;
}
void TimedAudio::SetPan(VoiceId voice, float pan) {
    if (Voice* v = Find(voice)) v->Pan = pan;
}
void TimedAudio::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->Loop = loop;
}
void TimedAudio::Pause(VoiceId voice) {
    if (Voice* v = Find(voice)) v->Paused = true;
}
void TimedAudio::Resume(VoiceId voice) {
    if (Voice* v = Find(voice)) v->Paused = false;
}
void TimedAudio::Stop(VoiceId voice) {
    std::erase_if(voices, [&](const auto& v) { return v.first == voice; });
}

bool TimedAudio::IsPlaying(VoiceId voice) const {
    const Voice* v = FindVoice(voice);
    return v != nullptr && !v->Paused;
}

std::vector<VoiceId> TimedAudio::PlayingVoices() const {
    std::vector<VoiceId> ids;
    for (const auto& [id, v] : voices) {
        if (!v.Paused) ids.push_back(id);
    }
    return ids;
}

void TimedAudio::Advance(double seconds) {
    std::erase_if(voices, [&](auto& entry) {
        Voice& v = entry.second;
        if (v.Paused) return false;
        double length = clipSeconds[v.Clip];
        // A negative or non-finite pitch counts as standing still rather than moving backwards.
        double rate = std::isfinite(v.Pitch) ? std::max(0.0, static_cast<double>(v.Pitch)) : 0.0;
        v.Position += seconds * rate;
        if (v.Position < length) return false;
        // A looped clip of zero length ends like an unlooped one, since fmod needs a length to
        // wrap by.
        if (v.Loop && length > 0) {
            // Keeps the overshoot, so loops stay in time: position 2.5 in a 2 second clip
            // continues at 0.5.
            v.Position = std::fmod(v.Position, length);
            return false;
        }
        return true;
    });
}

}  // namespace Platform
