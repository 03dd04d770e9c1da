#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Vector3.h"

namespace Jexora {

class JexSound;
class JexSoundInstance;

/// The application object's registries of sounds and music, and the background track with its
/// fades. JexGame derives from this, so they are reached as JexGame's own.
class JexSoundRegistry {
public:
    virtual ~JexSoundRegistry() = default;

    std::string DefaultSoundPath = "Audio";
    std::string DefaultMusicPath = "Music";

    // Sounds. Unknown names: PlaySound ignores them, the others throw LookupError.
    std::shared_ptr<JexSound> AddSound(const std::string& soundName);
    std::shared_ptr<JexSound> AddSound(const std::string& soundName, const std::string& soundPath);
    /// Registers the very same sound under a second name; its Name stays the first.
    std::shared_ptr<JexSound> DuplicateSound(const std::string& newSoundName, const std::string& existingSoundName);
    std::shared_ptr<JexSound> GetSound(const std::string& soundName) const;
    bool HasSound(const std::string& soundName) const { return sounds.contains(soundName); }
    /// Destroys every clip; the sound registry empties, the music registry keeps its names.
    void FreeAllSounds();
    void PlaySound(const std::string& soundName);
    void PlaySound(const std::string& soundName, float volume);
    void PlaySound(const std::string& soundName, float volume, float pitch, float pan);
    void PlaySound(const std::string& soundName, JexMath::Vector3 position);
    void PlaySound(const std::string& soundName, JexMath::Vector3 position, float volume, float pitch);
    std::shared_ptr<JexSoundInstance> StartSound(const std::string& soundName, bool loop);
    std::shared_ptr<JexSoundInstance> StartSound(const std::string& soundName, bool loop, float volume);
    std::shared_ptr<JexSoundInstance> StartSound(const std::string& soundName, bool loop, float volume, float pitch,
                                                 float pan);
    std::shared_ptr<JexSoundInstance> StartSound(const std::string& soundName, JexMath::Vector3 position, bool loop);
    /// The caller owns the handle and stops it.
    std::shared_ptr<JexSoundInstance> StartSound(const std::shared_ptr<JexSound>& sound, bool loop, float volume,
                                                 float pitch, float pan);

    // Music: one background track at a time, with optional fades.
    std::shared_ptr<JexSound> AddMusic(const std::string& musicName);
    std::shared_ptr<JexSound> AddMusic(const std::string& musicName, const std::string& musicPath);
    std::shared_ptr<JexSound> AddMusic(const std::string& musicName, std::shared_ptr<JexSound> sound);
    std::shared_ptr<JexSound> GetMusic(const std::string& musicName) const;
    bool PlayBackgroundMusic(std::optional<std::string> musicName);
    /// False when music is disabled. An absent name fades the current track out into silence.
    bool PlayBackgroundMusic(std::optional<std::string> musicName, float fadeOutSeconds, float fadeInSeconds);
    void FadeMusicIn();
    void StopBackgroundMusic() { StopBackgroundMusic(true); }
    void StopBackgroundMusic(bool clearMusicToPlay);
    bool BackgroundMusicIsPlaying() const { return backgroundMusic != nullptr; }
    /// The per-frame fade, the last step of the application object's update; runs while paused too.
    void UpdateBackgroundMusic(float secondsElapsed);

    virtual float MusicVolume() const { return musicVolume; }
    virtual void SetMusicVolume(float volume);
    void UpdateBackgroundMusicVolume();
    bool MusicEnabled() const { return musicEnabled; }
    void SetMusicEnabled(bool enabled) { musicEnabled = enabled; }
    bool MusicOverrideEnabled() const { return musicOverrideEnabled; }
    void SetMusicOverrideEnabled(bool enabled) { musicOverrideEnabled = enabled; }

    const std::shared_ptr<JexSoundInstance>& BackgroundMusic() const { return backgroundMusic; }
    const std::optional<std::string>& MusicToPlay() const { return musicToPlay; }
    float MusicFade() const { return musicFade; }

protected:
    /// Lets the application object's loading indicator advance after each loaded item.
    void ContentItemLoaded();
    /// The host's LoadSound; a sound without a clip when there is no host.
    std::shared_ptr<JexSound> LoadSoundThroughHost(const std::string& name, const std::string& path) const;

    std::unordered_map<std::string, std::shared_ptr<JexSound>> sounds;
    std::unordered_map<std::string, std::shared_ptr<JexSound>> music;
    std::shared_ptr<JexSoundInstance> backgroundMusic;
    std::optional<std::string> musicToPlay;
    float musicFadeInSeconds = 0;
    float musicFadeOutSeconds = 0;
    float musicSeconds = 0;
    float musicVolume = 0.7f;
    float musicFade = 1;
    bool musicEnabled = true;
    bool musicOverrideEnabled = false;
};

}  // namespace Jexora
