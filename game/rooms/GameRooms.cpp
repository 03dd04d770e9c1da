/*
 * Builds what sets the rooms apart once they receive a zone and rectangle: props, fences, walk
 * limits, open sides, hint lines and light. Every InitializeRoom override passes both arguments to
 * its base class first and only then places things by the room's edges and floor lines. The garage
 * and the backyard share one door: the garage creates it and keeps a plain pointer, and the
 * backyard looks it up through the game state whenever its right side is queried. Exits that
 * depend on the door or the player are worked out anew on each call, and hint lines are likewise
 * chosen when asked for.
 */
#include "game/rooms/GameRooms.h"

#include <algorithm>
#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/objects/SimpleObjects.h"
#include "adventure/objects/TiledObject.h"
#include "adventure/state/AdventureGameState.h"
#include "adventure/state/World.h"
#include "engine/core/JexGame.h"
#include "game/characters/Mom.h"
#include "game/characters/Pigeon.h"
#include "game/objects/Appliances.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/GarageDoor.h"
#include "game/objects/InsideWindow.h"
#include "game/objects/Ladder.h"
#include "game/objects/OutsideWindow.h"
#include "game/objects/PlainFurniture.h"
#include "game/objects/WallSwitch.h"
#include "game/story/StoryFlag.h"
#include "game/television/TV.h"
#include "game/yard/CrowsNest.h"

namespace Brollo {

using Jexora::JexColor;
using Jexora::JexGame;
using Questrel::AdventureGameState;
using Questrel::SimpleObject;
using Questrel::TiledObject;
using Questrel::World;

namespace {

const JexColor NeighbourTint(107, 155, 214);

// For fences whose end pieces or depth must be set explicitly; the depth is in place before the
// caller adds the fence to a room.
std::shared_ptr<TiledObject> Fence(const std::string& baseName, int segments, bool drawStart, bool drawEnd,
                                   float depth) {
    auto fence = World::Make<TiledObject>(baseName, segments, drawStart, drawEnd);
    fence->SetDepth(depth);
    return fence;
}

// Leaves end pieces and depth at the TiledObject defaults, which a caller can still adjust before
// adding the fence, as the street rooms do.
std::shared_ptr<TiledObject> Fence(const std::string& baseName, int segments) {
    return World::Make<TiledObject>(baseName, segments);
}

/// The bottom of the player's bounding box, or none without a player.
bool PlayerInFrontOf(float floorLine) {
    AdventureGameState* state = AdventureGameState::Instance;
    // With no game state or no player the answer is false, so the garage exits and the porch's
    // left exit count as closed.
    if (!state || !state->Player) return false;
    // Y grows downward, so a larger bottom edge means standing nearer the front. The comparison is
    // strict: a bottom edge exactly on the line does not count.
    return static_cast<float>(state->Player->BoundingBox().Bottom()) > floorLine;
}

// Null means no game state, no Garage under that name, or a garage whose InitializeRoom has not
// yet built its door. A dynamic_cast of null gives null, so a failed room lookup needs no check of
// its own.
GarageDoor* FindGarageDoor() {
    AdventureGameState* state = AdventureGameState::Instance;
    if (!state) return nullptr;
    auto* garage = dynamic_cast<Garage*>(state->FindRoom("Garage"));
    return garage ? garage->GarageDoor : nullptr;
}

}  // namespace

void AtticLeft::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    AtticRoom::InitializeRoom(zone, rectangle);
    AddRightExit();
    SetStartMoveX(StartX + Px(7));
}

void AtticRight::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    AtticRoom::InitializeRoom(zone, rectangle);
    AddLeftExit();
    SetEndMoveX(EndX() - Px(9));
}

void BackRoomBack::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    OutsideRoom::InitializeRoom(zone, rectangle);
    AddRightExit();
    auto blocked = World::Make<SimpleObject>("FrontFenceStartBlocked");
    blocked->SetDepth(0.91f);
    // This form is given x without StartX, whereas props added without coordinates have StartX or
    // EndX worked into their X beforehand.
    AddObject(blocked, -Px(1), FloorFront());
    AddObject(Fence("FrontFence", 11, false, false, 0.91f), Px(5), FloorBack());
}

void BackRoomBasement::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    InsideRoom::InitializeRoom(zone, rectangle);
    AddLeftExit();
    // Measured from the left edge, so walking stops at the same distance however wide the
    // rectangle is.
    SetEndMoveX(StartX + Px(55));
}

void BackRoomFront::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    InsideRoom::InitializeRoom(zone, rectangle);
    SetEndMoveX(StartX + Px(55));
}

float BackRoomFront::GetCeiling(float x) const {
    // s runs from 0 to 1 across the slope. Up to StartX + Px(36) it is 0 and the ceiling is StartY
    // + Px(2); halfway along the next Px(21) it is 0.5 and the ceiling is half of Px(21) lower;
    // beyond that the clamp keeps it level at the full drop.
    float s = std::clamp((x - StartX - Px(36)) / Px(21), 0.0f, 1.0f);
    return StartY + Px(2) + s * Px(21);
}

