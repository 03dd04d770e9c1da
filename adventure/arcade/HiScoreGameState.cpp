/*
 * Takes an arcade game round its cycle: attract screen, coin delay, play, game over, entry of
 * initials and back. No single variable holds the phase; Update works it out from the visible
 * game-over dock, PlayingGame, startCountdown and startNextUpdate, so these have to change
 * together. Start loads the score table on its first run, StartGame and DoStopGame swap the scene
 * and the docks, and ShowAttract copies the table into the texts. A score that qualifies waits for
 * the entry's FinishAction, which leads through AddEnteredScore and AddScore to the save file.
 */
#include "adventure/arcade/HiScoreGameState.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "adventure/arcade/ArcadeGameWaveHandler.h"
#include "adventure/arcade/ArcadeTextBlock.h"
#include "adventure/arcade/HiScoreEntryUI.h"
#include "adventure/hud/ScalableTouchButton.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexRectangle.h"
#include "engine/graphics/PixelParticleSystem.h"
#include "engine/host/AppStore.h"
#include "engine/host/JexLeaderboardInterface.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/ui/Dock.h"
#include "engine/ui/HelpDisplay.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/TextTouchButton.h"
#include "engine/ui/VerticalStack.h"

namespace Questrel {

using namespace Jexora;

namespace {

// A key that holds a value of another kind counts as missing.
bool TryInt(const std::string& key, int& value) {
    // The caller's value is written only on success. LoadScores relies on this: a missing key
    // leaves the entry's 0 or empty name in place.
    try {
        std::int32_t stored = 0;
        if (!JexSaveState::TryGetInt(key, stored)) return false;
        value = stored;
        return true;
    } catch (const InvalidOperation&) {
        return false;
    }
}

bool TryText(const std::string& key, std::string& value) {
    try {
        std::optional<std::string> stored;
        if (!JexSaveState::TryGetString(key, stored) || !stored) return false;
        value = *stored;
        return true;
    } catch (const InvalidOperation&) {
        return false;
    }
}

bool TryFlag(const std::string& key, bool& value) {
    try {
        bool stored = false;
        if (!JexSaveState::TryGetBool(key, stored)) return false;
        value = stored;
        return true;
    } catch (const InvalidOperation&) {
        return false;
    }
}

// A failed write is only logged, so the game goes on with the table it has in memory.
void WriteSaveFile() {
    try {
        JexSaveState::Save();
    } catch (const std::exception& error) {
        JexGame::Debug(std::string("Saving the hi scores failed: ") + error.what());
    }
}

std::shared_ptr<ArcadeTextBlock> Centered(const std::string& text) {
    auto block = std::make_shared<ArcadeTextBlock>(text);
    block->HorizontalAlignment = EHorizontalAlignment::Center;
    return block;
}

}  // namespace

HiScoreGameState::HiScoreGameState(const std::string& shortName, const std::string& name, int width, int height,
                                   JexColor attractBackgroundColor, JexColor gameBackgroundColor)
    : ArcadeGameState(shortName, name, width, height),
      attractBackground(std::make_shared<JexRectangle>(ArcadeScreenRectangle, attractBackgroundColor)),
      gameBackground(std::make_shared<JexRectangle>(ArcadeScreenRectangle, gameBackgroundColor)),
      attractDock(std::make_shared<Dock>()),
      logo(std::make_shared<ImageElement>(shortName + "Logo")),
      hiScoreList(Centered("")),
      scoreText(std::make_shared<ArcadeTextBlock>("")),
      hiScoreText(std::make_shared<ArcadeTextBlock>("")),
      gameOverDock(std::make_shared<Dock>()),
      entryUI(std::make_shared<HiScoreEntryUI>()),
      initialsTouchDock(std::make_shared<Dock>()) {
    offersLeaderboard = true;
    scene = std::make_shared<JexPixelScene>();
    for (const auto& background : {attractBackground, gameBackground}) {
        background->DrawAbsolute = true;
        background->Depth = 0.99f;
    }
    float arcadeScale = static_cast<float>(ArcadePixelScale);
    // Four arcade pixels less than the screen; as the docks are centred, two remain free on either
    // side. At a scale of 3 that is 12 units less, 6 on each side.
    float innerWidth = static_cast<float>(ArcadeScreenRectangle.Width) - 4 * arcadeScale;
    float innerHeight = static_cast<float>(ArcadeScreenRectangle.Height) - 4 * arcadeScale;

    for (const auto& dock : {attractDock, gameOverDock}) {
        dock->HorizontalAlignment = EHorizontalAlignment::Center;
        dock->VerticalAlignment = EVerticalAlignment::Center;
        dock->Width = innerWidth;
        dock->Height = innerHeight;
    }
    auto attractStack = std::make_shared<VerticalStack>();
    attractStack->HorizontalAlignment = EHorizontalAlignment::Stretch;
    attractStack->VerticalAlignment = EVerticalAlignment::Center;
    logo->HorizontalAlignment = EHorizontalAlignment::Center;
    logo->Scale = arcadeScale;
    attractStack->Children().push_back(logo);
    attractStack->Children().push_back(Centered("\n\nHi Scores\n"));
    attractStack->Children().push_back(hiScoreList);
    attractStack->Children().push_back(Centered("\n\n\n" + StartText));
    attractDock->Children().push_back(attractStack);

    auto scorePanel = std::make_shared<VerticalStack>();
    scorePanel->Children().push_back(std::make_shared<ArcadeTextBlock>("Score"));
    scorePanel->Children().push_back(scoreText);
    auto hiScorePanel = std::make_shared<VerticalStack>();
    hiScorePanel->HorizontalAlignment = EHorizontalAlignment::Right;
    hiScoreText->HorizontalAlignment = EHorizontalAlignment::Right;
    hiScorePanel->Children().push_back(std::make_shared<ArcadeTextBlock>("Hi Score"));
    hiScorePanel->Children().push_back(hiScoreText);
    arcadeDock->Children().push_back(scorePanel);
    arcadeDock->Children().push_back(hiScorePanel);
    // Hidden until StartGame shows it; ShowAttract hides it again.
    arcadeDock->SetVisible(false);

    auto gameOverStack = std::make_shared<VerticalStack>();
    gameOverStack->HorizontalAlignment = EHorizontalAlignment::Stretch;
    gameOverStack->VerticalAlignment = EVerticalAlignment::Center;
    gameOverStack->Children().push_back(Centered("Game Over"));
    entryUI->HorizontalAlignment = EHorizontalAlignment::Center;
    // The state holds entryUI, so a shared pointer back to the state would keep both alive for
    // good. The raw pointer means that an entry obtained through EntryUI() must not be finished
    // after the state is gone.
    entryUI->FinishAction = [this] { AddEnteredScore(); };
    entryUI->SetVisible(false);
    gameOverStack->Children().push_back(entryUI);
    gameOverDock->Children().push_back(gameOverStack);
    gameOverDock->SetVisible(false);

    float padding = EdgePadding();
    initialsTouchDock->HorizontalAlignment = EHorizontalAlignment::Stretch;
    initialsTouchDock->VerticalAlignment = EVerticalAlignment::Stretch;
    initialsTouchDock->HorizontalPadding = padding;
    initialsTouchDock->VerticalPadding = padding;
    initialsTouchDock->SetVisible(false);
    // The three touch buttons carry the names that HiScoreEntryUI::HandleInput asks for, so a
    // renamed action has to change in both places.
    auto upDown = std::make_shared<VerticalStack>();
    upDown->HorizontalAlignment = EHorizontalAlignment::Left;
    upDown->VerticalAlignment = EVerticalAlignment::Bottom;
    upDown->Children().push_back(std::make_shared<ScalableTouchButton>("MenuUp", "ArrowUp"));
    upDown->Children().push_back(std::make_shared<ScalableTouchButton>("MenuDown", "ArrowDown"));
    auto confirm = std::make_shared<ScalableTouchButton>("ArcadeButton1", "ArrowRight");
    confirm->HorizontalAlignment = EHorizontalAlignment::Right;
    confirm->VerticalAlignment = EVerticalAlignment::Bottom;
    initialsTouchDock->Children().push_back(upDown);
    initialsTouchDock->Children().push_back(confirm);

    auto quit = std::make_shared<ScalableTouchButton>("ArcadeQuit", "ArrowBack");
    quit->HorizontalAlignment = EHorizontalAlignment::Right;
    quit->VerticalAlignment = EVerticalAlignment::Bottom;
    arcadeButtonDock->Children().push_back(quit);

    mainDock->Children().push_back(attractDock);
    mainDock->Children().push_back(gameOverDock);
    mainDock->Children().push_back(initialsTouchDock);
}

HiScoreGameState::~HiScoreGameState() = default;

void HiScoreGameState::Constructed() { ArcadeGameState::Constructed(); }

void HiScoreGameState::SetLogoScale(float value) { logo->Scale = value; }

// For the short name "Abc", entry 0 has the keys "Abc0Score", "Abc0Name" and "Abc0IsPlayerScore".
// Another short name therefore means another table, and changing it leaves the stored scores
// behind.
std::string HiScoreGameState::Key(int index, const std::string& suffix) const {
    return ShortName + std::to_string(index) + suffix;
}

// Pads but does not cut: 42 gives "00042" and 123456 keeps its six digits. The buffer has room for
// the longest int, "-2147483648", with its end mark.
std::string HiScoreGameState::FiveDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d", value);
    return text;
}

