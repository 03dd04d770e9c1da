/*
 * Runs the steps by index: Start goes to step 0, Update drives the current step, NextStep moves
 * on, and an index past the end means finished. One update ends at most one step. Updating without
 * Start still runs the first step, but its start action is not called.
 */
#include "engine/core/ScriptedSequence.h"

#include "engine/core/Errors.h"
#include "engine/core/JexScene.h"

namespace Jexora {

const std::vector<SequenceStep>& ScriptedSequence::CheckedSteps() const {
    if (!Steps) throw InvalidOperation("ScriptedSequence: Steps has not been set");
    return *Steps;
}

bool ScriptedSequence::Finished() const { return static_cast<std::size_t>(currentStep) >= CheckedSteps().size(); }

void ScriptedSequence::Start() {
    if (CheckedSteps().empty()) throw InvalidOperation("ScriptedSequence::Start: the sequence has no steps");
    currentStep = 0;
    stepSeconds = 0;
    // Copied out of the list, so the function stays alive if running it replaces Steps.
    SequenceStep::StartActionFunction action = CheckedSteps().front().StartAction;
    if (action) action();
}

void ScriptedSequence::AddedToGame() {
    JexObject::AddedToGame();
    if (StartWhenAddedToScene) Start();
}

void ScriptedSequence::NextStep() {
    currentStep += 1;
    // Re-read: an action may have replaced the steps.
    const std::vector<SequenceStep>& steps = CheckedSteps();
    // Returning here leaves stepSeconds at the time spent in the last step.
    if (static_cast<std::size_t>(currentStep) >= steps.size()) return;
    stepSeconds = 0;
    SequenceStep::StartActionFunction action = steps[static_cast<std::size_t>(currentStep)].StartAction;
    if (action) action();
}

void ScriptedSequence::Update(float secondsElapsed) {
    // Holds a share until the method returns, so removal from the scene cannot destroy the object
    // in mid-update. It is null when no shared_ptr owns the object, and removal is then skipped.
    std::shared_ptr<JexObject> self = weak_from_this().lock();
    if (Finished()) {
        if (RemoveFromSceneOnFinish && self) {
            if (std::shared_ptr<JexScene> holder = Scene()) holder->RemoveObject(self);
        }
        return;
    }
    // A copy: the actions may replace the steps while they run.
    SequenceStep step = CheckedSteps()[static_cast<std::size_t>(currentStep)];
    if (step.UpdateAction) step.UpdateAction(secondsElapsed);
    stepSeconds += secondsElapsed;
    if (step.FinishCheck) {
        if (step.FinishCheck(*this)) {
            NextStep();
            return;
        }
        // With a positive length, a check that is not yet met falls through to the timer, so
        // whichever comes first ends the step.
        if (!(step.StepLengthSeconds > 0)) return;
    }
    // The comparison is strict and the excess is dropped: a 1 second step updated by 0.5 ends on
    // the third update, at 1.5, and the next step starts from 0.
    if (stepSeconds > step.StepLengthSeconds) NextStep();
}

}  // namespace Jexora
