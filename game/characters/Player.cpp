/*
 * Adds the game's rules to the framework's player: aiming, the ham bone goal, limits while pushing
 * Granny, and refusals that depend on the carried item. A touch callback leaves a finger's pull in
 * touchShotAxis; UpdateAiming() then merges it with the pad axes, fires when the pull collapses,
 * and stores it in lastShotAxis, from which Draw() takes the shot path. BeginShoot gates the whole
 * aim, and while it is held with a slingshot in hand she neither walks nor makes step sounds.
 */
#include "game/characters/Player.h"

#include <algorithm>
#include <cmath>

#include "adventure/hud/GameTouchArea.h"
#include "adventure/rooms/Door.h"
#include "adventure/rooms/Room.h"
#include "adventure/rooms/Stairs.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationCoordinates.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/input/JexInputManager.h"
#include "engine/input/JexTouch.h"
#include "game/characters/Granny.h"
#include "game/characters/GrannyInventory.h"
#include "game/characters/Mom.h"
#include "game/characters/MrPickles.h"
#include "game/characters/Peabody.h"
#include "game/characters/WalkSequences.h"
#include "game/food/BrolloBird.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/Trellis.h"
#include "game/rooms/GameRooms.h"
#include "game/shooter/Slingshot.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"
#include "game/yard/HamBone.h"