// The score key of entry 0 decides for the whole table: if it is there, the defaults are not used,
// even for entries whose own keys are missing. With fewer than five defaults the remaining entries
// stay at 0 with an empty name; defaults beyond five are ignored.
void HiScoreGameState::LoadScores() {
    HiScores.fill(HiScore{});
    int firstScore = 0;
    if (TryInt(Key(0, "Score"), firstScore)) {
        for (int i = 0; i < 5; ++i) {
            HiScore& entry = HiScores[static_cast<std::size_t>(i)];
            TryInt(Key(i, "Score"), entry.Score);
            TryText(Key(i, "Name"), entry.Name);
            TryFlag(Key(i, "IsPlayerScore"), entry.IsPlayerScore);
        }
        return;
    }
    for (std::size_t i = 0; i < DefaultHiScores.size() && i < HiScores.size(); ++i) HiScores[i] = DefaultHiScores[i];
}

void HiScoreGameState::SaveScores() {
    for (int i = 0; i < 5; ++i) {
        const HiScore& entry = HiScores[static_cast<std::size_t>(i)];
        JexSaveState::SetInt(Key(i, "Score"), entry.Score);
        JexSaveState::SetString(Key(i, "Name"), entry.Name);
        JexSaveState::SetBool(Key(i, "IsPlayerScore"), entry.IsPlayerScore);
    }
    // On disk at once: closing the application must not lose a new hi score.
    WriteSaveFile();
}

