#pragma once

namespace Jexora {

/// Measures the average frame rate and that of the longest frame over a short window.
class FPSCounter {
public:
    float WindowSeconds() const { return windowSeconds; }
    void SetWindowSeconds(float value) { windowSeconds = value; }
    float AverageFPS() const { return averageFPS; }
    float LongestFPS() const { return longestFPS; }

    /// Once per frame with that frame's length.
    void RegisterFrame(float secondsElapsed);

private:
    float windowSeconds = 0.25f;
    float averageFPS = 0;
    float longestFPS = 0;
    int framesInWindow = 0;
    float secondsElapsedInWindow = 0;
    float longestSoFar = 0;
};

}  // namespace Jexora
