/*
 * Keeps sounds and music tracks by name and runs the single background track. Loading goes through
 * the game's host, plays go to JexSound, and StartSound returns a handle that is already playing.
 * PlayBackgroundMusic records the wanted track and its fades; UpdateBackgroundMusic must then be
 * called regularly to carry them out, first the fade-out, then FadeMusicIn for the next track.
 * Those methods share musicToPlay, musicSeconds and musicFade, and the volume given to the track
 * is musicFade times musicVolume.
 */
#include "engine/sound/JexSoundRegistry.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexUtil.h"
#include "engine/host/EngineHost.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/JexSoundInstance.h"
#include "engine/sound/SoundEffect.h"

namespace Jexora {

namespace {

// The kind only words the error, as in: no music track named "Theme".
std::shared_ptr<JexSound> Find(const std::unordered_map<std::string, std::shared_ptr<JexSound>>& registry,
                               const std::string& name, const char* kind) {
    const auto found = registry.find(name);
    if (found == registry.end()) throw LookupError(std::string("no ") + kind + " named \"" + name + "\"");
    return found->second;
}

}  // namespace

void JexSoundRegistry::ContentItemLoaded() {
    // The cast gives null when this object is not a JexGame, and then nothing happens. The Add
    // methods call this before they load or store their item.
    if (auto* game = dynamic_cast<JexGame*>(this)) game->UpdateLoading();
}

std::shared_ptr<JexSound> JexSoundRegistry::LoadSoundThroughHost(const std::string& name,
                                                                 const std::string& path) const {
    const auto* game = dynamic_cast<const JexGame*>(this);
    if (game != nullptr && game->GameHost() != nullptr) return game->GameHost()->LoadSound(name, path);
    // Clip 0 makes the sound not ready to play, yet it can be registered, looked up and played in
    // silence.
    return std::make_shared<JexSound>(name, std::make_shared<SoundEffect>(0));
}

std::shared_ptr<JexSound> JexSoundRegistry::AddSound(const std::string& soundName) {
    // The name doubles as the file's path below DefaultSoundPath.
    return AddSound(soundName, JexUtil::JoinPath(DefaultSoundPath, soundName));
}

std::shared_ptr<JexSound> JexSoundRegistry::AddSound(const std::string& soundName, const std::string& soundPath) {
    ContentItemLoaded();
    std::shared_ptr<JexSound> sound = LoadSoundThroughHost(soundName, soundPath);
    // A name already in use is pointed at the new sound. The earlier one is not destroyed here,
    // since others may still hold it.
    sounds[soundName] = sound;
    return sound;
}

std::shared_ptr<JexSound> JexSoundRegistry::DuplicateSound(const std::string& newSoundName,
                                                           const std::string& existingSoundName) {
    // An unknown name throws here, before the registry changes.
    std::shared_ptr<JexSound> sound = GetSound(existingSoundName);
    sounds[newSoundName] = sound;
    return sound;
}

std::shared_ptr<JexSound> JexSoundRegistry::GetSound(const std::string& soundName) const {
    return Find(sounds, soundName, "sound");
}

void JexSoundRegistry::FreeAllSounds() {
    // One sound may stand under several names or in both maps. Destroy sets the clip to 0, so
    // meeting the same effect again does nothing.
    for (const auto& [name, sound] : sounds)
        if (sound->SoundEffect != nullptr) sound->SoundEffect->Destroy();
    for (const auto& [name, track] : music)
        if (track->SoundEffect != nullptr) track->SoundEffect->Destroy();
    sounds.clear();
}

void JexSoundRegistry::PlaySound(const std::string& soundName) {
    const auto found = sounds.find(soundName);
    if (found != sounds.end()) found->second->Play();
}

void JexSoundRegistry::PlaySound(const std::string& soundName, float volume) { PlaySound(soundName, volume, 1, 0); }

void JexSoundRegistry::PlaySound(const std::string& soundName, float volume, float pitch, float pan) {
    // Written as a negation so that NaN is turned away along with zero and negative volumes.
    if (!(volume > 0)) return;
    const auto found = sounds.find(soundName);
    if (found != sounds.end()) found->second->Play(volume, pitch, pan);
}

void JexSoundRegistry::PlaySound(const std::string& soundName, JexMath::Vector3 position) {
    PlaySound(soundName, position, 1, 1);
}

void JexSoundRegistry::PlaySound(const std::string& soundName, JexMath::Vector3 position, float volume, float pitch) {
    if (!(volume > 0)) return;
    const auto found = sounds.find(soundName);
    if (found != sounds.end()) found->second->Play(volume, pitch, position);
}

std::shared_ptr<JexSoundInstance> JexSoundRegistry::StartSound(const std::string& soundName, bool loop) {
    // GetSound throws for an unknown name, so a handle is returned only for a registered sound.
    return StartSound(GetSound(soundName), loop, 1, 1, 0);
}

std::shared_ptr<JexSoundInstance> JexSoundRegistry::StartSound(const std::string& soundName, bool loop, float volume) {
    return StartSound(GetSound(soundName), loop, volume, 1, 0);
}

std::shared_ptr<JexSoundInstance> JexSoundRegistry::StartSound(const std::string& soundName, bool loop, float volume,
                                                               float pitch, float pan) {
    return StartSound(GetSound(soundName), loop, volume, pitch, pan);
}

std::shared_ptr<JexSoundInstance> JexSoundRegistry::StartSound(const std::string& soundName, JexMath::Vector3 position,
                                                               bool loop) {
    // The position is not passed on; the sound starts with pan 0.
    return StartSound(GetSound(soundName), loop, 1, 1, 0);
}

std::shared_ptr<JexSoundInstance> JexSoundRegistry::StartSound(const std::shared_ptr<JexSound>& sound, bool loop,
                                                               float volume, float pitch, float pan) {
    if (sound == nullptr) throw ArgumentError("StartSound needs a sound");
    // This instance is not entered in SoundEffect's active list, so it is not reclaimed when the
    // sound ends. It goes back to the pool through Stop on the handle.
    std::shared_ptr<JexSoundInstance> instance = sound->CreateInstance();
    // Volume, pitch and pan are stored before Play, so the voice starts with them instead of
    // changing just after it is first heard.
    instance->SetVolume(volume);
    instance->SetPitch(pitch);
    instance->SetPan(pan);
    instance->Play(loop);
    return instance;
}

std::shared_ptr<JexSound> JexSoundRegistry::AddMusic(const std::string& musicName) {
    return AddMusic(musicName, JexUtil::JoinPath(DefaultMusicPath, musicName));
}

std::shared_ptr<JexSound> JexSoundRegistry::AddMusic(const std::string& musicName, const std::string& musicPath) {
    ContentItemLoaded();
    std::shared_ptr<JexSound> track = LoadSoundThroughHost(musicName, musicPath);
    music[musicName] = track;
    return track;
}

std::shared_ptr<JexSound> JexSoundRegistry::AddMusic(const std::string& musicName, std::shared_ptr<JexSound> sound) {
    ContentItemLoaded();
    // The track shares the given JexSound, so no second clip is loaded.
    music[musicName] = sound;
    return sound;
}

std::shared_ptr<JexSound> JexSoundRegistry::GetMusic(const std::string& musicName) const {
    return Find(music, musicName, "music track");
}

bool JexSoundRegistry::PlayBackgroundMusic(std::optional<std::string> musicName) {
    return PlayBackgroundMusic(std::move(musicName), 0, 0);
}

bool JexSoundRegistry::PlayBackgroundMusic(std::optional<std::string> musicName, float fadeOutSeconds,
                                           float fadeInSeconds) {
    // Disabled music refuses a new request but leaves a track that is already playing alone.
    if (!musicEnabled) return false;
    // Asking again for the wanted track neither restarts it nor changes its fades. This also holds
    // while an earlier track is still fading out towards it.
    if (backgroundMusic != nullptr && musicName == musicToPlay) return true;
    // A fade of 0 or less (or not a number) is no fade: the per-frame step only ever runs a fade
    // that is longer than 0, so a shorter one kept here would never end.
    musicFadeOutSeconds = fadeOutSeconds > 0 ? fadeOutSeconds : 0;
    musicFadeInSeconds = fadeInSeconds > 0 ? fadeInSeconds : 0;
    musicToPlay = std::move(musicName);
    if (backgroundMusic != nullptr) {
        if (musicFadeOutSeconds > 0) {
            // The old track plays on for now. UpdateBackgroundMusic counts from 0, stops it when
            // the time is up and then starts the track named in musicToPlay.
            musicSeconds = 0;
            return true;
        }
        // The member is emptied before Stop, so the registry no longer counts the old track as
        // playing.
        std::shared_ptr<JexSoundInstance> old = std::move(backgroundMusic);
        backgroundMusic = nullptr;
        old->Stop();
    }
    FadeMusicIn();
    return true;
}

// Starts the track in musicToPlay, at once or with a fade-in. An absent or empty name leaves
// silence.
void JexSoundRegistry::FadeMusicIn() {
    if (!musicToPlay || musicToPlay->empty()) return;
    musicSeconds = 0;
    // A fade-out asked for while silent belongs to no track; the new one must not be faded out.
    musicFadeOutSeconds = 0;
    // An unregistered name throws here, before backgroundMusic is set.
    std::shared_ptr<JexSound> track = GetMusic(*musicToPlay);
    std::shared_ptr<JexSoundInstance> instance = track->CreateInstance();
    if (musicFadeInSeconds > 0) {
        musicFade = 0;
        // The volume is set before Play so that a track with a fade-in begins silent.
        instance->SetVolume(0);
    } else {
        musicFade = 1;
        instance->SetVolume(musicVolume);
    }
    backgroundMusic = instance;
    instance->Play(true);
}

void JexSoundRegistry::StopBackgroundMusic(bool clearMusicToPlay) {
    if (backgroundMusic == nullptr) return;
    std::shared_ptr<JexSoundInstance> old = std::move(backgroundMusic);
    backgroundMusic = nullptr;
    old->Stop();
    // When the name is kept, a later FadeMusicIn can start the same track again from its
    // beginning.
    if (clearMusicToPlay) musicToPlay.reset();
}

void JexSoundRegistry::UpdateBackgroundMusic(float secondsElapsed) {
    if (backgroundMusic == nullptr) return;
    // The fade-out comes first when both times are set. The fade-in time stays stored for the next
    // track, and FadeMusicIn resets the shared clock between the two.
    if (musicFadeOutSeconds > 0) {
        musicSeconds += secondsElapsed;
        if (musicSeconds > musicFadeOutSeconds) {
            musicFadeOutSeconds = 0;
            std::shared_ptr<JexSoundInstance> old = std::move(backgroundMusic);
            backgroundMusic = nullptr;
            old->Stop();
            // The track asked for follows the fade-out even without a fade-in; no name means silence.
            FadeMusicIn();
        } else {
            // With a fade-out of 2 seconds and a volume of 0.7, after 0.5 seconds the fade is 1 -
            // 0.25 = 0.75 and the track gets 0.525.
            musicFade = 1 - musicSeconds / musicFadeOutSeconds;
            backgroundMusic->SetVolume(musicFade * musicVolume);
        }
    } else if (musicFadeInSeconds > 0) {
        musicSeconds += secondsElapsed;
        if (musicSeconds > musicFadeInSeconds) {
            backgroundMusic->SetVolume(musicVolume);
            musicFade = 1;
            // Zero marks the fade as finished, so later calls leave the volume alone.
            musicFadeInSeconds = 0;
        } else {
            // With a fade-in of 4 seconds and a volume of 0.7, after 1 second the fade is 0.25 and
            // the track gets 0.175.
            musicFade = musicSeconds / musicFadeInSeconds;
            backgroundMusic->SetVolume(musicFade * musicVolume);
        }
    }
}

void JexSoundRegistry::SetMusicVolume(float volume) {
    musicVolume = volume;
    // Scaling by the fade keeps a running fade in step: halfway through, a new volume of 0.4 gives
    // the track 0.2.
    if (backgroundMusic != nullptr) backgroundMusic->SetVolume(musicFade * volume);
}

// Gives the current track its stored volume again without changing the setting or the fade.
void JexSoundRegistry::UpdateBackgroundMusicVolume() {
    if (backgroundMusic != nullptr) backgroundMusic->SetVolume(musicFade * musicVolume);
}

}  // namespace Jexora