// Expects the table in descending order and keeps it so. A tie goes above the older entry: with
// 500, 400, 300, 200, 100, a new 300 takes the third place, the old 300 and the 200 move down one,
// and the 100 drops out.
bool HiScoreGameState::AddScore(int newScore, const std::string& name, bool isPlayer) {
    for (std::size_t i = 0; i < HiScores.size(); ++i) {
        if (HiScores[i].Score > newScore) continue;
        // Runs from the bottom up, so an entry is copied down before it is overwritten.
        for (std::size_t j = HiScores.size() - 1; j > i; --j) HiScores[j] = HiScores[j - 1];
        HiScores[i] = HiScore{newScore, name, isPlayer};
        SaveScores();
        return true;
    }
    return false;
}

// Uses >= as AddScore does, so a score equal to the fifth entry gets in. A score of 0 does not
// qualify, even while the table still has entries of 0.
bool HiScoreGameState::IsHiScore(int value) const { return value > 0 && value >= HiScores[4].Score; }

// The score starts at -1, so the SetScore(0) of the first game is not taken for an unchanged value
// and fills the text with "00000".
void HiScoreGameState::SetScore(int value) {
    if (value == score) return;
    score = value;
    scoreText->SetText(FiveDigits(value));
    // Once the player passes the best entry, the hi score follows the score. Only the text changes
    // here; the table waits until the game is over.
    if (value > HiScores[0].Score) hiScoreText->SetText(FiveDigits(value));
}

