#include "engine/ui/ScrollingCredits.h"

#include "engine/core/JexGame.h"
#include "engine/graphics/JexText.h"

namespace Jexora {

ScrollingCredits::ScrollingCredits()
    : ScrollSpeed(5.0f * static_cast<float>(JexGame::PixelScale)), creditText(std::make_shared<JexText>()) {
    creditText->Depth = 0.1f;
}

float ScrollingCredits::Depth() const { return creditText->Depth; }
void ScrollingCredits::SetDepth(float value) { creditText->Depth = value; }

void ScrollingCredits::SetCredits(const std::vector<std::string>& lines) {
    creditText->Clear();
    for (const std::string& line : lines) {
        creditText->Append(line);
        creditText->Append('\n');
    }
}

void ScrollingCredits::SetScene(const std::shared_ptr<JexScene>& newScene) {
    JexObject::SetScene(newScene);
    creditText->SetScene(newScene);
}

void ScrollingCredits::AddedToGame() {
    JexObject::AddedToGame();
    Finished = false;
    if (JexGame::Instance) {
        creditText->X = 0.1f * static_cast<float>(JexGame::Instance->ScreenWidth());
        creditText->Y = static_cast<float>(JexGame::Instance->ScreenHeight());
    }
}

void ScrollingCredits::Update(float secondsElapsed) {
    JexObject::Update(secondsElapsed);
    creditText->Y -= ScrollSpeed * secondsElapsed;
    if (Finished || !(creditText->Y < -creditText->Height)) return;
    // Marked first, so that a finish action that fails is not run again every frame.
    Finished = true;
    std::shared_ptr<JexObject> self = weak_from_this().lock();
    if (RemoveFromSceneOnFinish && self && JexGame::Instance) JexGame::Instance->RemoveObject(self);
    if (std::function<void()> action = FinishAction) action();
}

void ScrollingCredits::Draw() {
    JexObject::Draw();
    creditText->Draw();
}

}  // namespace Jexora
