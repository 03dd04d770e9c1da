// Real pixels from the desktop back end with the packaged art: the HUD with speech, the sky at every
// hour of the table, the pause menu with its popups and an arcade game's screens. With
// ADVENTURE_RENDER_DIR set, each screen is also written there as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iomanip>
#include <sstream>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/actors/TextBubble.h"
#include "adventure/arcade/HiScoreEntryUI.h"
#include "adventure/arcade/HiScoreGameState.h"
#include "adventure/hud/ActionContextDisplay.h"
#include "adventure/hud/Cloud.h"
#include "adventure/hud/PauseMenuState.h"
#include "adventure/hud/TimeOfDayColor.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/rooms/SaveableRoom.h"
#include "adventure/state/AdventureGame.h"
#include "adventure/state/AdventureGameState.h"
#include "adventure/state/World.h"
#include "engine/core/JexEntity.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexText.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineHostApp.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/ui/GameMenuItem.h"
#include "engine/ui/JexUI.h"
#include "platform/desktop/DesktopPlatform.h"
#include "tests/engine/host/ScreenDump.h"

namespace {

using namespace Jexora;
using namespace Questrel;

// The back end's window and the game both take this size, so positions in a captured frame are
// plain screen coordinates. The arcade's 400 by 240 screen fits in it doubled, as 800 by 480.
constexpr int ScreenW = 1024, ScreenH = 576;

// A game state whose world comes from the test. Build has to be set before the state is made
// current, because Start runs it once the base class has done its own start.
class RenderState : public AdventureGameState {
public:
    std::function<void(RenderState&)> Build;
    void Start() override {
        AdventureGameState::Start();
        // Runs a copy, so the callable stays alive to its end even if Build is assigned again
        // while it runs. An empty Build leaves the world bare.
        auto build = Build;
        if (build) build(*this);
    }
};

/// A hi-score game on the packaged arcade art whose play the test drives.
class RenderArcade : public HiScoreGameState {
public:
    // The two colours matter to the arcade test: it looks for exactly (20, 24, 60) behind the
    // attract screen and (90, 160, 230) behind the play.
    RenderArcade()
        : HiScoreGameState("Dragon", "Dragon", 400, 240, JexColor(20, 24, 60, 255), JexColor(90, 160, 230, 255)) {
        // The test plays to 950, which beats 800 and 400 but not 1200: the hi score stays at
        // "01200" and the game still earns a place in the table.
        DefaultHiScores = {{1200, "GOR", false}, {800, "BWG", false}, {400, "DRA", false}};
    }
};

// Loads the packaged art and registers the three states by name. It keeps a pointer of the exact
// type to each, so the tests can drive them without looking them up or casting.
class RenderGame : public AdventureGame {
public:
    // One unit of the art is eight screen pixels. World positions in the tests are multiplied by
    // it, so 46 units come to 368 pixels.
    RenderGame() : AdventureGame(ScreenW, ScreenH) { PixelScale = 8; }
    void LoadContent() override {
        AdventureGame::LoadContent();
        // The manifest goes in ahead of the font and image lookups below.
        LoadImageManifest(DeserializeXml<ImageManifest>("Textures/ImageManifest.xml"));
        for (const char* name : {"MenuSelect", "OpenDoor", "Step", "DefaultItem"}) AddSound(name);
        DefaultFont = GetFont("04b25-3");
        AddFont("Bitfont", GetImage("Bitfont"), true);
        ConfigureInput();
        State = std::make_shared<RenderState>();
        AddGameState("InGame", State);
        Menu = std::make_shared<PauseMenuState>(std::vector<std::shared_ptr<GameMenuItem>>{}, true, true);
        Menu->HowToPlayIntroText = "Find your way around the house!";
        AddGameState("PauseMenu", Menu);
        Arcade = ArcadeGameState::Create<RenderArcade>();
        AddGameState("Dragon", Arcade);
    }
    std::shared_ptr<RenderState> State;
    std::shared_ptr<PauseMenuState> Menu;
    std::shared_ptr<RenderArcade> Arcade;
};

// Game stays null until Initialize has run, which is why SetUp steps a frame before it uses the
// game and TearDown tests the pointer.
class RenderHost : public EngineHost {
public:
    void Initialize() override {
        Game = std::make_shared<RenderGame>();
        StartGame(Game);
    }
    std::shared_ptr<RenderGame> Game;
};

/// An animation of the packaged sprite with right-facing twins of its left-facing sequences.
std::shared_ptr<JexAnimation> Character(const std::string& sprite) {
    auto animation = std::make_shared<JexAnimation>(sprite);
    for (const char* pose : {"Stand", "Walk"}) {
        const std::string left = std::string(pose) + "Left";
        // A sprite without one of the poses just goes without its twin. Where "StandLeft" exists,
        // "StandRight" is added from it, and that is the sequence the player is started on.
        if (animation->HasSequence(left)) animation->AddSequenceMirrorX(std::string(pose) + "Right", left);
    }
    return animation;
}

// Gives each test its own window, host and app. A test normally calls BuildWorld, changes
// something, steps some frames, calls Capture and then judges the picture through At and Count.
class HudRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::DesktopOptions options;
        options.Width = ScreenW;
        options.Height = ScreenH;
        options.Hidden = true;
        try {
            platform = Platform::CreateDesktopPlatform(options);
        } catch (const std::exception& error) {
            const char* driver = std::getenv("SDL_VIDEODRIVER");
            // A machine without a desktop skips the test. The offscreen driver needs no display,
            // so with that one chosen a failure to start is a real failure.
            if (driver != nullptr && std::string(driver) == "offscreen") FAIL() << error.what();
            GTEST_SKIP() << "no desktop: " << error.what();
        }
        Platform::SetCurrent(platform.get());
        // These settings are shared by the whole process, so they are in place before the host is
        // built, and TearDown sets the store and touch support back for the tests that follow.
        AppStore::StoreType = EAppStore::GooglePlay;
        JexGame::SupportsTouch = true;
        JexUI::ResetDefaultScale();
        AdventureGame::SetUseTouchControls(true);
        host = std::make_unique<RenderHost>();
        app = std::make_unique<EngineHostApp>(*host);
        // The first frame brings the game into being and loads its content. Game() dereferences
        // host->Game, so nothing may call it before this.
        platform->Step(*app, 1);
        ASSERT_NE(Game().DefaultFont, nullptr);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after SetUp has skipped or failed, so each link may still
        // be null. A state without a scene was not started and is not stopped.
        if (host && host->Game && host->Game->State && host->Game->State->Scene) host->Game->State->Stop();
        World::End();
        // The app was made on *host, so it goes before the host does.
        app.reset();
        host.reset();
        JexGame::InputManager.reset();
        JexGame::SupportsTouch = false;
        AppStore::StoreType = EAppStore::None;
        JexUI::ResetDefaultScale();
        if (platform) Platform::SetCurrent(nullptr);
    }

    RenderGame& Game() { return *host->Game; }
    RenderState& State() { return *host->Game->State; }
    void Step(int frames = 1) { platform->Step(*app, frames); }

    // Waits for the GPU before reading the screen, so the picture holds what the last step drew.
    // At and Count look at this stored copy: after more steps they show the old frame until
    // Capture is called again.
    void Capture(const std::string& name) {
        platform->FinishGpu();
        pixels = platform->Graphics().ReadScreen(width, height);
        JexoraTest::DumpScreenIfAsked("ADVENTURE_RENDER_DIR", name, width, height, pixels);
    }
    JexColor At(int x, int y) const {
        // Four bytes a pixel, row after row from the top: in a picture 1024 wide, (512, 1) starts
        // at (1024 + 512) * 4 = 6144. Past the end of the buffer at() throws, but an x beyond the
        // width silently reads from the next row. Alpha is ignored and given as 255.
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {pixels.at(i), pixels.at(i + 1), pixels.at(i + 2), std::uint8_t{255}};
    }
    // The right and bottom bounds are not counted, so neighbouring boxes can share an edge without
    // counting a pixel twice. An empty box gives 0.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(JexColor)>& test) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += test(At(x, y)) ? 1 : 0;
        return count;
    }

    /// The kitchen with the player, Mom, the fridge and the butter; the yard with its sky. `more`
    /// adds to the world before the kitchen becomes the current room.
    void BuildWorld(const std::function<void(RenderState&)>& more = nullptr) {
        // Captures `more` by value, because the lambda is stored in the state and called later,
        // from Start.
        State().Build = [this, more](RenderState& state) {
            const float p = static_cast<float>(JexGame::PixelScale);
            auto kitchen = World::Make<SaveableRoom>("Kitchen");
            state.AddInitialRoom("House", "Kitchen", kitchen, 0, 0);
            auto yard = World::Make<SaveableRoom>("Backyard");
            state.AddInitialRoom("Yard", "Backyard", yard, 0, 0);  // zones are spaces of their own
            kitchenRoom = kitchen.get();
            yardRoom = yard.get();

            auto fridge = World::Make<InteractableEntity>("Fridge");
            fridge->SetAnimation(std::make_shared<JexAnimation>("Fridge"));
            fridge->SetActionString("Open Fridge");
            kitchen->AddObject(fridge, 36 * p, kitchen->FloorBack());
            auto butter = World::Make<InventoryItem>("Butter");
            butter->SetName("Butter");
            // The player at 46 units stands between the fridge at 36 and the butter at 50, within
            // reach of both, so the HUD has an interact prompt and an item prompt at once.
            butter->Drop(kitchen->StartX + 50 * p, kitchen->FloorMid() - butter->Height, kitchen.get());
            // Zeroed after Drop, so that no speed left from it carries the butter away from its
            // spot.
            butter->DX = 0;
            butter->DY = 0;

            auto mom = World::Make<BehavingActor>("Mom");
            mom->SetAnimation(Character("Mom"));
            mom->Animation()->PlaySequence("StandLeft");
            mom->SetRoom(kitchen.get());
            mom->X = kitchen->StartX + 80 * p;
            // Y is the top edge, so taking off the height puts the feet on the floor line. The
            // butter and the player are placed the same way.
            mom->Y = kitchen->FloorMid() - mom->Height;
            state.Scene->AddObject(mom);
            this->mom = mom.get();

            auto player = World::Make<AdventurePlayer>("Girl");
            player->SetAnimation(Character("Girl"));
            player->Animation()->PlaySequence("StandRight");
            player->SetRoom(kitchen.get());
            player->X = kitchen->StartX + 46 * p;
            player->Y = kitchen->FloorMid() - player->Height;
            state.Player = player.get();
            state.CameraFocusEntity = player.get();
            // Asks for the camera to jump to the player, so a picture taken a few frames later is
            // not caught in the middle of a pan.
            state.MoveCameraInstantly = true;
            state.Scene->AddObject(player);
            if (more) more(state);
            state.SetRoom(kitchen.get());
            state.ShowUI();
            this->player = player.get();
        };
        // Starting the state is what runs Build, so Build must be set by now. After the two frames
        // the room and actor pointers are filled in for the test.
        Game().SetGameState("InGame");
        Step(2);
    }

    std::unique_ptr<Platform::DesktopPlatform> platform;
    std::unique_ptr<RenderHost> host;
    std::unique_ptr<EngineHostApp> app;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    // Borrowed pointers, null until BuildWorld's callback has run. They do not keep the rooms and
    // actors alive, so they are of no use once the world has ended.
    Room* kitchenRoom = nullptr;
    Room* yardRoom = nullptr;
    AdventurePlayer* player = nullptr;
    BehavingActor* mom = nullptr;
};