void HiScoreGameState::ShowControls() {
    if (HelpDisplay) ShowContinuePopup(HelpDisplay);
}

void HiScoreGameState::StartWave() {
    if (WaveHandler) WaveHandler->StartWave();
}

// Leaves the game background as the scene's only object, so whatever a game has added to the scene
// must be added again after this call.
void HiScoreGameState::ClearScene() {
    if (ArcadeParticleSystem) ArcadeParticleSystem->Clear();
    scene->RemoveAllObjects();
    scene->AddObject(gameBackground);
}

// The lines count from 1; a first entry named "AAA" with 500 points reads "1 AAA  00500".
std::string HiScoreGameState::TableText() const {
    std::string text;
    for (std::size_t i = 0; i < HiScores.size(); ++i) {
        if (i > 0) text += "\n";
        text += std::to_string(i + 1) + " " + HiScores[i].Name + "  " + FiveDigits(HiScores[i].Score);
    }
    return text;
}

std::string HiScoreGameState::HiScoreText() const { return hiScoreText->Text(); }
std::string HiScoreGameState::ScoreText() const { return scoreText->Text(); }
bool HiScoreGameState::GameOverShowing() const { return gameOverDock->Visible(); }
bool HiScoreGameState::AttractShowing() const { return attractDock->Visible(); }

void HiScoreGameState::ShowAttract() {
    ArcadeGameState::ShowAttract();
    // ArcadeButton1 confirms the last initial and also inserts the coin, so the presses are
    // cleared before the attract screen reads input.
    if (JexGame::InputManager) JexGame::InputManager->ClearPressed();
    gameOverDock->SetVisible(false);
    attractDock->SetVisible(true);
    arcadeDock->SetVisible(false);
    // Read from the table again, because an entry may just have been inserted at its top.
    hiScoreText->SetText(FiveDigits(HiScores[0].Score));
    hiScoreList->SetText(TableText());
}

void HiScoreGameState::Start() {
    // Once per run, after the in-game state has loaded the save; then the table lives in memory,
    // also through a Start Over, and every insertion stores it whole.
    if (!scoresLoaded) {
        scoresLoaded = true;
        LoadScores();
    }
    ClearScene();
    ArcadeGameState::Start();
    if (leaderboardButton) leaderboardButton->SetVisible(static_cast<bool>(AppStore::LeaderboardInterface));
}

void HiScoreGameState::Initialize() {
    scene->AddObject(attractBackground);
    ShowAttract();
}

// Gets a new handler for the game but starts no wave. An idle handler's Update returns true, so
// UpdateGame does not start the first wave either; that takes a StartWave call of its own.
void HiScoreGameState::StartGame() {
    ArcadeGameState::StartGame();
    ClearScene();
    attractDock->SetVisible(false);
    arcadeDock->SetVisible(true);
    WaveHandler = GetWaveHandler();
    if (WaveHandler) WaveHandler->Initialize();
    SetScore(0);
}

void HiScoreGameState::UpdateGame(float secondsElapsed) {
    // False comes in the update in which a wave ended, so the next wave starts in that same
    // update.
    if (WaveHandler && !WaveHandler->Update(secondsElapsed)) StartWave();
}

