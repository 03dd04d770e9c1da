/*
 * Derives a character's left and right walk, step and stand sequences from one drawn walk. Each
 * left version is finished first and then mirrored.
 */
#include "game/characters/WalkSequences.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"

namespace Brollo {

void AddWalkAndStandSequences(Jexora::JexAnimation& animation, const std::string& imageLabel,
                              std::function<void()> onStep) {
    auto walk = animation.GetSequence("WalkLeft");
    // Two frames are required because frames 0 and 1 are read below for the steps.
    if (!walk || walk->FrameCount() < 2) throw Jexora::FormatError(imageLabel + " needs \"WalkLeft\" with two frames");
    walk->AnimationSpeed = 1;
    // Set before the mirror copy, which shares it.
    walk->FrameSwitchAction = std::move(onStep);
    animation.AddSequenceMirrorX("WalkRight", "WalkLeft");
    const int walk0 = walk->Frames->at(0);
    const int walk1 = walk->Frames->at(1);
    // The frames run backwards, so a step ends on the walk's first frame.
    animation.AddSequence("StepLeft", {walk1, walk0}, 4, false);
    animation.AddSequenceMirrorX("StepRight", "StepLeft");
    if (!animation.HasSequence("StandLeft")) {
        auto stand = animation.DuplicateSequence(*walk);
        stand->Name = "StandLeft";
        // The duplicate is still a walk: speed 0 holds it still, and clearing the action keeps a
        // standing character from calling onStep.
        stand->AnimationSpeed = 0;
        stand->FrameSwitchAction = nullptr;
        animation.AddSequence(stand);
    }
    animation.AddSequenceMirrorX("StandRight", "StandLeft");
}

}  // namespace Brollo
