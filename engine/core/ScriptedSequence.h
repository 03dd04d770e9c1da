#pragma once
#include <optional>
#include <vector>

#include "engine/core/JexObject.h"
#include "engine/core/SequenceStep.h"

namespace Jexora {

/// A scene object that runs its steps one after another: cut-scenes, intros, timed effects.
class ScriptedSequence : public JexObject {
public:
    /// Must be set before the sequence is updated; an empty list counts as finished.
    std::optional<std::vector<SequenceStep>> Steps;
    bool StartWhenAddedToScene = false;
    bool RemoveFromSceneOnFinish = false;

    /// Seconds spent in the current step.
    float StepSeconds() const { return stepSeconds; }
    bool Finished() const;

    /// Goes to the first step and runs its start action. Throws without steps.
    virtual void Start();
    void AddedToGame() override;
    void Update(float secondsElapsed) override;

private:
    const std::vector<SequenceStep>& CheckedSteps() const;
    void NextStep();

    float stepSeconds = 0;
    int currentStep = 0;
};

}  // namespace Jexora