// Blue tells the two apart: yellow needs it below 100 and white above 235, so no pixel counts as
// both.
bool IsYellow(JexColor c) { return c.R > 200 && c.G > 200 && c.B < 100; }
bool IsWhite(JexColor c) { return c.R > 235 && c.G > 235 && c.B > 235; }

TEST_F(HudRenderTest, PromptsTouchButtonsAndBothSpeakersLines) {
    BuildWorld();
    player->SayText("Hi Mom! What's for dinner?", 10);
    mom->SayText("Brollo, of course!\nWith gravy and yams.", 10);
    Step(20);
    // The prompt texts are checked before any pixels, so a missing prompt fails here by name and
    // not as a low count.
    ASSERT_EQ(State().ActionContextDisplay->InteractText(), "Open Fridge");
    ASSERT_EQ(State().ActionContextDisplay->ItemText(), "Take Butter");
    Capture("hud-speech");
    // The prompts: yellow hints and white texts along the top left.
    EXPECT_GT(Count(0, 0, ScreenW / 2, ScreenH / 4, IsYellow), 50);
    EXPECT_GT(Count(0, 0, ScreenW / 2, ScreenH / 4, IsWhite), 50);
    // The player's yellow line and Mom's white one above their heads.
    const float cameraX = State().Scene->CameraX();
    // Taking the camera's position off a world position gives the place on the screen, which is
    // what Count works in.
    const float cameraY = State().Scene->CameraY();
    const int playerTop = static_cast<int>(player->Y - cameraY);
    const int playerMid = static_cast<int>(player->MidX() - cameraX);
    // The box is cut to the screen because a negative coordinate would turn into a huge index.
    // With playerMid at 100 it runs from 0 to 300, and max(1, ...) keeps at least one row even if
    // the head is above the screen.
    EXPECT_GT(Count(std::max(0, playerMid - 200), std::max(0, playerTop - 120), std::min(ScreenW, playerMid + 200),
                    std::max(1, playerTop), IsYellow),
              30);
    const int momTop = static_cast<int>(mom->Y - cameraY);
    const int momMid = static_cast<int>(mom->MidX() - cameraX);
    EXPECT_GT(Count(std::max(0, momMid - 250), std::max(0, momTop - 120), std::min(ScreenW, momMid + 250),
                    std::max(1, momTop), IsWhite),
              30);
}

