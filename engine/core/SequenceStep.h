#pragma once
#include <functional>

namespace Jexora {

class ScriptedSequence;

/// One step of a scripted sequence: an action when it begins, a length, an optional check that
/// ends it early (or alone, when the length is not positive) and an action for every update.
class SequenceStep {
public:
    using StartActionFunction = std::function<void()>;
    using FinishCheckFunction = std::function<bool(ScriptedSequence& sequence)>;
    using UpdateActionFunction = std::function<void(float secondsElapsed)>;

    SequenceStep() = default;
    SequenceStep(StartActionFunction startAction, float stepLengthSeconds, FinishCheckFunction finishCheck = nullptr,
                 UpdateActionFunction updateAction = nullptr)
        : StartAction(std::move(startAction)),
          StepLengthSeconds(stepLengthSeconds),
          FinishCheck(std::move(finishCheck)),
          UpdateAction(std::move(updateAction)) {}

    StartActionFunction StartAction;
    float StepLengthSeconds = 0;
    FinishCheckFunction FinishCheck;
    UpdateActionFunction UpdateAction;
};

}  // namespace Jexora
