/*
 * Plays clips through OpenAL, either on the default device or on a loopback device whose mix
 * Render hands back as samples. Clips own buffers, and each voice borrows a source from a pool
 * that grows up to MaxSources. A source goes back to the pool through Release, called by Stop, by
 * UnloadClip and by Update for voices that have ended. Play runs Update first, so finished voices
 * make room for new ones.
 */
#include "platform/desktop/DesktopAudio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Platform {

// RenderSamples stays null on an ordinary device, which is how Render tells the two kinds apart.
struct DesktopAudio::Device {
    ALCdevice* Handle = nullptr;
    ALCcontext* Context = nullptr;
    LPALCRENDERSAMPLESSOFT RenderSamples = nullptr;
};

namespace {

constexpr float Pi = 3.14159265358979f;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

DesktopAudio::DesktopAudio(bool loopback, int loopbackRate, std::function<void(std::string_view)> log)
    : device(std::make_unique<Device>()), log(std::move(log)) {
    // Room for the whole pool in either kind of clip.
    ALCint attributes[16] = {ALC_MONO_SOURCES, MaxSources, ALC_STEREO_SOURCES, MaxSources, 0};
    if (loopback) {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) throw std::runtime_error("no OpenAL loopback device");
        auto open =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        device->RenderSamples =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (open == nullptr || device->RenderSamples == nullptr) throw std::runtime_error("no OpenAL loopback device");
        device->Handle = open(nullptr);
        // Stereo floats match the two values per frame that Render allocates.
        ALCint more[] = {ALC_FORMAT_CHANNELS_SOFT,
                         ALC_STEREO_SOFT,
                         ALC_FORMAT_TYPE_SOFT,
                         ALC_FLOAT_SOFT,
                         ALC_FREQUENCY,
                         loopbackRate,
                         ALC_HRTF_SOFT,
                         ALC_FALSE};
        // Overwrites the terminating 0 at index 4. The eight values fill 4 to 11, and a new
        // terminator follows at 12.
        std::copy(std::begin(more), std::end(more), attributes + 4);
        attributes[4 + std::size(more)] = 0;
    } else {
        device->Handle = alcOpenDevice(nullptr);
    }
    if (device->Handle == nullptr) throw std::runtime_error("no audio device could be opened");
    device->Context = alcCreateContext(device->Handle, attributes);
    // The destructor does not run when a constructor throws, so the context and device are
    // released here by hand.
    if (device->Context == nullptr || !alcMakeContextCurrent(device->Context)) {
        if (device->Context != nullptr) alcDestroyContext(device->Context);
        alcCloseDevice(device->Handle);
        throw std::runtime_error("the audio device has no usable context");
    }
    // With no distance model a source's position affects only its direction, not its loudness.
    alDistanceModel(AL_NONE);
    // Extension queries need a current context, so this has to come after the context is made
    // current.
    stereoAngles = alIsExtensionPresent("AL_EXT_STEREO_ANGLES") == AL_TRUE;
}

// Sources go before buffers, as OpenAL refuses to delete a buffer still attached to a source. The
// context goes after both, because the deletions need it current.
DesktopAudio::~DesktopAudio() {
    for (auto& [id, v] : voices) alDeleteSources(1, &v.Source);
    for (unsigned source : freeSources) alDeleteSources(1, &source);
    for (auto& [id, c] : clips) alDeleteBuffers(1, &c.Buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device->Context);
    alcCloseDevice(device->Handle);
}

ClipId DesktopAudio::LoadClip(const PcmClip& pcm) {
    if ((pcm.Channels != 1 && pcm.Channels != 2) || pcm.SampleRate <= 0) return 0;
    Clip clip;
    clip.Channels = pcm.Channels;
    clip.Seconds = pcm.Seconds();
    // Clears any earlier error, so that the check below reports only on these calls.
    alGetError();
    alGenBuffers(1, &clip.Buffer);
    alBufferData(clip.Buffer, pcm.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.Samples.data(),
                 static_cast<ALsizei>(pcm.Samples.size() * sizeof(std::int16_t)), pcm.SampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &clip.Buffer);
        return 0;
    }
    ClipId id = nextClip++;
    clips[id] = clip;
    return id;
}

void DesktopAudio::UnloadClip(ClipId clip) {
    auto it = clips.find(clip);
    if (it == clips.end()) return;
    // Ids are collected first because Release erases from the list being walked. All voices must
    // let go of the buffer before it can be deleted.
    std::vector<VoiceId> using_;
    for (const auto& [id, v] : voices) {
        if (v.Clip == clip) using_.push_back(id);
    }
    for (VoiceId id : using_) Release(id);
    alDeleteBuffers(1, &it->second.Buffer);
    clips.erase(it);
}

float DesktopAudio::ClipSeconds(ClipId clip) const {
    auto it = clips.find(clip);
    return it == clips.end() ? 0.0f : it->second.Seconds;
}

DesktopAudio::Voice* DesktopAudio::Find(VoiceId voice) {
    for (auto& [id, v] : voices) {
        if (id == voice) return &v;
    }
    return nullptr;
}

const DesktopAudio::Voice* DesktopAudio::Find(VoiceId voice) const {
    return const_cast<DesktopAudio*>(this)->Find(voice);
}

