/*
 * Runs the console in two ways: as a scene of sounds and television pictures while an actor
 * occupies it, and as an arcade state pushed when the player uses it. Both need the cartridge,
 * kept as the story flag ConsoleHasGorbwing, and power, kept in hasPower. ItemInteract sets the
 * first and SetPower the second. StartInteraction begins a chain in which PlayGameSound schedules
 * its own next call, while ShowOnTV changes the small television's picture if there is one.
 */
#include "game/objects/GameConsole.h"

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/actors/BehavingActor.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "engine/graphics/JexAnimation.h"
#include "game/characters/Brother.h"
#include "game/characters/Mom.h"
#include "game/objects/GorbwingCartridge.h"
#include "game/objects/TVSmall.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

using Jexora::JexGame;
using Questrel::AdventurePlayer;

namespace {

void ShowOnTV(const std::string& sequence) {
    if (TVSmall* tv = TVSmall::Instance.Get()) tv->Play(sequence);
}

}  // namespace

GameConsole::GameConsole() : InteractableEntity("GameConsole"), brotherComplainBucket(), brotherExclaimBucket() {
    Instance = this;
    if (JexGame::Random) {
        brotherComplainBucket = Jexora::RandomBucket<std::string>(JexGame::Random);
        brotherExclaimBucket = Jexora::RandomBucket<std::string>(JexGame::Random);
    }
    brotherComplainBucket.Add({"Where is my Gorbwing game?", "It was in my pocket when\nI came back from Sam's...",
                               "Where did I leave my game?"});
    // The two blank entries are drawn like the others, so two of the six exclamations have no
    // words.
    brotherExclaimBucket.Add({"Careful...", "Flap, flap!", "Got it!", " ", " ", "I'm a big, gorbwing!"});
    SetActionString("Use Video Game System");
    SetVerticalPlacement(Questrel::EItemPlacement::Wall);
    depth = 0.44f;
    HorizontalVolumeDecayFactor = 10;
    VerticalVolumeDecayFactor = 10;
}

bool GameConsole::HasGame() const { return Story::Has(StoryFlag::ConsoleHasGorbwing); }

bool GameConsole::CanItemInteract(Questrel::InventoryItem& item) {
    return dynamic_cast<GorbwingCartridge*>(&item) != nullptr;
}

std::string_view GameConsole::GetItemInteractText(Questrel::InventoryItem& item) {
    return CanItemInteract(item) ? "Insert Game Cartridge" : std::string_view();
}

bool GameConsole::ItemInteract(Questrel::InventoryItem& item) {
    // Refused before anything changes, so a wrong item leaves the flags, the television and the
    // carried item as they were.
    if (!CanItemInteract(item)) return false;
    Story::Set(StoryFlag::ConsoleHasGorbwing);
    if (Brother* brother = Brother::Instance.Get()) brother->ResetIdleActions(true);
    if (Mom* mom = Mom::Instance.Get()) mom->UpdatePlayerRemind();
    // With the bread already found, the cartridge is the last thing needed for the stuffing step.
    // The save below comes after both flags are set.
    if (Story::Has(StoryFlag::HaveBread)) {
        Story::Set(StoryFlag::CanStuffBrollo);
        if (InGame* game = InGame::Instance()) game->DoCanStuffBrolloStuff();
    }
    Jexora::JexSaveState::Save();

    SetActionString("Play Gorbwing");
    if (AdventurePlayer* player = GameWorld::Player()) {
        // The cartridge stays a world object, out of play, so that the player's stored targets
        // remain valid until the frame ends.
        if (player->CarriedItem == &item) player->CarriedItem = nullptr;
        player->SayText("Ready to play!");
    }
    ShowOnTV("Title");
    PlaySound("DefaultItem");
    return true;
}

bool GameConsole::Interact(Questrel::RoomObject& entity) {
    if (!dynamic_cast<AdventurePlayer*>(&entity)) return false;
    // The cartridge is checked before the power, so an empty, unplugged console speaks of the
    // missing game.
    if (!HasGame()) {
        GameWorld::PlayerSays("There is no game cartridge\nto play!");
        return false;
    }
    if (!hasPower) {
        GameWorld::PlayerSays("It is unplugged!");
        return false;
    }
    JexGame::Instance->PushGameState("Dragon", false, [this] { GameEnded(); });
    return true;
}