namespace Brollo {

using Jexora::JexGame;

namespace {

// MappingExists() is asked before IsDown(), so a missing input manager or an unmapped action
// simply reads as not held.
bool BeginShootHeld() {
    Jexora::JexInputManager* input = JexGame::InputManager.get();
    return input && input->MappingExists("BeginShoot") && input->IsDown("BeginShoot");
}

float Axis(const std::string& name) {
    Jexora::JexInputManager* input = JexGame::InputManager.get();
    return input ? input->GetAxis(name) : 0.0f;
}

float Length(JexMath::Vector2 v) { return std::hypot(v.X, v.Y); }

bool IsZero(JexMath::Vector2 v) { return v.X == 0 && v.Y == 0; }

}  // namespace

Player::Player() {
    auto animation = std::make_shared<Jexora::JexAnimation>("Girl");
    // Must run before PlaySequence(): an image without its own "StandLeft" gets that sequence
    // here.
    AddWalkAndStandSequences(*animation, "Player image \"Girl\"", [this] { DoStep(); });
    animation->PlaySequence("StandLeft");
    SetAnimation(animation);
    CanOpenDoors = false;
    RunSpeed = Px(500);
    SetDepth(0.16f);
    if (auto hands = animation->GetCoordinates("CoordsHands", Jexora::JexColor::Green))
        HandPositions = animation->GetFramePoints(hands->Coordinates);
}

// The touch hook is installed here and not in the constructor, because weak_from_this() yields an
// empty pointer until a shared_ptr owns the object.
void Player::Constructed() {
    AdventurePlayer::Constructed();
    Questrel::AdventureGameState* state = GameWorld::State();
    if (!state || !state->GameTouchArea) return;
    // Weak: the touch area outlives this world's player.
    std::weak_ptr<Jexora::JexObject> weak = weak_from_this();
    state->GameTouchArea->TouchFunction = [weak](const Jexora::JexTouch& touch) {
        auto self = std::dynamic_pointer_cast<Player>(weak.lock());
        return self ? self->HandleGameTouchAreaTouch(touch) : false;
    };
}

bool Player::CarriesBrusselShooter() const {
    auto* slingshot = dynamic_cast<Slingshot*>(CarriedItem);
    return slingshot && slingshot->IsBrusselShooter;
}

bool Player::Aiming() const { return CarriesBrusselShooter() && BeginShootHeld(); }

bool Player::HandleGameTouchAreaTouch(const Jexora::JexTouch& touch) {
    Questrel::AdventureGameState* state = GameWorld::State();
    Questrel::GameTouchArea* area = state ? state->GameTouchArea.get() : nullptr;
    switch (touch.TouchState) {
        case Jexora::EJexTouchState::Released:
        case Jexora::EJexTouchState::Invalid:
            // Always, also when "BeginShoot" was let go first: no stale aim or capture may remain.
            if (haveTouch && area) area->ReleaseTouch(touch.TouchID);
            haveTouch = false;
            touchShotAxis = JexMath::Vector2();
            // While BeginShoot is still down lastShotAxis is kept: the next UpdateAiming()
            // compares the vanished pull with it, and that is what fires the shot.
            if (!BeginShootHeld()) lastShotAxis = JexMath::Vector2();
            return false;
        case Jexora::EJexTouchState::Pressed:
            if (!BeginShootHeld()) return false;
            initialTouchPosition = touch.Position;
            haveTouch = true;
            if (area) area->CaptureTouch(touch.TouchID);
            return false;
        case Jexora::EJexTouchState::Moved:
        case Jexora::EJexTouchState::Held: {
            if (!haveTouch || !BeginShootHeld()) return false;
            const JexMath::Vector2 d(touch.Position.X - initialTouchPosition.X,
                                     touch.Position.Y - initialTouchPosition.Y);
            const float length = Length(d);
            // Guards the divisions by length below; a finger back at its starting point keeps the
            // previous pull.
            if (length == 0) return false;
            const float ppi = JexGame::Instance ? static_cast<float>(JexGame::Instance->ScreenPPI()) : 200.0f;
            // The pull reaches full strength at a drag of one ppi, and its vertical sign is
            // flipped. With ppi 200, a drag of (-60, 80) has length 100 and strength 0.5, which
            // gives the axis (-0.3, -0.4).
            const float strength = std::clamp(ppi > 0 ? length / ppi : 1.0f, -1.0f, 1.0f);
            touchShotAxis = JexMath::Vector2(d.X / length * strength, -(d.Y / length * strength));
            return false;
        }
    }
    return false;
}

void Player::DoStep() {
    if (!BeginShootHeld()) Step();
}

void Player::Draw() {
    AdventurePlayer::Draw();
    if (Aiming()) Slingshot::DrawShotPath(HandPosition(), JexMath::Vector2(-lastShotAxis.X, lastShotAxis.Y));
}

void Player::Update(float secondsElapsed) {
    AdventurePlayer::Update(secondsElapsed);
    UpdateHamBoneGoal();
    UpdateAiming();
}

// Polled each frame: it needs the bone in hand, more than 30% of the front yard behind her and a
// dog that follows. With StartX 0 and Width 1000 her middle must pass 300.
void Player::UpdateHamBoneGoal() {
    if (!dynamic_cast<HamBone*>(CarriedItem)) return;
    auto* yard = dynamic_cast<FrontYard*>(Room());
    if (!yard || MidX() <= yard->StartX + 0.3f * yard->Width) return;
    if (!GameWorld::DogFollowsBone()) return;
    DropItem();
    SayText("Mr. Pickles should be safe here.", 3, true, nullptr);
    Story::Set(StoryFlag::PicklesFound);
    Story::SetAndSave(StoryFlag::BrolloCooked);
    if (BrolloBird* bird = BrolloBird::Instance.Get()) bird->Cook();
    if (Mom* mom = Mom::Instance.Get()) mom->UpdatePlayerRemind();
    if (Peabody* peabody = Peabody::Instance.Get()) peabody->ResetIdleActions(true);
    if (MrPickles* dog = MrPickles::Instance.Get()) dog->ResetIdleActions(true);
}

// A shot is a sudden loss of pull: it fires when the axis length falls by more than 0.5 between
// two updates with BeginShoot held. From (-0.8, 0) to (0.1, 0) the length drops from 0.8 to 0.1,
// so she shoots right at 80 times the pixel scale; a release in smaller steps does not fire.
void Player::UpdateAiming() {
    if (!CarriesBrusselShooter()) return;
    JexMath::Vector2 axis(Axis("MoveLeftRight"), Axis("MoveUpDown"));
    if (!IsZero(touchShotAxis)) axis = touchShotAxis;
    if (BeginShootHeld()) {
        // She faces against the pull, the way the shot will go.
        if (axis.X < 0)
            PlayIfNotCurrent("WalkRight");
        else if (axis.X > 0)
            PlayIfNotCurrent("WalkLeft");
        if (Length(axis) < Length(lastShotAxis) - 0.5f) {
            PlaySound("Shoot");
            const float scale = static_cast<float>(JexGame::PixelScale);
            Slingshot::Shoot(*this, Jexora::JexColor(48, 170, 20), HandPosition(), lastShotAxis.X * -scale * 100,
                             lastShotAxis.Y * scale * 100);
        }
    }
    // Must stay last: the comparison and the shot above need the pull of the previous update, as
    // the current one has already collapsed.
    lastShotAxis = axis;
}

// The box is 8 pixel units wide around the truncated middle, whatever the frame's width. With MidX
// 100.7 and a scale of 4 it starts at 84 and spans 32.
JexMath::Rectangle Player::BoundingBox() const {
    const int pixel = JexGame::PixelScale;
    const int left = Jexora::TruncateToInt(MidX()) - 4 * pixel;
    return JexMath::Rectangle(left, Jexora::TruncateToInt(Y), 8 * pixel, Jexora::TruncateToInt(Height));
}

void Player::Unfreeze() {
    AdventurePlayer::Unfreeze();
    if (Questrel::AdventureGameState* state = GameWorld::State()) state->CameraFocusEntity = this;
}

// Any carried slingshot blocks movement here, loaded or not, while Aiming() needs the loaded one.
bool Player::CanMove() const {
    if (!AdventurePlayer::CanMove()) return false;
    if (dynamic_cast<Slingshot*>(CarriedItem) && BeginShootHeld()) return false;
    return true;
}

void Player::SetCanMove(bool value) { AdventurePlayer::SetCanMove(value); }

// When she pushes Granny to the right and Granny can go no further, she is put back so that Granny
// still fits between her and EndMoveX(), with an overlap of Px(3). A refusal by the base check
// stands.
bool Player::CheckBounds() {
    if (!AdventurePlayer::CheckBounds()) return false;
    Granny* granny = Granny::Instance.Get();
    if (granny && granny->Pusher == this && DX > 0 && !granny->CanMoveRight()) {
        MoveToLocationStopped = true;
        X = EndMoveX() - Width - granny->Width + Px(3);
        return false;
    }
    return true;
}

bool Player::CanPickUp(Questrel::InventoryItem& item) {
    Granny* granny = Granny::Instance.Get();
    if (granny && CarriedItem == static_cast<Questrel::InventoryItem*>(&granny->Inventory())) return false;
    return AdventurePlayer::CanPickUp(item);
}

// A refusal also speaks a line, so a call is not a silent query. The trellis is refused in both
// cases, stairs only while pushing Granny, doors only with the bird in hand.
bool Player::CanInteractWith(Questrel::InteractableEntity& entity) {
    Granny* granny = Granny::Instance.Get();
    const bool trellis = dynamic_cast<Trellis*>(&entity) != nullptr;
    if (granny && granny->Pusher == this && (dynamic_cast<Questrel::Stairs*>(&entity) || trellis)) {
        SayText("Not while I'm pushing Granny!");
        return false;
    }
    if (dynamic_cast<BrolloBird*>(CarriedItem) && (dynamic_cast<Questrel::Door*>(&entity) || trellis)) {
        SayText("Not while holding this Brollo!");
        return false;
    }
    return AdventurePlayer::CanInteractWith(entity);
}

}  // namespace Brollo
