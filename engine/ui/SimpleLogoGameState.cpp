#include "engine/ui/SimpleLogoGameState.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexUtil.h"
#include "engine/graphics/JexImage.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/Dock.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/TouchButton.h"

namespace Jexora {

SimpleLogoGameState::SimpleLogoGameState(std::string followGameState, std::string imageName, float imageScale,
                                         JexColor backgroundColor, JexColor fadeColor, float fadeInSecs,
                                         float displaySecs, float fadeOutSecs, float delaySecs)
    : imageName(std::move(imageName)),
      fadeInSecs(fadeInSecs),
      displaySecs(displaySecs),
      fadeOutSecs(fadeOutSecs),
      delaySecs(delaySecs),
      backgroundColor(backgroundColor),
      fadeColor(fadeColor),
      followGameState(std::move(followGameState)) {
    mainDock = std::make_shared<Dock>();
    SetElement(mainDock);
    auto skip = std::make_shared<TouchButton>("Continue");
    skip->HorizontalAlignment = EHorizontalAlignment::Stretch;
    skip->VerticalAlignment = EVerticalAlignment::Stretch;
    mainDock->Children().push_back(std::move(skip));
    logoImage = std::make_shared<ImageElement>();
    logoImage->HorizontalAlignment = EHorizontalAlignment::Center;
    logoImage->VerticalAlignment = EVerticalAlignment::Center;
    logoImage->Scale = imageScale;
    mainDock->Children().push_back(logoImage);
    fadeOverlay = std::make_shared<UIElement>();
    fadeOverlay->HorizontalAlignment = EHorizontalAlignment::Stretch;
    fadeOverlay->VerticalAlignment = EVerticalAlignment::Stretch;
    fadeOverlay->BackgroundColor = fadeColor;
    mainDock->Children().push_back(fadeOverlay);
}

void SimpleLogoGameState::Start() {
    UIGameState::Start();
    mainDock->BackgroundColor = backgroundColor;
    JexGame& game = JexGame::Require("SimpleLogoGameState");
    std::shared_ptr<JexImage> image = game.GetImage(imageName);
    if (!image) {
        image = game.AddImage(imageName);
        doDispose = true;
    }
    logoImage->SetImage(std::move(image));
    alpha = 0;
    secsSoFar = 0;
    fadingIn = true;
    fadingOut = false;
    fadeOverlay->SetAlpha(1);
}

void SimpleLogoGameState::Update(float secondsElapsed) {
    UIGameState::Update(secondsElapsed);
    std::shared_ptr<JexInputManager> input = JexGame::InputManager;
    if (input && input->WasClicked("Continue")) {
        JexGame::Require("SimpleLogoGameState").SetGameState(followGameState);
        return;
    }
    secsSoFar += secondsElapsed;
    if (fadingIn) {
        if (secsSoFar > fadeInSecs) {
            secsSoFar = 0;
            fadingIn = false;
        } else {
            alpha = fadeInSecs > 0 ? secsSoFar / fadeInSecs : 1;
        }
    } else if (fadingOut) {
        if (secsSoFar > fadeOutSecs + delaySecs) {
            JexGame::Require("SimpleLogoGameState").SetGameState(followGameState);
            return;
        }
        alpha = 1 - (fadeOutSecs > 0 ? JexUtil::Clamp(secsSoFar / fadeOutSecs, 0.0f, 1.0f) : 1.0f);
    } else {
        alpha = 1;
        if (secsSoFar > displaySecs) {
            secsSoFar = 0;
            fadingOut = true;
        }
    }
    fadeOverlay->SetAlpha(1 - alpha);
}

void SimpleLogoGameState::Stop() {
    UIGameState::Stop();
    if (!doDispose) return;
    // The image was ours alone: release its texture and forget the name, so that a later start
    // loads it afresh instead of drawing a released texture.
    if (std::shared_ptr<JexImage> image = logoImage->Image()) image->Destroy();
    logoImage->SetImage(nullptr);
    JexGame::Require("SimpleLogoGameState").RemoveImage(imageName);
    doDispose = false;
}

}  // namespace Jexora