TEST_F(HudRenderTest, ALineSpokenLowOnTheScreenStaysAboveTheTouchButtons) {
    // Mom in the room below the kitchen, up the cellar steps: her head is behind the bar of touch
    // buttons, where the camera, framing the player above the bar, still sees her.
    Room* cellar = nullptr;
    // The callback writes to the local `cellar` by reference. That works because BuildWorld steps
    // the frames that run it before it returns.
    BuildWorld([&cellar](RenderState& state) {
        auto room = World::Make<SaveableRoom>("BackRoomBasement");
        state.AddRoom("Cellar", room, state.GetRoom("Kitchen"), ERoomPosition::Below, true);
        cellar = room.get();
    });
    const float bar = State().BottomLetterbox;
    const float cameraY = State().Scene->CameraY();
    const int barTop = ScreenH - static_cast<int>(bar);
    // With no bar, the rest of the test would prove nothing.
    ASSERT_GT(bar, 0);
    mom->SetRoom(cellar);
    // Puts the top of Mom's head 40 pixels below the bar's upper edge, so a bubble placed by her
    // head alone could end up behind the buttons.
    mom->Y = cameraY + static_cast<float>(barTop) + 40;
    Step(1);
    ASSERT_TRUE(mom->CanSpeak());
    mom->SayText("Is anyone up there?\nThe dryer is done!", 10);
    Step(20);
    Capture("hud-speech-low");
    const auto& text = *mom->TextBubble->Text;
    // Compares the lower edge of the text, turned into screen rows, with the top of the bar.
    // Touching it is allowed.
    EXPECT_LE(text.Y + text.Height - cameraY, static_cast<float>(barTop));
    // And there to see, white, in the band just above the bar.
    const int momMid = static_cast<int>(mom->MidX() - State().Scene->CameraX());
    const int left = std::max(0, momMid - 250), right = std::min(ScreenW, momMid + 250);
    EXPECT_GT(Count(left, std::max(0, barTop - 120), right, barTop, IsWhite), 30);
}

