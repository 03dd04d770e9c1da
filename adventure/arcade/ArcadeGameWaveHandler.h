#pragma once
#include <memory>

#include "adventure/arcade/ArcadeGameWave.h"

namespace Questrel {

/// Runs an arcade game's waves one after another: starts each, resumes its routine once per
/// update and reports when it has ended.
class ArcadeGameWaveHandler {
public:
    virtual ~ArcadeGameWaveHandler() = default;

    std::shared_ptr<ArcadeGameWave> CurrentWave;
    int CurrentWaveNumber = 0;

    /// No wave, no routine, wave number 0.
    virtual void Initialize();
    /// The next wave; the derived handler supplies it (the base throws NotSupported).
    virtual std::shared_ptr<ArcadeGameWave> GetNextWave();
    virtual void StopWave();

    void StartWave();
    /// True while the wave goes on (also with no routine); false in the update in which it ended.
    bool Update(float secondsElapsed);
    bool IsRunning() const { return static_cast<bool>(routine); }

private:
    ArcadeGameWave::Routine routine;
};

}  // namespace Questrel
