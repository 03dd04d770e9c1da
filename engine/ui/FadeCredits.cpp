/*
 * Plays credit lines through a timed cycle of four phases, all drawn with one text object. Update
 * adds up the time in the current phase, derives alpha from it and moves to the next phase; after
 * the pause it loads the next line or finishes. Draw then applies that alpha to the text. Credits
 * must be filled before the object joins the game, since AddedToGame calls Reset, which throws
 * without a line.
 */
#include "engine/ui/FadeCredits.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexText.h"

namespace Jexora {

FadeCredits::FadeCredits() : creditText(std::make_shared<JexText>()) {
    creditText->Depth = 0.1f;
    creditText->DrawAbsolute = true;
}

float FadeCredits::Depth() const { return creditText->Depth; }
void FadeCredits::SetDepth(float value) { creditText->Depth = value; }
void FadeCredits::SetFont(std::shared_ptr<JexFont> value) { creditText->SetFont(std::move(value)); }
JexColor FadeCredits::TextColor() const { return creditText->Color; }
void FadeCredits::SetTextColor(JexColor value) { creditText->Color = value; }
float FadeCredits::TextScale() const { return creditText->Scale(); }
void FadeCredits::SetTextScale(float value) { creditText->SetScale(value); }
float FadeCredits::X() const { return creditText->X; }
void FadeCredits::SetX(float value) { creditText->X = value; }
float FadeCredits::Y() const { return creditText->Y; }
void FadeCredits::SetY(float value) { creditText->Y = value; }

void FadeCredits::SetScene(const std::shared_ptr<JexScene>& newScene) {
    JexObject::SetScene(newScene);
    // The text is drawn from Draw below, so the scene is passed on to it by hand.
    creditText->SetScene(newScene);
}

void FadeCredits::AddedToGame() {
    JexObject::AddedToGame();
    Reset();
}

void FadeCredits::Reset() {
    position = 0;
    secondsSoFar = 0;
    fadeState = ECreditFadeState::In;
    Finished = false;
    UpdateCredit();
}

void FadeCredits::UpdateCredit() {
    if (position < 0 || static_cast<std::size_t>(position) >= Credits.size())
        throw InvalidOperation("FadeCredits: no credit line " + std::to_string(position) + " among " +
                               std::to_string(Credits.size()));
    creditText->SetText(Credits[static_cast<std::size_t>(position)]);
    // Done after SetText so that the width and height belong to the new line. A text 200 wide on a
    // screen of 800 gets X = 300, replacing a position set earlier.
    if (Centered && JexGame::Instance) {
        creditText->X = (static_cast<float>(JexGame::Instance->ScreenWidth()) - creditText->Width) * 0.5f;
        creditText->Y = (static_cast<float>(JexGame::Instance->ScreenHeight()) - creditText->Height) * 0.5f;
    }
}

void FadeCredits::Update(float secondsElapsed) {
    if (Finished) return;
    secondsSoFar += secondsElapsed;
    switch (fadeState) {
        case ECreditFadeState::In:
            // The time beyond the limit is dropped, not carried over: with frames of 0.4 s a
            // one-second fade ends on the third frame, at 1.2, and the next phase starts from 0.
            if (secondsSoFar > FadeInSeconds) {
                alpha = 1;
                secondsSoFar = 0;
                fadeState = ECreditFadeState::Show;
            } else {
                alpha = FadeInSeconds > 0 ? secondsSoFar / FadeInSeconds : 0;
            }
            break;
        case ECreditFadeState::Show:
            alpha = 1;
            if (secondsSoFar > ShowSeconds) {
                secondsSoFar = 0;
                fadeState = ECreditFadeState::Out;
            }
            break;
        case ECreditFadeState::Out:
            if (secondsSoFar > FadeOutSeconds) {
                alpha = 0;
                secondsSoFar = 0;
                fadeState = ECreditFadeState::Between;
            } else {
                alpha = FadeOutSeconds > 0 ? 1 - secondsSoFar / FadeOutSeconds : 1;
            }
            break;
        case ECreditFadeState::Between:
            alpha = 0;
            if (secondsSoFar > BetweenSeconds) {
                secondsSoFar = 0;
                fadeState = ECreditFadeState::In;
                ++position;
                if (static_cast<std::size_t>(position) < Credits.size()) {
                    UpdateCredit();
                } else {
                    // Holds the object alive to the end of this branch: the scene may own the last
                    // other reference, and FinishAction is still read after the removal.
                    std::shared_ptr<JexObject> self = weak_from_this().lock();
                    creditText->Clear();
                    Finished = true;
                    if (RemoveFromSceneOnFinish && self)
                        if (std::shared_ptr<JexScene> scene = Scene()) scene->RemoveObject(self);
                    // Runs a copy, so the action may replace or clear FinishAction while it is
                    // running.
                    if (std::function<void()> action = FinishAction) action();
                }
            }
            break;
    }
}

void FadeCredits::Draw() {
    JexColor color = creditText->Color;
    // The alpha of the set colour is overwritten on each draw; its red, green and blue are what
    // lasts.
    creditText->Color = JexColor(color.R, color.G, color.B, TruncateToByte(alpha * 255));
    creditText->Draw();
}

}  // namespace Jexora