TEST_F(HudRenderTest, TheSkyByTheHour) {
    BuildWorld();
    // Only the player is moved here; the current room has to follow in the next frames, and the
    // assertion below makes sure it did.
    player->SetRoom(yardRoom);
    player->X = yardRoom->StartX + 40 * JexGame::PixelScale;
    player->Y = yardRoom->FloorMid() - player->Height;
    State().MoveCameraInstantly = true;
    Step(2);
    ASSERT_EQ(State().CurrentRoom(), yardRoom);
    Cloud::AddClouds();
    for (float hour : {0.0f, 5.5f, 6.0f, 8.0f, 10.0f, 12.0f, 17.0f, 18.0f, 19.5f, 20.5f, 22.0f}) {
        State().TimeOfDay = hour;
        Step(2);
        std::ostringstream name;
        // The hour times 100, padded to four digits, keeps the pictures in order of time: 5.5
        // gives "sky-0550" and 20.5 gives "sky-2050".
        name << "sky-" << std::setw(4) << std::setfill('0') << static_cast<int>(hour * 100);
        Capture(name.str());
        // Above the yard's backdrop the screen shows the sky of the hour.
        const JexColor top = State().GetSkyColor(State().Scene->CameraY() + 1);
        // Screen row 1 matches the world height CameraY() + 1 used for the expected colour. Each
        // channel may be off by 2, which leaves room for rounding.
        const JexColor got = At(ScreenW / 2, 1);
        EXPECT_NEAR(got.R, top.R, 2) << hour;
        EXPECT_NEAR(got.G, top.G, 2) << hour;
        EXPECT_NEAR(got.B, top.B, 2) << hour;
    }
}

