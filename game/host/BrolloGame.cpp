/*
 * Brings the game up in stages: the constructor fixes the pixel scales, InitializeStorageManager
 * hands the room layouts their store, and LoadContent fills in images, sounds, input names and
 * game states before it switches to the logo. The scales are statics, so later steps read them
 * back instead of asking for the store type again. On the way out, Exiting saves the rooms if they
 * were edited.
 */
#include "game/host/BrolloGame.h"

#include <memory>

#include "adventure/arcade/ArcadeGameState.h"
#include "adventure/arcade/HiScoreGameState.h"
#include "adventure/hud/PauseMenuState.h"
#include "adventure/rooms/SaveableRoom.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/PixelParticleSystem.h"
#include "engine/host/AppStore.h"
#include "engine/input/ButtonMapping.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/ContentJexSaveState.h"
#include "engine/ui/AboutDialog.h"
#include "engine/ui/HarvelinLogoState.h"
#include "engine/ui/JexUI.h"
#include "game/arcade/DragonGame.h"
#include "game/story/InGame.h"

namespace Brollo {

using namespace Jexora;

namespace {
bool IsN3DS() { return AppStore::StoreType == EAppStore::N3DS; }
}  // namespace

BrolloGame::BrolloGame(int screenWidth, int screenHeight) : AdventureGame(screenWidth, screenHeight) {
    // The arcade and UI scales depend on the store type, which the host has fixed by now.
    Questrel::ArcadeGameState::ArcadePixelScale = IsN3DS() ? 1 : 2;
    // This scale is 1 on each store; only the arcade scale (1 or 2) and PixelScale (3 or 8) vary.
    JexUI::SetDefaultScale(1);
    JexGame::PixelScale = IsN3DS() ? 3 : 8;
    AboutDialog::GameNameAndVersion = "Brollovia v1.1";
}

const std::vector<std::string>& BrolloGame::SoundNames() {
    static const std::vector<std::string> names = {
        "Static",        "GlassBreak",  "MenuSelect", "MenuMove",      "MenuBack",  "Step",  "Stairs",
        "OpenDoor",      "LockedDoor",  "Bounce",     "Shoot",         "DogBark",   "Meow1", "Meow2",
        "GarageDoor",    "DefaultItem", "Faucet",     "Pigeon1",       "Pigeon2",   "Peck",  "Football",
        "FootballCheer", "Wheelchair",  "Chop",       "Doorbell",      "Tick",      "Tock",  "Heater",
        "Crow",          "Clairdelune", "Trellis",    "TimerRingHigh", "WoodSqueak"};
    return names;
}

// The base class sets up its own storage first; the room store is then published through a static,
// which Exiting relies on when it saves.
void BrolloGame::InitializeStorageManager() {
    AdventureGame::InitializeStorageManager();
    auto store = std::make_shared<ContentJexSaveState>();
    store->SaveFileName = RoomLayoutFile;
    Questrel::SaveableRoom::RoomSaveState = store;
}

void BrolloGame::LoadContent() {
    AdventureGame::LoadContent();

    Debug("Loading image manifest");
    // The manifest goes in before the GetImage and GetFont calls below, which look content up by
    // name.
    LoadImageManifest(DeserializeXml<ImageManifest>(DefaultImagePath + "/ImageManifest.xml"));
    SingleWhitePixelImage = GetImage("SingleWhitePixel");
    // Gives "04b25-1" on N3DS and "04b25-3" elsewhere, so both fonts have to be in the content.
    DefaultFont = GetFont(std::string("04b25-") + (IsN3DS() ? "1" : "3"));
    AddFont("Bitfont", GetImage("Bitfont"), true);

    Debug("Loading sounds");
    for (const std::string& name : SoundNames()) AddSound(name);
    // The track reuses the sound of the same name, so this has to follow the loop that adds it.
    AddMusic("Clairdelune", GetSound("Clairdelune"));

    // Takes its scale from the static that the constructor set, so a later change to that static
    // does not reach this object.
    Questrel::ArcadeGameState::ArcadeParticleSystem =
        std::make_shared<PixelParticleSystem>(Questrel::ArcadeGameState::ArcadePixelScale, 256);

    ConfigureInput();
    JexInputManager& input = *InputManager;
    input.AddMappingAlias("BeginShoot", "VisitWebsite");
    input.AddMappingAlias("SkipIntro", "VisitWebsite");
    input.AddMappingAlias("ArcadeButton1", "Interact");
    input.AddMappingAlias("ArcadeButton2", "Item");
    // This button gets a mapping of its own on Y, while the other arcade names borrow existing
    // ones.
    input.AddMapping("ArcadeButton3", std::make_shared<ButtonMapping>(std::initializer_list<Buttons>{Buttons::Y}));
    input.AddMappingAlias("ArcadeQuit", "MenuBack");

    // The controller is tested first, so its prompt wins even on a touch device.
    if (input.UseControllerAsPrimaryInput())
        Questrel::HiScoreGameState::StartText = "Press -A-";
    else if (UseTouchControls() && JexGame::IsTouchOnly)  // a keyboard is named wherever there is one
        Questrel::HiScoreGameState::StartText = "";
    else
        Questrel::HiScoreGameState::StartText = "Press -X-";

    auto pauseMenu =
        std::make_shared<Questrel::PauseMenuState>(std::vector<std::shared_ptr<GameMenuItem>>{}, true, true);
    pauseMenu->HowToPlayIntroText = HowToPlayIntro;
    AddGameState("PauseMenu", pauseMenu);
    // The logo state is told the name "InGame", so that name must match the one registered on the
    // next line.
    AddGameState("HarvelinLogo", std::make_shared<HarvelinLogoState>("InGame", JexGame::PixelScale));
    AddGameState("InGame", std::make_shared<InGame>());
    AddGameState("Dragon", Questrel::ArcadeGameState::Create<DragonGame>());

    // Comes last, since the state has to be registered under this name before it can be chosen.
    SetGameState("HarvelinLogo");
}

void BrolloGame::ShowPauseMenu() {
    // With no InGame object yet, the test fails and the base class decides.
    if (InGame* inGame = InGame::Instance(); inGame && inGame->InIntro) return;
    AdventureGame::ShowPauseMenu();
}

void BrolloGame::Exiting() {
    JexGame::Exiting();
    if (auto* state = Questrel::AdventureGameState::Instance; state && state->DidEditing)
        Questrel::SaveableRoom::SaveRooms();
}

}  // namespace Brollo