void BackerYardFront::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    OutsideRoom::InitializeRoom(zone, rectangle);
    AddObject(Fence("FrontFence", 11, false, false, 0.91f), 0, FloorBack());
    auto blocked = World::Make<SimpleObject>("FrontFenceEndBlocked");
    blocked->SetDepth(0.91f);
    AddObject(blocked, Px(66), FloorFront());
}

void Backyard::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    OutsideRoom::InitializeRoom(zone, rectangle);
    AddLeftExit();
}

// Asked of the door itself instead of being set up with AddRightExit, so toggling the door opens
// or closes this edge at once. A door that cannot be found counts as closed.
bool Backyard::HasRightExit() const {
    GarageDoor* door = FindGarageDoor();
    return door && door->Open();
}

// Both overloads ignore their argument and follow the exit, so they agree for every height and
// box.
bool Backyard::HasObjectRight(float y) const { return HasRightExit(); }

bool Backyard::HasObjectRight(const JexMath::Rectangle& boundingBox) const { return HasRightExit(); }

void BedroomParents::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    InsideRoom::InitializeRoom(zone, rectangle);
    auto window = World::Make<InsideWindow>();
    window->X = StartX + Px(25);
    window->Y = StartY + Px(4);
    AddObject(window);
    // A plain pointer that does not own the window; it must not be used once the window is gone.
    Window = window.get();
}

std::string BedroomParents::PlayerSayText() const {
    Mom* mom = Mom::Instance.Get();
    // Compares room identity, so the line appears only while Mom is in this very room.
    if (mom && mom->Room() == this) return "Mom is having bit of a meltdown...\nI should help get food on the table.";
    return {};
}

void FrontStreetPeabody::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    OutsideRoom::InitializeRoom(zone, rectangle);
    AddRightExit();
    auto left = Fence("StreetFence", 9);
    left->StartImageOffset = JexGame::PixelScale;
    // The small offset keeps the left fence from sharing a depth with the right one, so their
    // drawing order does not hang on a tie.
    left->SetDepth(left->Depth() + 0.001f);
    left->Color = NeighbourTint;
    AddObject(left, 0, FloorBack());
    auto right = Fence("StreetFence", 9);
    right->EndImageOffset = JexGame::PixelScale;
    right->Color = NeighbourTint;
    AddObject(right, Px(70), FloorBack());
}

void FrontStreetRight::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    OutsideRoom::InitializeRoom(zone, rectangle);
    AddLeftExit();
    auto left = Fence("StreetFence", 11);
    left->StartImageOffset = JexGame::PixelScale;
    left->SetDepth(left->Depth() + 0.001f);
    AddObject(left, 0, FloorBack());
    auto right = Fence("StreetFence", 7);
    right->EndImageOffset = JexGame::PixelScale;
    AddObject(right, Px(80), FloorBack());
}

void FrontYard::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    OutsideRoom::InitializeRoom(zone, rectangle);
    // One level serves both as the fence's position and as the value kept in the field, so the two
    // stay in step.
    NextYardGroundLevel = EndY() - Px(4);
    AddObject(Fence("FrontFence", 19, true, true, 0.91f), 0, NextYardGroundLevel);
}

std::string FrontYard::PlayerSayText() const {
    if (Story::Has(StoryFlag::CanStuffBrollo)) return {};
    return "It snowed last night, but\nit is already melting.";
}

void Garage::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    InsideRoom::InitializeRoom(zone, rectangle);
    auto car = World::Make<Car>();
    car->X = StartX + Px(10);
    // Y is the top edge, so subtracting the height rests the car's bottom on the middle floor
    // line.
    car->Y = FloorMid() - car->Height;
    AddObject(car);

    auto door = World::Make<Brollo::GarageDoor>();
    // Places the door almost wholly beyond the left edge, with only Px(2) of its width reaching
    // into the room.
    door->X = StartX - door->Width + Px(2);
    door->Y = FloorFront() - door->Height;
    AddObject(door);
    // Does not own the door. Until this runs the field is null, which HasLeftExit and the
    // backyard's lookup both treat as closed.
    GarageDoor = door.get();

    auto doorSwitch = World::Make<WallSwitch>();
    doorSwitch->SetActionString("Use Door Control");
    Brollo::GarageDoor* garageDoor = door.get();
    WallSwitch* switchObject = doorSwitch.get();
    // Captures plain pointers because a shared pointer to the switch, stored in the switch's own
    // action, would keep it alive forever. Both objects must therefore exist whenever the action
    // runs.
    doorSwitch->SwitchAction = [garageDoor, switchObject] {
        switchObject->PlaySound("Click");
        garageDoor->Toggle();
    };
    doorSwitch->X = StartX + Px(55);
    doorSwitch->Y = FloorBack() - Px(10);
    AddObject(doorSwitch);
}

// The null test must precede Open(), since the field is empty before InitializeRoom. The backyard
// side asks only for an open door, while leaving from here also depends on where the player
// stands.
bool Garage::HasLeftExit() const { return PlayerInFrontOf(FloorBack()) && GarageDoor && GarageDoor->Open(); }

bool Garage::HasRightExit() const { return PlayerInFrontOf(FloorBack()); }

