#pragma once
#include <memory>
#include <string>

#include "engine/math/Vector3.h"

namespace Jexora {

class SoundEffect;
class JexSoundInstance;

/// A named sound effect or music track of the application object's registries.
class JexSound {
public:
    JexSound(std::string name, std::shared_ptr<Jexora::SoundEffect> soundEffect);

    std::string Name;
    /// Null when the clip was not found; playing then plays nothing.
    std::shared_ptr<Jexora::SoundEffect> SoundEffect;

    bool IsReadyToPlay() const;
    void Play();
    void Play(float volume);
    void Play(float volume, float pitch, float pan);
    /// The position is not used.
    void Play(float volume, float pitch, JexMath::Vector3 position);
    std::shared_ptr<JexSoundInstance> CreateInstance();
};

}  // namespace Jexora
