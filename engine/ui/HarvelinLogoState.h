#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIGameState.h"

namespace Jexora {

class Dock;
class JexBitArray;
class JexSoundInstance;
class LogoParticleSystem;
class ScriptedSequence;
class StaticParticle;

/// The first screen the player sees: the makers' word mark as a cloud of white pixels that
/// shakes as static, shatters into falling pieces and fades to black; then the follow state.
/// "Interrupt" skips it.
class HarvelinLogoState : public UIGameState {
public:
    static constexpr int logoWidth = 66;
    static constexpr int logoHeight = 22;
    static constexpr int LogoWordCount = 46;
    /// Bit k is bit k mod 32 of word k div 32; bit y x 66 + x is column x of row y, from the top.
    static const std::array<std::int32_t, LogoWordCount> logoBitData;

    /// scale: screen pixels per logo pixel.
    HarvelinLogoState(std::string followState, int scale);
    ~HarvelinLogoState() override;

    float CurrentOverlayAlpha() const { return currentOverlayAlpha; }
    void SetCurrentOverlayAlpha(float value) { currentOverlayAlpha = value; }
    void Fade(float fromAlpha, float toAlpha, float speed);
    void Fade(float toAlpha, float speed);

    void Start() override;
    void Update(float secondsElapsed) override;
    void Stop() override;
    void DrawImmediate() override;

    int XOffset() const { return xOffset; }
    int YOffset() const { return yOffset; }
    const std::shared_ptr<LogoParticleSystem>& ParticleSystem() const { return logoParticleSystem; }
    const std::shared_ptr<UIElement>& FadeOverlay() const { return fadeOverlay; }
    const std::shared_ptr<JexSoundInstance>& StaticSound() const { return staticSound; }
    const JexBitArray& LogoMask() const { return *logoMask; }

private:
    void SwitchToFollowState();
    void StopStaticSound();

    float currentOverlayAlpha = 0;
    std::shared_ptr<Dock> dock;
    std::shared_ptr<UIElement> fadeOverlay;
    float fadeSpeed = 0.6f;
    float desiredOverlayAlpha = 0;
    std::string followState;
    std::shared_ptr<ScriptedSequence> sequence;
    std::shared_ptr<LogoParticleSystem> logoParticleSystem;
    std::shared_ptr<StaticParticle> staticParticle;
    std::shared_ptr<JexSoundInstance> staticSound;
    std::unique_ptr<JexBitArray> logoMask;
    int scale = 1;
    int xOffset = 0;
    int yOffset = 0;
    bool switched = false;
};

}  // namespace Jexora
