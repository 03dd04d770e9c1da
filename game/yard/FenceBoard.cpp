/*
 * Runs one spot on a fence that is either a board or an open hole, told apart by Visible. The
 * crowbar turns the board into the hole and puts a separate board item into the room; the ham bone
 * works only on the hole, where it can bring the dog out. The name, the look text and the accepted
 * items follow Visible, and nothing here sets it back to true.
 */
#include "game/yard/FenceBoard.h"

#include "adventure/rooms/Room.h"
#include "adventure/state/World.h"
#include "game/objects/ArtPixels.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"
#include "game/yard/HamBone.h"
#include "game/yard/YardItems.h"

namespace Brollo {

FenceBoard::FenceBoard() : InteractableEntity("FenceBoard") {
    SetVerticalPlacement(Questrel::EItemPlacement::Wall);
    HorizontalVolumeDecayFactor = 5;
}

// Worked out on each call and not stored, so the barking and the bone's effect end as soon as
// MrPickles() finds a dog in the world.
bool FenceBoard::DogInHole() { return Story::Has(StoryFlag::PicklesMissing) && !GameWorld::MrPickles(); }

const std::string& FenceBoard::Name() const {
    // The strings are static because Name returns a reference, which must outlive the call.
    static const std::string board = "Loose Board", hole = "Hole in the Fence";
    return Visible ? board : hole;
}

void FenceBoard::AddedToRoom() {
    InteractableEntity::AddedToRoom();
    // A board that already lies on the dining table cannot be on the fence too, so the hole is
    // open from the start.
    if (Story::Has(StoryFlag::DiningTableHasBoard)) Visible = false;
}

std::string_view FenceBoard::LookAtString() const {
    if (Visible) return "Hmmm, it might fit our\ndining room table...";
    return DogInHole() ? "I think the barking is\ncoming from in here." : "I'll put the board back tomorrow...";
}

bool FenceBoard::CanItemInteract(Questrel::InventoryItem& item) {
    if (dynamic_cast<Crowbar*>(&item)) return Visible;
    if (dynamic_cast<HamBone*>(&item)) return !Visible;
    return false;
}

std::string_view FenceBoard::GetItemInteractText(Questrel::InventoryItem& item) {
    if (dynamic_cast<Crowbar*>(&item)) return "Pry Board off of Fence with Crowbar";
    if (dynamic_cast<HamBone*>(&item)) return "Wave Ham Bone in Hole";
    return {};
}

bool FenceBoard::ItemInteract(Questrel::InventoryItem& item) {
    Questrel::Room* room = Room();
    if (dynamic_cast<Crowbar*>(&item) && Visible) {
        Visible = false;
        if (room) {
            auto board = Questrel::World::Make<FenceBoardItem>();
            board->X = X - Px(1);
            board->Y = Y - Px(1);
            room->AddObject(board);
            // With its base gravity the new board drops from the fence instead of hanging where it
            // was placed.
            board->Gravity = board->BaseGravity;
        }
        PlaySound("WoodSqueak");
        GameWorld::PlayerSays("Ooof! There we go!");
    } else if (dynamic_cast<HamBone*>(&item) && !Visible) {
        if (DogInHole() && room) {
            GameWorld::PlayerSays("Mr. Pickles!");
            GameWorld::MakeMrPickles(*room, MidX());
            PlaySound("DogBark");
        } else {
            GameWorld::PlayerSays("No reason to do that now!");
        }
    }
    return false;
}

void FenceBoard::Update(float secondsElapsed) {
    InteractableEntity::Update(secondsElapsed);
    if (!DogInHole()) return;
    barkSeconds -= secondsElapsed;
    if (barkSeconds < 0) {
        PlaySound("DogBark");
        // The next bark comes after 1 to 6 seconds; a draw of 0.5 gives 3.5. Since barkSeconds
        // starts at 0, the first bark comes on the first update with time elapsed while the dog is
        // in the hole.
        barkSeconds = 1 + 5 * GameWorld::Random();
    }
}

}  // namespace Brollo
