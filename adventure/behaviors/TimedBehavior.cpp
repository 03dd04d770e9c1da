/*
 * Draws a random length and counts it down in Update, leaving it to derived behaviours to act when
 * it runs out.
 */
#include "adventure/behaviors/TimedBehavior.h"

#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"

namespace Questrel {

void TimedBehavior::StartTimer() {
    const float r = Jexora::JexGame::Random ? Jexora::JexGame::Random->Next() : 0.0f;
    // With a base of 10, a random part of 20 and a draw of 0.5, this gives 20 seconds; without a
    // random source it is the base alone.
    timeLengthSeconds = TimeLengthBase + r * TimeLengthRandom;
}

bool TimedBehavior::CheckTimer() const { return !DoTimer || timeLengthSeconds > 0; }

void TimedBehavior::Update(float seconds) {
    if (DoTimer) timeLengthSeconds -= seconds;
    ActorBehavior::Update(seconds);
}

}  // namespace Questrel
