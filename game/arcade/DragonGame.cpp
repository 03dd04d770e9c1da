/*
 * Runs the flying game: it keeps columns, coins and clouds coming ahead of the camera and ends the
 * game after the dragon dies. StartGame calls Reset for a fresh scene; from then on UpdateGame
 * derives difficulty from the dragon's distance, then gap size from difficulty, and only then adds
 * columns that use both. Dragon moves the camera and calls ResetGame on death, which starts a
 * countdown that UpdateGame runs down to StopGame. Clouds and coins reach the game through the
 * static Instance.
 */
#include "game/arcade/DragonGame.h"

#include <algorithm>
#include <cmath>

#include "adventure/hud/ScalableUI.h"
#include "adventure/state/AdventureGame.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/JexRandom.h"
#include "engine/graphics/JexImage.h"
#include "engine/input/JexInputManager.h"
#include "engine/sound/JexSoundInstance.h"
#include "engine/ui/Dock.h"
#include "engine/ui/HelpDisplay.h"
#include "engine/ui/TextTouchButton.h"
#include "game/arcade/ArcadePixels.h"
#include "game/arcade/Dragon.h"
#include "game/arcade/DragonCloud.h"
#include "game/arcade/DragonCoin.h"
#include "game/arcade/DragonColumn.h"