TEST_F(HudRenderTest, ThePauseMenuAndItsPopups) {
    BuildWorld();
    Game().ShowPauseMenu();
    Step(3);
    ASSERT_EQ(Game().CurrentGameStateName(), "PauseMenu");
    Capture("pause-menu");
    // The menu's white items sit in the middle of the screen, nothing at its edges.
    EXPECT_GT(Count(ScreenW / 3, ScreenH / 4, 2 * ScreenW / 3, 3 * ScreenH / 4, IsWhite), 500);
    // The outer sixths are columns 0 to 169 and 853 to 1023. One white pixel there means an item
    // has spread out of the middle.
    EXPECT_EQ(Count(0, 0, ScreenW / 6, ScreenH, IsWhite), 0);
    EXPECT_EQ(Count(5 * ScreenW / 6, 0, ScreenW, ScreenH, IsWhite), 0);

    struct Popup {
        const char* Name;
        std::function<void()> Show;
    };
    const Popup popups[] = {
        {"pause-howtoplay-touch", [this] { Game().Menu->ShowHowToPlay(); }},
        {"pause-howtoplay-keys",
         [this] {
             // The setting is off only during the call, so this gives the key version only as long
             // as the popup chooses its text while being shown.
             AdventureGame::SetUseTouchControls(false);
             Game().Menu->ShowHowToPlay();
             AdventureGame::SetUseTouchControls(true);
         }},
        {"pause-startover", [this] { Game().Menu->RestartGame(); }},
        {"pause-about", [this] { Game().Menu->ShowAbout(); }},
        {"pause-exit", [this] { Game().Menu->ShowExitConfirmation(); }},
    };
    for (const Popup& popup : popups) {
        popup.Show();
        Step(3);
        ASSERT_EQ(Game().Menu->PopupCount(), 1) << popup.Name;
        Capture(popup.Name);
        EXPECT_GT(Count(0, 0, ScreenW, ScreenH, IsWhite), 500) << popup.Name;
        // Every line fits: no text reaches the screen's edge rows and columns.
        EXPECT_EQ(Count(0, 0, ScreenW, 2, IsWhite) + Count(0, ScreenH - 2, ScreenW, ScreenH, IsWhite) +
                      Count(0, 0, 2, ScreenH, IsWhite) + Count(ScreenW - 2, 0, ScreenW, ScreenH, IsWhite),
                  0)
            << popup.Name;
        // Each round expects exactly one open popup, so this one has to be gone before the next is
        // shown.
        Game().Menu->CloseAllPopups();
        Step(2);
    }
    Game().Menu->Close();
    Step(2);
    EXPECT_EQ(Game().CurrentGameStateName(), "InGame");
}

