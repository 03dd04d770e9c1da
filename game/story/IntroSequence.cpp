/*
 * Runs the opening as a list of scripted steps: the crow's flight with the camera on it, the
 * credits, a fade to black, and a request to restart the state. A step has an action, a time and
 * sometimes a test that says when it is finished. The steps find the state and the crow afresh
 * when they run, so nothing is held from the time of construction.
 */
#include "game/story/IntroSequence.h"

#include <vector>

#include "adventure/objects/RoomObject.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene.h"
#include "engine/ui/FadeCredits.h"
#include "game/characters/Crow.h"
#include "game/story/InGame.h"

namespace Brollo {

using namespace Jexora;

IntroSequence::IntroSequence() {
    StartWhenAddedToScene = true;
    RemoveFromSceneOnFinish = true;
    std::vector<SequenceStep> steps;

    steps.emplace_back(
        [] {
            InGame* state = InGame::Instance();
            Crow* crow = Crow::Instance.Get();
            if (!state || !crow) return;
            if (crow->Room()) state->SetRoom(crow->Room());
            // The focus also serves as the end signal: the step is over as soon as the camera
            // follows something other than the crow.
            state->CameraFocusEntity = crow;
            state->CenterCameraOnEntity = true;
            state->FixCameraToGround = true;
            crow->DoIntroFlight();
        },
        0.0f,
        [](ScriptedSequence&) {
            InGame* state = InGame::Instance();
            Crow* crow = Crow::Instance.Get();
            // A missing state or crow counts as finished, so the sequence moves on instead of
            // waiting for a flight that never began.
            return !state || !crow || state->CameraFocusEntity != crow;
        });

    steps.emplace_back(
        [this] {
            introCredits = std::make_shared<FadeCredits>();
            introCredits->SetTextColor(JexColor(243, 220, 37, 255));
            introCredits->ShowSeconds = 2;
            introCredits->RemoveFromSceneOnFinish = true;
            introCredits->Credits = {"Harvelin Software Presents", "A \"Dornavel\" Game", "Brollovia"};
            if (JexGame::Instance) {
                // Placed at 30 percent of the screen: at a width of 1000, X is 300.
                introCredits->SetX(static_cast<float>(JexGame::Instance->ScreenWidth()) * 0.3f);
                introCredits->SetY(static_cast<float>(JexGame::Instance->ScreenHeight()) * 0.3f);
            }
            if (auto scene = Scene()) scene->AddObject(introCredits);
        },
        0.0f, [this](ScriptedSequence&) { return !introCredits || introCredits->Finished; });

    steps.emplace_back(
        [] {
            // The fade's 2 is shorter than the step's 3, which leaves a margin before the restart.
            if (InGame* state = InGame::Instance()) state->FadeOut(2);
        },
        3.0f);

    steps.emplace_back(
        [] {
            // Only sets a flag, so the world is not rebuilt from inside this running step.
            if (InGame* state = InGame::Instance()) state->ResetNextFrame = true;
        },
        0.0f);

    Steps = std::move(steps);
}

}  // namespace Brollo
