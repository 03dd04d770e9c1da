/*
 * Sums frame times until they pass the window, then publishes both rates and starts afresh: five
 * frames of 0.06 s reach 0.3 and average 16.7.
 */
#include "engine/ui/FPSCounter.h"

namespace Jexora {

void FPSCounter::RegisterFrame(float secondsElapsed) {
    if (secondsElapsed > longestSoFar) longestSoFar = secondsElapsed;
    ++framesInWindow;
    secondsElapsedInWindow += secondsElapsed;
    if (secondsElapsedInWindow > windowSeconds) {
        averageFPS = static_cast<float>(framesInWindow) / secondsElapsedInWindow;
        longestFPS = longestSoFar > 0 ? 1 / longestSoFar : 0;
        framesInWindow = 0;
        secondsElapsedInWindow = 0;
        longestSoFar = 0;
    }
}

}  // namespace Jexora