bool Garage::HasObjectLeft(float y) const { return HasLeftExit(); }

bool Garage::HasObjectLeft(const JexMath::Rectangle& boundingBox) const { return HasLeftExit(); }

void Hallway::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    InsideRoom::InitializeRoom(zone, rectangle);
    auto ladder = World::Make<Brollo::Ladder>();
    // The ladder is built either way and only its visibility depends on the flag, which is read
    // once here.
    ladder->Visible = Story::Has(StoryFlag::HaveLadder);
    AddObject(ladder, Px(109), FloorMid());
    Ladder = ladder.get();
}

std::string Hallway::PlayerSayText() const {
    if (Story::Has(StoryFlag::CanStuffBrollo)) return {};
    return "I should head to the kitchen\nand see how things are coming along.";
}

std::string Kitchen::PlayerSayText() const {
    if (Story::Has(StoryFlag::StuffedBrollo)) return {};
    return "Smells like onions and sage cooking.\nSmells like Thanksgiving!";
}

void LaundryRoom::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    InsideRoom::InitializeRoom(zone, rectangle);
    // Adds to the limit the base class has already set, so it must follow the base call.
    SetStartMoveX(StartMoveX() + Px(33));
    auto furnace = World::Make<Furnace>();
    furnace->X = StartX + Px(20);
    furnace->Y = FloorFront() - furnace->Height;
    AddObject(furnace);
}

void LivingRoom::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    InsideRoom::InitializeRoom(zone, rectangle);
    auto window = World::Make<InsideWindow>();
    window->X = StartX + Px(15);
    window->Y = StartY + Px(22);
    AddObject(window);
}

void LivingRoom::HoldLightLevel(float level) {
    held = true;
    // Setting both levels leaves Update no gap to ease across, so the change is immediate. Nothing
    // in this class clears the hold again.
    desiredLightLevel = level;
    currentLightLevel = level;
}

void LivingRoom::Update(float secondsElapsed) {
    InsideRoom::Update(secondsElapsed);
    // Maps the screen's level into a narrow band: 0 gives 0.8, 0.5 gives 0.9 and 1 gives 1.0.
    // Without a television the last target stays.
    if (TV* tv = TV::Instance.Get(); tv && !held) desiredLightLevel = tv->LightLevel() * 0.2f + 0.8f;
    // Closes a tenth of the gap on each call: from 1.0 toward 0.8 the level goes to 0.98, then
    // 0.964.
    currentLightLevel = currentLightLevel + (desiredLightLevel - currentLightLevel) * 0.1f;
}

std::string PeabodyBackyard::PlayerSayText() const {
    CrowsNest* nest = CrowsNest::Instance.Get();
    if (nest && nest->HasSpoon()) return "There's something shiny up in\nthe crow's nest...";
    return {};
}

void PeabodyBedroom::AddedToGame() {
    InsideRoom::AddedToGame();
    // Set after the base step so that nothing done there can replace the dim level.
    SetLightLevel(0.4f);
}

void PeabodyFrontYard::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    OutsideRoom::InitializeRoom(zone, rectangle);
    NextYardGroundLevel = EndY() - Px(4);
    auto fence = Fence("FrontFence", 20, true, false, 0.91f);
    fence->Color = NeighbourTint;
    AddObject(fence, 0, NextYardGroundLevel);
}

std::string PeabodyFrontYard::PlayerSayText() const {
    if (Story::Has(StoryFlag::HaveLadder)) return {};
    return "Who decorates for Thanksgiving!?\nMr. Peabody sure loves his holidays!";
}

void PeabodyHallUpstairs::AddedToGame() {
    InsideRoom::AddedToGame();
    SetLightLevel(0.4f);
}

std::string PeabodyKitchen::PlayerSayText() const {
    if (Story::Has(StoryFlag::BrolloInOven)) return {};
    return "Wow, nice kitchen!\nAnd two, huge ovens!";
}

void Porch::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    OutsideRoom::InitializeRoom(zone, rectangle);
    AddLeftExit();
    AddObject(Fence("PorchFence", 19, true, true, 0.01f), 0, EndY());
    AddObject(Fence("FrontFence", 19), static_cast<float>(Room::RoomWidth) - Px(1), EndY());
    auto window = World::Make<OutsideWindow>();
    window->X = EndX() - window->Width - Px(15);
    window->Y = StartY + Px(22);
    AddObject(window);
    Pigeon::AddPerch(StartX + Px(5), StartY - Px(5), 0.5f);
}

// AddLeftExit supplies the base answer; the player's position then narrows it.
bool Porch::HasLeftExit() const { return OutsideRoom::HasLeftExit() && PlayerInFrontOf(FloorBack()); }

void WallOutsideBack::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    OutsideRoom::InitializeRoom(zone, rectangle);
    auto window = World::Make<OutsideWindow>();
    // Counts back from the right edge, leaving Px(25) between the window and the room's end.
    window->X = EndX() - window->Width - Px(25);
    window->Y = StartY + Px(23);
    window->DoorEntityYOffset = Px(3);
    AddObject(window);
    Window = window.get();
}

}  // namespace Brollo