void GameConsole::ScheduleGameSound(float seconds) {
    DoBehaviorAction([this] { PlayGameSound(); }, seconds);
}

void GameConsole::StartInteraction() {
    InteractableEntity::StartInteraction();
    Questrel::BehavingActor* occupier = Occupier;
    if (!occupier) return;
    // With the cartridge but no power nothing is said or scheduled; without the cartridge the
    // occupier complains, whatever the power.
    if (HasGame()) {
        if (!hasPower) return;
        ShowOnTV("On");
        if (occupier->CanSpeakLowPriority()) occupier->SayText(brotherExclaimBucket.Choose());
        // A random value of 0.5 gives a wait of 0.25 + 0.125 = 0.375 seconds.
        ScheduleGameSound(0.25f + 0.25f * static_cast<float>(GameWorld::Random()));
    } else if (occupier->CanSpeakLowPriority()) {
        occupier->SayText(brotherComplainBucket.Choose());
    }
}

void GameConsole::PlayGameSound() {
    Questrel::BehavingActor* occupier = Occupier;
    // Each test draws anew, and the second is reached only when the first drew 0.01 or more. Draws
    // of 0.5 and then 0.05 play the coin; 0.5 and then 0.5 play the flap.
    if (GameWorld::Random() < 0.01) {
        PlaySound("DragonDie");
        if (occupier) occupier->SayText("Nooo!");
        // The title stays up during this longer wait; the next call puts "On" back unless it draws
        // another death.
        ScheduleGameSound(3);
        ShowOnTV("Title");
        return;
    }
    if (GameWorld::Random() < 0.1) {
        PlaySound("DragonCoin");
        if (occupier && occupier->CanSpeakLowPriority()) occupier->SayText(brotherExclaimBucket.Choose());
    } else {
        PlaySound("DragonFlap");
    }
    if (TVSmall* tv = TVSmall::Instance.Get(); tv && tv->CurrentSequenceName() != "On") tv->Play("On");
    ScheduleGameSound(0.25f + 0.25f * static_cast<float>(GameWorld::Random()));
}

void GameConsole::StopInteraction() {
    InteractableEntity::StopInteraction();
    if (HasGame() && hasPower) ShowOnTV("Title");
}

bool GameConsole::CanChangePower(bool power) {
    if (!Story::Has(StoryFlag::ConsoleHasGorbwing)) {
        GameWorld::PlayerSays("Why do that?");
        return false;
    }
    if (!Story::Has(StoryFlag::AdultsSitting)) {
        GameWorld::PlayerSays("It is a good distraction.\nI should leave it plugged in.");
        return false;
    }
    // The flag is set before the brother is interrupted, so while it stands a later call returns
    // here and does not send the children to the table again.
    if (Story::Has(StoryFlag::KidsSitting)) return true;
    Story::SetAndSave(StoryFlag::KidsSitting);
    if (Brother* brother = Brother::Instance.Get())
        brother->DoPlayerInterrupt("Game time is OVER!\nGo to the dinner table!", [] {
            if (InGame* game = InGame::Instance()) game->KidsSitDown(false);
        });
    return true;
}

// Losing power also ends the play of whoever is at the console: the occupier stands, if its
// animation can, and its behaviour is interrupted. Power coming back without the cartridge leaves
// the television unchanged.
void GameConsole::SetPower(bool power) {
    hasPower = power;
    if (!power) {
        ShowOnTV("Off");
        if (Questrel::BehavingActor* occupier = Occupier) {
            if (auto animation = occupier->Animation(); animation && animation->HasSequence("Stand"))
                animation->PlaySequence("Stand");
            occupier->Stop(3);
            occupier->InterruptBehavior();
        }
    } else if (HasGame()) {
        ShowOnTV("Title");
    }
}

}  // namespace Brollo
