#include "game/story/EndCredits.h"

#include "adventure/state/AdventureGame.h"
#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/AboutDialog.h"
#include "engine/ui/DialogInput.h"
#include "game/story/InGame.h"

namespace Brollo {

using namespace Jexora;

const std::vector<std::string>& EndCredits::Lines() {
    static const std::vector<std::string> lines = {
        "Brollovia",
        "",
        "",
        "A Harvelin Software Game",
        "",
        "",
        "harvelin.example",
        "Facebook: " + AboutDialog::FacebookHandle,
        "Twitter: " + AboutDialog::TwitterHandle,
        "",
        "",
        "Starring",
        "",
        "The Girl",
        "Brollo, the roast bird",
        "",
        "",
        "",
        "Font:",
        "04b25, drawn for this game",
        "",
        "Music, Sounds and Libraries",
        "",
        "Clair de Lune by Claude Debussy",
        "Every sound synthesised from recipes",
        "SDL2",
        "OpenGL ES",
        "OpenAL Soft",
        "libpng",
        "pugixml",
        "GoogleTest",
        "Google Benchmark",
        "CMake",
        "Ninja",
        "ccache",
        "clang-format",
        "clang-tidy",
    };
    return lines;
}

EndCredits::EndCredits() {
    SetCredits(Lines());
    SetDepth(0.005f);
    FinishAction = [] { ShowGameOver(); };
}

void EndCredits::Update(float secondsElapsed) {
    ScrollingCredits::Update(secondsElapsed);
    if (JexGame::InputManager && JexGame::InputManager->WasClicked("Interrupt")) {
        ShowCreditInterrupt();
        JexGame::InputManager->ClearPressed();
    }
}

namespace {
void OpenMainMenu() {
    if (Questrel::AdventureGame* game = Questrel::AdventureGame::Instance()) game->ShowPauseMenu();
}
}  // namespace

void EndCredits::ShowCreditInterrupt() {
    InGame* state = InGame::Instance();
    if (!state || !JexGame::Instance) return;
    JexGame::Instance->PauseGame();
    state->ShowPopup(ThanksText, {DialogInput("ContinueOrBack", "Close",
                                              [] {
                                                  if (JexGame::Instance) JexGame::Instance->ResumeGame();
                                              }),
                                  DialogInput("VisitWebsite", "Main Menu", [] { OpenMainMenu(); })});
}

void EndCredits::ShowGameOver() {
    InGame* state = InGame::Instance();
    if (!state) return;
    state->ShowPopup(ThanksText, {DialogInput(
                                     "ContinueOrBack", "Main Menu", [] { OpenMainMenu(); }, false)});
}

}  // namespace Brollo
