#pragma once
#include <functional>
#include <memory>

#include "engine/core/JexObject.h"

namespace Questrel {
class MovingActor;
}

namespace Brollo {

/// A scripted walk whose end action runs once, when the actor arrives or when its walk is stopped
/// short (a wall, a walk limit, a door closing in its way), so that a frozen walker never waits for
/// good. It lives in the scene until then.
class ScriptedWalk : public Jexora::JexObject {
public:
    /// Starts the actor walking to x and adds the watcher to the in-game scene.
    static void Start(Questrel::MovingActor& actor, float x, std::function<void()> endAction);

    ScriptedWalk(Questrel::MovingActor& actor, std::function<void()> endAction);
    void Update(float secondsElapsed) override;
    bool Done() const { return done; }

private:
    void Finish();

    Questrel::MovingActor& actor;
    std::function<void()> endAction;
    bool done = false;
};

}  // namespace Brollo
