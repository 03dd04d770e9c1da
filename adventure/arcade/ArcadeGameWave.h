#pragma once
#include <functional>

namespace Questrel {

/// One wave of an arcade game's play: a stepwise routine resumed once per update, with hooks at
/// its start, at each update and at its stop.
class ArcadeGameWave {
public:
    /// A resumable routine: each call is one step; false when it has ended.
    using Routine = std::function<bool()>;

    virtual ~ArcadeGameWave() = default;

    bool Abort = false;
    int WaveNumber = 0;

    /// Clears Abort.
    virtual void Start() { Abort = false; }
    virtual void Stop() {}
    virtual void Update(float secondsElapsed) {}
    /// A new routine of the wave's steps; the base one yields once, then ends.
    virtual Routine Run();
};

}  // namespace Questrel
