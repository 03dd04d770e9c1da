/*
 * Watches an actor's walk both through the arrival callback given to GoToX and by checking on each
 * update whether the actor still moves, so that whichever notices the end first runs the end
 * action.
 */
#include "game/story/ScriptedWalk.h"

#include "adventure/actors/MovingActor.h"
#include "engine/core/JexPixelScene.h"
#include "game/story/InGame.h"

namespace Brollo {

ScriptedWalk::ScriptedWalk(Questrel::MovingActor& actor, std::function<void()> endAction)
    : actor(actor), endAction(std::move(endAction)) {}

void ScriptedWalk::Start(Questrel::MovingActor& actor, float x, std::function<void()> endAction) {
    auto walk = std::make_shared<ScriptedWalk>(actor, std::move(endAction));
    InGame* state = InGame::Instance();
    if (state && state->Scene) state->Scene->AddObject(walk);
    std::weak_ptr<ScriptedWalk> watch = walk;
    actor.GoToX(x, [watch] {
        if (auto held = watch.lock()) held->Finish();
    });
}

void ScriptedWalk::Update(float) {
    if (!done && !actor.Moving()) Finish();
}

void ScriptedWalk::Finish() {
    if (done) return;
    // Set before the action runs, so a second call from the callback or from Update, even one made
    // inside the action, returns at once.
    done = true;
    if (auto scene = Scene()) scene->RemoveObject(shared_from_this());
    std::function<void()> action = endAction;
    endAction = nullptr;
    if (action) action();
}

}  // namespace Brollo
