#pragma once
// The application object's registries of sounds and music, and the background track with its
// fades. JexGame derives from this, so they are reached as JexGame's own.

namespace Jexora {

class JexSoundRegistry {
public:
    virtual ~JexSoundRegistry() = default;
};

}  // namespace Jexora