// Picks one of two ways out of game over, depending on whether the score makes the table. The
// score is left alone here, as AddEnteredScore still needs it once the initials are in.
void HiScoreGameState::DoStopGame() {
    ArcadeGameState::DoStopGame();
    if (WaveHandler) WaveHandler->StopWave();
    scene->RemoveAllObjects();
    scene->AddObject(attractBackground, true);
    PlayingGame = false;
    outerArcadeDock->SetVisible(false);
    arcadeButtonDock->SetVisible(false);
    gameOverDock->SetVisible(true);
    if (IsHiScore(score)) {
        entryUI->SetVisible(true);
        entryUI->Start();
        initialsTouchDock->SetVisible(ShowTouchControls);
        // A countdown of 0 means no time limit: Update then leaves the game-over screen up until
        // the entry calls FinishAction.
        gameOverCountdown = 0;
    } else {
        entryUI->SetVisible(false);
        initialsTouchDock->SetVisible(false);
        // With nothing to enter, the attract screen returns after two seconds of updates.
        gameOverCountdown = 2;
    }
    // Reported for every finished game, whether or not the score made the local table.
    if (AppStore::LeaderboardInterface) AppStore::LeaderboardInterface->SetScore(ShortName, score);
    JexGame::RequestLayout();
}

// The score goes into the table first, because ShowAttract builds its texts from the table.
void HiScoreGameState::AddEnteredScore() {
    AddScore(score, entryUI->Initials(), true);
    entryUI->SetVisible(false);
    initialsTouchDock->SetVisible(false);
    ShowAttract();
}

void HiScoreGameState::Update(float secondsElapsed) {
    if (startNextUpdate) {
        startNextUpdate = false;
        StartGame();
    }
    // Taken before the base Update, which may act on the flag. When a stop was due, the phase
    // logic below is skipped for this update, so the game-over countdown loses no time and no
    // press is read as a coin.
    bool stopping = stopNextFrame;
    ArcadeGameState::Update(secondsElapsed);
    JexMath::Rectangle screen = ArcadeScreenRectangle;
    // Both backgrounds move with the camera offsets: an offset of 3 shifts them by 3. This comes
    // before the early returns, so it holds in every phase.
    screen.X += cameraXOffset;
    screen.Y += cameraYOffset;
    attractBackground->DestRectangle = screen;
    gameBackground->DestRectangle = screen;
    if (stopping) return;

    if (gameOverDock->Visible()) {
        if (gameOverCountdown > 0) {
            gameOverCountdown -= secondsElapsed;
            if (gameOverCountdown <= 0) {
                // A derived game that sets a countdown while the entry is open gets the score
                // stored under the letters shown at that moment.
                if (entryUI->Visible())
                    AddEnteredScore();
                else
                    ShowAttract();
            }
        }
        return;
    }
    if (PlayingGame) return;

    JexInputManager* input = JexGame::InputManager.get();
    // While the delay runs no button is looked at, so a second coin, quit or the leaderboard has
    // no effect. With updates of 0.25 seconds, the 0.75 are used up in the third update after the
    // coin, and the fourth calls StartGame.
    if (startCountdown > 0) {
        startCountdown -= secondsElapsed;
        if (startCountdown <= 0) startNextUpdate = true;
    } else if (!input) {
        return;
    } else if (input->WasClicked("ArcadeButton1")) {
        JexGame::PlayInterfaceSound(PlaySound);
        startCountdown = 0.75f;
    } else if (input->WasClicked("ArcadeButton2") && AppStore::LeaderboardInterface) {
        JexGame::PlayInterfaceSound("MenuSelect");
        JexGame::Debug("Opening leaderboard");
        AppStore::LeaderboardInterface->ShowScores(ShortName);
    } else if (input->WasClicked("ArcadeQuit")) {
        JexGame::PlayInterfaceSound("MenuBack");
        JexGame::Instance->PopGameState();
        // Uses no member of this state, so it can follow the pop even if that lets go of the
        // state.
        WriteSaveFile();
    } else if (input->WasClicked("ArcadeButton3")) {
        JexGame::PlayInterfaceSound("MenuSelect");
        ShowControls();
    }
}

}  // namespace Questrel
