#pragma once
#include <memory>
#include <string>

#include "engine/graphics/JexColor.h"
#include "engine/ui/UIGameState.h"

namespace Jexora {

class Dock;
class ImageElement;

/// A plain splash screen: one image fades in over a colour, stays, fades out, then the follow
/// state starts. "Continue" skips it.
class SimpleLogoGameState : public UIGameState {
public:
    SimpleLogoGameState(std::string followGameState, std::string imageName, float imageScale, JexColor backgroundColor,
                        JexColor fadeColor, float fadeInSecs, float displaySecs, float fadeOutSecs, float delaySecs);

    void Start() override;
    void Update(float secondsElapsed) override;
    void Stop() override;

    float Alpha() const { return alpha; }
    const std::shared_ptr<ImageElement>& LogoImage() const { return logoImage; }
    const std::shared_ptr<UIElement>& FadeOverlay() const { return fadeOverlay; }

private:
    std::shared_ptr<Dock> mainDock;
    std::shared_ptr<ImageElement> logoImage;
    /// The state loaded the image itself and releases it at its stop.
    bool doDispose = false;
    std::string imageName;
    float fadeInSecs = 0;
    float displaySecs = 0;
    float fadeOutSecs = 0;
    float delaySecs = 0;
    float secsSoFar = 0;
    bool fadingIn = false;
    bool fadingOut = false;
    JexColor backgroundColor;
    JexColor fadeColor;
    std::string followGameState;
    float alpha = 0;
    std::shared_ptr<UIElement> fadeOverlay;
};

}  // namespace Jexora