void DesktopAudio::ApplyPan(const Voice& voice, float pan) {
    pan = std::clamp(Finite(pan, 0), -1.0f, 1.0f);
    if (!voice.Stereo) {
        // A mono voice sits on a half circle in front of the listener: -1 hard left, 1 hard right.
        const float angle = pan * Pi / 2;
        alSourcei(voice.Source, AL_SOURCE_RELATIVE, AL_TRUE);
        // The position is always at distance 1. A pan of 0.5 is 45 degrees, or about (0.71, 0,
        // -0.71), and 0 is straight ahead.
        alSource3f(voice.Source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    } else if (stereoAngles) {
        // A stereo voice's two channels move together toward one side, as a balance control.
        const float side = pan >= 0 ? -Pi / 2 : Pi / 2;
        const float t = std::fabs(pan);
        // Angles are in radians, positive to the left, and rest at 30 and -30 degrees. A pan of
        // 0.5 turns them to -30 and -60, and a pan of 1 puts both at -90. Without the extension,
        // pan has no effect on stereo voices.
        ALfloat angles[2] = {Pi / 6 + (side - Pi / 6) * t, -Pi / 6 + (side + Pi / 6) * t};
        alSourcefv(voice.Source, AL_STEREO_ANGLES, angles);
    }
}

VoiceId DesktopAudio::Play(ClipId clip, float volume, float pitch, float pan, bool loop) {
    auto it = clips.find(clip);
    if (it == clips.end()) return 0;
    Update();
    Voice v;
    v.Clip = clip;
    v.Stereo = it->second.Channels == 2;
    v.Source = TakeSource();
    if (v.Source == 0) {
        // Logged once, so that a busy scene does not flood the log.
        if (!toldBusy && log)
            log("** All " + std::to_string(MaxSources) + " sound voices are busy; sounds are dropped until one ends");
        toldBusy = true;
        return 0;
    }
    // A pooled source still carries its last voice's settings, so gain, pitch and looping are all
    // set again before playing.
    alSourcei(v.Source, AL_BUFFER, static_cast<ALint>(it->second.Buffer));
    alSourcef(v.Source, AL_GAIN, std::max(0.0f, Finite(volume, 0)));
    // OpenAL requires a pitch above zero, hence the small floor; a non-finite pitch falls back to
    // normal speed, whereas a non-finite volume falls back to silence.
    alSourcef(v.Source, AL_PITCH, std::max(0.001f, Finite(pitch, 1)));
    alSourcei(v.Source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    ApplyPan(v, pan);
    alSourcePlay(v.Source);
    VoiceId id = nextVoice++;
    voices.emplace_back(id, v);
    return id;
}

void DesktopAudio::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) alSourcef(v->Source, AL_GAIN, std::max(0.0f, Finite(volume, 0)));
}

void DesktopAudio::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) alSourcef(v->Source, AL_PITCH, std::max(0.001f, Finite(pitch, 1)));
}

void DesktopAudio::SetPan(VoiceId voice, float pan) {
    if (Voice* v = Find(voice)) ApplyPan(*v, pan);
}

void DesktopAudio::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) alSourcei(v->Source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void DesktopAudio::Pause(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        alSourcePause(v->Source);
        v->Paused = true;
    }
}

void DesktopAudio::Resume(VoiceId voice) {
    // Only a paused voice is resumed, because playing a source that is already playing restarts it
    // from the beginning.
    if (Voice* v = Find(voice); v != nullptr && v->Paused) {
        alSourcePlay(v->Source);
        v->Paused = false;
    }
}

// Returns 0 when no source can be had. sourceCount counts sources created and does not drop on
// release, since those wait in freeSources for reuse.
unsigned DesktopAudio::TakeSource() {
    if (!freeSources.empty()) {
        const unsigned source = freeSources.back();
        freeSources.pop_back();
        return source;
    }
    if (sourceCount >= MaxSources) return 0;
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) return 0;
    ++sourceCount;
    return source;
}

void DesktopAudio::Release(VoiceId voice) {
    auto it = std::find_if(voices.begin(), voices.end(), [&](const auto& v) { return v.first == voice; });
    if (it == voices.end()) return;
    const unsigned source = it->second.Source;
    // Stopping comes first because OpenAL rejects a change of buffer on a playing or paused
    // source.
    alSourceStop(source);
    // Detached from its clip, so that the clip can be unloaded while the source waits in the pool.
    alSourcei(source, AL_BUFFER, 0);
    alSourceRewind(source);
    freeSources.push_back(source);
    voices.erase(it);
}

void DesktopAudio::Stop(VoiceId voice) { Release(voice); }

bool DesktopAudio::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (v == nullptr || v->Paused) return false;
    // Asks OpenAL for the state, so a voice that has run out reports false even before Update
    // removes it.
    ALint state = AL_STOPPED;
    alGetSourcei(v->Source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void DesktopAudio::SetMasterVolume(float volume) {
    master = std::max(0.0f, Finite(volume, 0));
    alListenerf(AL_GAIN, master);
}

// Releases voices whose sources have run out. Their ids are invalid afterwards, and later calls
// with them do nothing.
void DesktopAudio::Update() {
    std::vector<VoiceId> ended;
    for (const auto& [id, v] : voices) {
        ALint state = AL_STOPPED;
        alGetSourcei(v.Source, AL_SOURCE_STATE, &state);
        if (!v.Paused && state == AL_STOPPED) ended.push_back(id);
    }
    for (VoiceId id : ended) Release(id);
}

std::vector<float> DesktopAudio::Render(int frames) {
    if (device->RenderSamples == nullptr) throw std::logic_error("Render needs the loopback device");
    // Interleaved left and right samples, so 100 frames make 200 floats; a zero or negative count
    // gives an empty result.
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    if (frames > 0) device->RenderSamples(device->Handle, out.data(), frames);
    return out;
}

}  // namespace Platform