namespace Brollo {

using namespace Jexora;

namespace {

const JexColor SkyColor(13, 201, 229, 255);

JexRandom& Random() {
    if (!JexGame::Random) throw InvalidOperation("DragonGame: the game's random generator does not exist yet");
    return *JexGame::Random;
}

float ColumnImageWidth() {
    if (!JexGame::Instance) throw InvalidOperation("DragonGame: made before the application object");
    std::shared_ptr<JexImage> column = JexGame::Instance->GetImage("Column");
    if (!column) throw LookupError("DragonGame: no image \"Column\"");
    return static_cast<float>(column->Width);
}

}  // namespace

DragonGame::DragonGame()
    : HiScoreGameState("Dragon", "Gorbwing", 400, 240, SkyColor, SkyColor), columnWidth(ColumnImageWidth()) {
    Instance = this;
    SetLogoScale(3.0f * static_cast<float>(ArcadePixelScale));
    PlaySound = "MenuSelect";

    // Needs no test here: ColumnImageWidth, run in the initialiser list, throws when there is no
    // application object.
    JexGame& game = *JexGame::Instance;
    for (const char* sound : {"DragonFlap", "DragonDie", "DragonCoin", "DragonIntro"}) game.AddSound(sound);

    DefaultHiScores = {
        {2250, "BRO", false}, {1000, "TNA", false}, {820, "NNA", false}, {750, "DAD", false}, {320, "BRO", false},
    };

    HelpDisplay = std::make_shared<Jexora::HelpDisplay>();
    HelpDisplay->ShowButtonNinePatch = false;
    for (const char* line :
         {"How far can you fly your dragon?", "Avoid the columns.", "Pick up coins to increase your score."}) {
        HelpDisplay->AddHelpText(line);
        HelpDisplay->AddLineBreak();
    }
    if (Questrel::AdventureGame::UseTouchControls()) {
        HelpDisplay->AddHelpText("Flap to gain height.");
    } else if (JexGame::InputManager && JexGame::InputManager->UseControllerAsPrimaryInput()) {
        HelpDisplay->AddHelpToolText(
            "To Flap", 0,
            std::vector<std::shared_ptr<JexImage>>{JexGame::InputManager->GetInputImage("ArcadeButton1")});
    } else {
        HelpDisplay->AddHelpText("[x] To Flap");
    }

    auto flap = std::make_shared<TextTouchButton>("ArcadeButton1", "Flap!");
    flap->HorizontalAlignment = EHorizontalAlignment::Left;
    flap->VerticalAlignment = EVerticalAlignment::Bottom;
    flap->SetTextHorizontalPadding(5 * Questrel::ScalableUI::Scale());
    flap->SetTextVerticalPadding(5 * Questrel::ScalableUI::Scale());
    arcadeButtonDock->Children().push_back(flap);

    ShowTouchControls = Questrel::AdventureGame::UseTouchControls();
}

DragonGame::~DragonGame() {
    // A game made later may have taken over Instance; the end of the older one must not clear it.
    if (Instance == this) Instance = nullptr;
}

void DragonGame::Start() {
    HiScoreGameState::Start();
    backgroundMusic = JexGame::Instance->StartSound("DragonIntro", true, 0.5f, 1, 0);
}

void DragonGame::Stop() {
    HiScoreGameState::Stop();
    // Moving leaves the member empty, so a second Stop finds no music to stop.
    if (auto music = std::move(backgroundMusic)) music->Stop();
}

void DragonGame::StartGame() {
    HiScoreGameState::StartGame();
    Reset();
}

void DragonGame::Reset() {
    ClearScene();
    clouds.clear();
    // A countdown left from the last game would end this one by itself.
    resetSeconds = 0;
    dragon = std::make_shared<Brollo::Dragon>(*this);
    scene->AddObject(dragon);
    JexMath::Point center = ArcadeScreenRectangle.Center();
    dragon->Y = static_cast<float>(center.Y);
    nextColumn = static_cast<float>(center.X);
    gapStart = 0.45f * static_cast<float>(ArcadeScreenRectangle.Height);
    AddCloud();
}

void DragonGame::ResetGame() { resetSeconds = 3; }

void DragonGame::AddCloud() {
    auto cloud = std::make_shared<DragonCloud>();
    scene->AddObject(cloud);
    clouds.push_back(cloud);
}

void DragonGame::RemoveCloud(DragonCloud& cloud) {
    auto found =
        std::find_if(clouds.begin(), clouds.end(), [&cloud](const auto& held) { return held.get() == &cloud; });
    if (found == clouds.end()) return;
    // Holds the cloud through both removals, since the call comes from the cloud's own Update.
    std::shared_ptr<DragonCloud> keep = *found;
    clouds.erase(found);
    scene->RemoveObject(keep);
}

void DragonGame::AddColumn(float x) {
    const float top = static_cast<float>(ArcadeScreenRectangle.Y);
    const float height = static_cast<float>(ArcadeScreenRectangle.Height);
    auto upper = std::make_shared<DragonColumn>(*this, gapStart);
    upper->X = x;
    upper->Y = top;
    // Rounded up so that the column reaches the bottom edge: height 240, gap start 108 and gap
    // size 89.5 leave 42.5, which becomes 43.
    auto lower = std::make_shared<DragonColumn>(*this, std::ceil(height - (gapStart + gapSize)));
    lower->X = x;
    lower->Y = top + gapStart + gapSize;
    scene->AddObject(upper);
    scene->AddObject(lower);

    gapStart = Random().RandomBracket(gapStart, Ap(50));
    // With height 240 and gap size 90 the next start stays between 24 and 102, so that gap ends no
    // lower than four fifths down. The bounds must not cross, so the gap size may be at most 0.7
    // of the height.
    gapStart = std::clamp(gapStart, 0.1f * height, 0.8f * height - gapSize);
}

void DragonGame::UpdateGame(float secondsElapsed) {
    HiScoreGameState::UpdateGame(secondsElapsed);
    if (!dragon) return;

    const float divisor = static_cast<float>(JexGame::PixelScale) * 10000.0f;
    // A dragon X of 5000 * PixelScale gives difficulty 1.5 and a gap of 60 arcade pixels; the cap
    // of 2.5 leaves 36.
    difficulty = 1 + std::min(1.5f, dragon->X / divisor);
    gapSize = 90 / difficulty * Ap(1);

    // The countdown stands still while three clouds are up and goes on from where it was when one
    // leaves.
    if (clouds.size() <= 2) {
        cloudSeconds -= secondsElapsed;
        if (cloudSeconds <= 0) {
            AddCloud();
            cloudSeconds = 5;
        }
    }

    // Zero means no countdown, so StopGame is called once when the time runs out.
    if (resetSeconds > 0) {
        resetSeconds -= secondsElapsed;
        if (resetSeconds <= 0) StopGame();
    }

    const float limit = CameraX + static_cast<float>(ArcadeScreenRectangle.Right()) + columnWidth;
    // One frame may need several pairs, as after Reset, when the columns start at mid-screen. The
    // spacing stays positive even at the highest difficulty, so the loop ends.
    while (nextColumn < limit) {
        AddColumn(nextColumn);
        const float spacing = (static_cast<float>(Random().NextDouble()) * 50 + 80) / difficulty * Ap(1);
        if (DragonCoin::CoinBucket().Choose()) {
            auto coin = std::make_shared<DragonCoin>();
            const float top = static_cast<float>(ArcadeScreenRectangle.Y);
            // The middle of the free space: with nextColumn 200, column width 30 and spacing 100
            // that space runs from 230 to 300, and the coin is at 265.
            coin->SetMidX(nextColumn + columnWidth + (spacing - columnWidth) / 2);
            // AddColumn has already chosen the next gap, so gapStart places the coin by the pair
            // to come, not the one just built.
            coin->SetMidY(Random().RandomBracket(top + gapStart + gapSize / 2, 0.75f * gapSize));
            scene->AddObject(coin);
        }
        nextColumn += spacing;
    }
}

}  // namespace Brollo