TEST_F(HudRenderTest, AnArcadeGamesAttractPlayAndInitialsScreens) {
    // Clears saved data first, so the table starts from DefaultHiScores and not from scores an
    // earlier run has kept.
    JexSaveState::DeleteAll();
    BuildWorld();
    RenderArcade& arcade = *Game().Arcade;
    Game().PushGameState("Dragon", false);
    Step(3);
    ASSERT_TRUE(arcade.AttractShowing());
    Capture("arcade-attract");
    // The arcade screen is centred: its attract colour in the middle, the dark surround outside it.
    const int left = (ScreenW - 800) / 2, top = (ScreenH - 480) / 2;
    // The 800 by 480 arcade screen starts at column 112 and row 48. The match is exact, so a
    // blended or tinted pixel does not count.
    auto attractBlue = [](JexColor c) { return c.R == 20 && c.G == 24 && c.B == 60; };
    EXPECT_GT(Count(left, top, left + 800, top + 480, attractBlue), 800 * 480 / 2);
    // Stops at column 110, leaving out the one right beside the arcade screen's edge.
    EXPECT_EQ(Count(0, 0, left - 1, ScreenH, attractBlue), 0);
    // Logo, table and start line: light pixels in the upper, middle and lower thirds of the screen.
    auto light = [](JexColor c) { return c.R + c.G + c.B > 500; };
    // Light means a channel sum above 500. The attract background comes to 104 and the play
    // background to 480, so neither counts and only what is drawn over them does.
    for (int third = 0; third < 3; ++third)
        EXPECT_GT(Count(left, top + third * 160, left + 800, top + (third + 1) * 160, light), 100) << third;

    arcade.StartGame();
    arcade.SetScore(950);
    auto dragon = std::make_shared<JexEntity>();
    dragon->SetAnimation(std::make_shared<JexAnimation>("Dragon"));
    dragon->X = 120;
    dragon->Y = 200;
    arcade.Scene()->AddObject(dragon);
    Step(3);
    ASSERT_TRUE(arcade.PlayingGame);
    Capture("arcade-play");
    auto sky = [](JexColor c) { return c.R == 90 && c.G == 160 && c.B == 230; };
    EXPECT_GT(Count(left, top, left + 800, top + 480, sky), 800 * 480 / 2);
    // Score at the top left, hi score at the top right.
    EXPECT_GT(Count(left, top, left + 200, top + 60, light), 50);
    EXPECT_GT(Count(left + 600, top, left + 800, top + 60, light), 50);
    EXPECT_EQ(arcade.HiScoreText(), "01200");

    // Ending the game at 950 leads to the game over screen with the initials entry showing, since
    // that score belongs in the table.
    arcade.StopGame();
    Step(3);
    ASSERT_TRUE(arcade.GameOverShowing());
    ASSERT_TRUE(arcade.EntryUI()->Visible());
    Capture("arcade-initials");
    EXPECT_GT(Count(left + 200, top + 120, left + 600, top + 360, light), 100);
    // Takes off the state pushed above, so the in-game state is on top again when TearDown stops
    // it.
    Game().PopGameState();
    Step(2);
}

}  // namespace
