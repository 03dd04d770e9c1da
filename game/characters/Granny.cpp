/*
 * Runs Granny as a chair to push, a source of complaints and a lap for the bird. Interact hands
 * the player grannyInventory and calls StartPushing; while Pusher is set, Update places her beside
 * the pusher, and dropping that item ends in StopPushing, where she may comment on the spot.
 * ItemInteract takes the bird, and Update then keeps it with her through UpdateBrollo until the
 * player carries it again. Depths and walk frames are saved when either state begins and put back
 * when it ends.
 */
#include "game/characters/Granny.h"

#include <cmath>

#include "adventure/rooms/Room.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/sound/JexSoundInstance.h"
#include "game/characters/CousinNina.h"
#include "game/characters/GrannyInventory.h"
#include "game/characters/InterruptedBehavior.h"
#include "game/food/BrolloBird.h"
#include "game/objects/ArtPixels.h"
#include "game/rooms/GameRooms.h"
#include "game/story/DiningRoom.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"
#include "game/yard/HeatLamp.h"

namespace Brollo {

namespace {

std::shared_ptr<GrannyComplainBucket> Complaints(const std::vector<std::string>& lines) {
    return std::make_shared<GrannyComplainBucket>(lines);
}

// A null room matches no type, and a room of a derived class matches its base as well.
template <class T>
bool Is(const Questrel::Room* room) {
    return dynamic_cast<const T*>(room) != nullptr;
}

}  // namespace

Granny::Granny()
    : BrolloActor("Granny"),
      noisyBucket(Complaints({"It is too noisy here!", "What?", "What? I can't hear you!"})),
      clockBucket(Complaints({"I can't think with\nthat clock ticking!", "Yes, but not here."})),
      smallBucket(Complaints({"It is claustrophobic here!", "I need some space!", "Yes, but not here."})),
      coldBucket(Complaints({"It is too cold out here!", "Brrr..."})),
      noHeaterBucket(Complaints({"I need the heater on!", "It is too cold out here!", "Brrr..."})),
      heaterTooFarBucket(Complaints({"The heater is too far away!", "It is too cold out here!", "Brrr..."})),
      garageBucket(Complaints({"Ick - it smells\nlike car exhaust!", "I can't think in here."})) {
    Instance = this;
    grannyInventory = std::make_shared<GrannyInventory>(*this);
    SetDepth(0.4f);
    SetCollisionPriority(0.8f);
    SetActionString("Push Granny");
    auto animation = Animation();
    // Checked at construction, so an incomplete image fails here and not when she is first pushed
    // or given the bird.
    if (!animation->HasSequence("WalkLeftWithBrolloRaw") || !animation->HasSequence("WalkLeftWithBrolloCooked") ||
        !animation->HasSequence("Stand"))
        throw Jexora::FormatError("Character image \"Granny\" needs \"Stand\" and the walks with the brollo");
    animation->AddSequenceMirrorX("WalkRightWithBrolloRaw", "WalkLeftWithBrolloRaw");
    animation->AddSequenceMirrorX("WalkRightWithBrolloCooked", "WalkLeftWithBrolloCooked");
}

void Granny::Constructed() {
    BrolloActor::Constructed();
    Questrel::World::Keep(grannyInventory);
}

std::shared_ptr<GrannyComplainBucket> Granny::GetInterruptBucket() const {
    Questrel::Room* room = Room();
    if (Is<LivingRoom>(room)) return noisyBucket;
    if (Is<Kitchen>(room)) return noisyBucket;
    if (Is<DiningRoom>(room)) return clockBucket;
    if (Is<BackRoomFront>(room)) return smallBucket;
    if (Is<Garage>(room)) return garageBucket;
    // Indoor rooms not named above suit her, so they give no bucket.
    if (!Is<OutsideRoom>(room)) return nullptr;
    // Outdoors the heat lamp counts only in these two rooms; anywhere else outside is cold
    // whatever the lamp does.
    if (!Is<Backyard>(room) && !Is<BackRoomBack>(room)) return coldBucket;
    HeatLamp* lamp = HeatLamp::Instance.Get();
    if (!lamp || !lamp->On) return noHeaterBucket;
    // Only the horizontal distance counts. If Px(15) is 15, a lamp at 100 warms her at 115 but not
    // at 116.
    if (std::fabs(lamp->MidX() - MidX()) > Px(15)) return heaterTooFarBucket;
    return nullptr;
}

void Granny::StartPushing(Questrel::MovingActor& pusher) {
    SetActionString(std::string());
    Pusher = &pusher;
    Animation()->PlaySequence("WalkRight");
    // Saved before the depth changes, for StopPushing to restore. A second StartPushing without a
    // stop between would save the pushed depth instead.
    depthBak = Depth();
    SetDepth(pusher.Depth() - 0.001f);
    if (CousinNina* nina = CousinNina::Instance.Get()) nina->ResetIdleActions(true);
}

bool Granny::StopPushing() {
    // She comments only when the player lets go, so this must run before Pusher is cleared.
    // Testing Pusher first keeps a missing player from matching a missing pusher.
    if (Pusher && Pusher == GameWorld::Player() && !Story::Has(StoryFlag::TableIsSet)) {
        if (std::shared_ptr<GrannyComplainBucket> bucket = GetInterruptBucket()) {
            SayText(bucket->MainComplaint);
        } else {
            SayText("It is nice and comfortable here!");
            // Being left in a comfortable spot while the bird is in the oven is what sets off her
            // story.
            if (Story::Has(StoryFlag::BrolloInOven))
                if (CousinNina* nina = CousinNina::Instance.Get()) nina->TriggerGrannyStory();
        }
    }
    Pusher = nullptr;
    SetDepth(depthBak);
    Animation()->PlaySequence("Stand");
    SetActionString("Push Granny");
    return true;
}

bool Granny::CurrentIsInterrupted() const {
    return HasBehavior("Interrupted") && CurrentBehavior() == &GetBehavior("Interrupted");
}

// InterruptBehavior asks this before it pesters her, so nobody holds her while she is pushed or
// has the bird.
bool Granny::CanBeInterrupted() const {
    if (Pusher || brollo) return false;
    return BrolloActor::CanBeInterrupted();
}

JexMath::Rectangle Granny::BoundingBox() const {
    JexMath::Rectangle box = BrolloActor::BoundingBox();
    auto animation = Animation();
    if (animation && animation->CurrentSequence() && animation->CurrentSequence()->Name == "Stand") {
        const int pixel = Jexora::JexGame::PixelScale;
        // Standing, she is narrower by one art pixel on each side: with a scale of 2, a box at X
        // 10 and 40 wide becomes X 12 and 36 wide.
        box.X += pixel;
        box.Width -= 2 * pixel;
    }
    return box;
}

bool Granny::CanItemInteract(Questrel::InventoryItem& item) { return dynamic_cast<BrolloBird*>(&item) != nullptr; }

std::string_view Granny::GetItemInteractText(Questrel::InventoryItem& item) {
    return dynamic_cast<BrolloBird*>(&item) ? "Put Brollo on Grandma's Lap" : std::string_view();
}

bool Granny::ItemInteract(Questrel::InventoryItem& item) {
    auto* bird = dynamic_cast<BrolloBird*>(&item);
    if (!bird) return false;
    // Her "Interrupted" behaviour passes this on to whoever holds her, which ends the pestering.
    if (CurrentIsInterrupted()) InterruptBehavior();
    Questrel::AdventurePlayer* player = GameWorld::Player();
    if (player) {
        // Must be cleared before UpdateBrollo runs below, which takes a bird still carried by the
        // player as picked up again and would release it at once.
        if (player->CarriedItem == bird) player->CarriedItem = nullptr;
        player->ClearForceStart();
        player->SayText("Granny - can you hold\nthis for me?");
    }
    brollo = bird;
    brolloDepthBak = bird->Depth();
    bird->SetDepth(Depth() - 0.001f);
    if (Questrel::AdventureGameState* state = GameWorld::State(); state && state->Scene) {
        // On her lap the bird is in the scene but in no room's list.
        state->Scene->AddObject(std::static_pointer_cast<Questrel::RoomObject>(bird->shared_from_this()));
    }
    UpdateBrollo();
    UpdateAnimations();
    PlaySound("DefaultItem");
    return false;
}

void Granny::UpdateBrollo() {
    BrolloBird* bird = brollo;
    if (!bird) return;
    Questrel::AdventurePlayer* player = GameWorld::Player();
    // The player picking the bird up is noticed here, not reported: her claim ends, its old depth
    // returns and the plain walk frames come back.
    if (player && player->CarriedItem == bird) {
        bird->SetDepth(brolloDepthBak);
        brollo = nullptr;
        UpdateAnimations();
        return;
    }
    // While she is pushed, the walk frames with the brollo stand in for the bird, so the object
    // itself is hidden and cannot be touched.
    bird->Visible = Pusher == nullptr;
    bird->SetCollisionEnabled(bird->Visible);
    // Repeated on each update, so that neither gravity nor leftover speed carries the bird off her
    // lap.
    bird->Gravity = 0;
    bird->DX = 0;
    bird->DY = 0;
    bird->SetMidPoint(MidPoint());
    bird->SetRoom(Room());
}

void Granny::UpdateAnimations() {
    auto animation = Animation();
    auto walkLeft = animation->GetSequence("WalkLeft");
    auto walkRight = animation->GetSequence("WalkRight");
    if (brollo) {
        // Saved only once: a further call with the bird on her lap would otherwise take the
        // swapped frames for the originals.
        if (!walkLeftFramesBak) walkLeftFramesBak = walkLeft->Frames;
        if (!walkRightFramesBak) walkRightFramesBak = walkRight->Frames;
        const bool cooked = brollo->Cooked;
        // Frames are swapped inside the ordinary walk sequences, so code that plays "WalkLeft" or
        // "WalkRight" need not know about the bird.
        walkLeft->Frames =
            animation->GetSequence(cooked ? "WalkLeftWithBrolloCooked" : "WalkLeftWithBrolloRaw")->Frames;
        walkRight->Frames =
            animation->GetSequence(cooked ? "WalkRightWithBrolloCooked" : "WalkRightWithBrolloRaw")->Frames;
        return;
    }
    if (walkLeftFramesBak) walkLeft->Frames = walkLeftFramesBak;
    if (walkRightFramesBak) walkRight->Frames = walkRightFramesBak;
    // Emptied so that the next bird makes a fresh backup.
    walkLeftFramesBak.reset();
    walkRightFramesBak.reset();
}

bool Granny::Interact(Questrel::RoomObject& entity) {
    Questrel::AdventurePlayer* player = GameWorld::Player();
    if (&entity != player) return BrolloActor::Interact(entity);
    if (player->CarriedItem) {
        player->SayText("My hands are full!");
        return false;
    }
    if (Story::Has(StoryFlag::TwinsDistracted) && !Story::Has(StoryFlag::TableIsSet)) {
        player->SayText("I don't need her right now,\nand she is being a good distraction.");
        return false;
    }
    if (Story::Has(StoryFlag::AdultsSitting)) {
        player->SayText("I should leave her here\nfor dinner.");
        return false;
    }
    if (CurrentIsInterrupted()) InterruptBehavior();
    // Carrying this item is what makes the player's drop action let go of her, and it also fills
    // the hands, so nothing else can be carried meanwhile.
    player->CarriedItem = grannyInventory.get();
    StartPushing(*player);
    if (!brollo) SayText("Can I help you, dear?");
    return true;
}

void Granny::Update(float secondsElapsed) {
    Questrel::MovingActor* pusher = Pusher;
    // She borrows the pusher's speed for the base update only; afterwards DX returns to 0, because
    // her place is set from the pusher's.
    if (pusher) DX = std::fabs(pusher->DX);
    BrolloActor::Update(secondsElapsed);
    if (brollo) UpdateBrollo();
    // Read again, as the base update may have ended the pushing.
    pusher = Pusher;
    if (pusher) {
        SetRoom(pusher->Room());
        // Her left edge overlaps the pusher's right edge by Px(3): with the pusher ending at 100
        // and Px(3) being 3, X is 97.
        X = static_cast<float>(pusher->BoundingBox().Right()) - Px(3);
        if (Questrel::Room* room = Room()) Y = room->FloorMid() - Height;
        DX = 0;
        if (pusher->DX != 0) {
            if (!wheelchairSound) {
                if (!Jexora::JexGame::Instance) return;
                try {
                    wheelchairSound = Jexora::JexGame::Instance->StartSound("Wheelchair", true, Volume());
                } catch (const Jexora::LookupError&) {
                    // A sound that cannot be found leaves the chair silent; the next update with a
                    // moving pusher tries again.
                    return;
                }
                if (!wheelchairSound) return;
            }
            wheelchairSound->SetVolume(Volume());
            return;
        }
    }
    // Reached when nobody pushes or the pusher stands still, so the rolling sound lasts only as
    // long as the motion.
    if (wheelchairSound) {
        wheelchairSound->Stop();
        wheelchairSound.reset();
    }
}

void Granny::AddedToGame() {
    BrolloActor::AddedToGame();
    Animation()->PlaySequence("Stand");
}

void Granny::RemovedFromGame() {
    BrolloActor::RemovedFromGame();
    // Update may not run again after removal, so the sound has to be stopped here.
    if (wheelchairSound) {
        wheelchairSound->Stop();
        wheelchairSound.reset();
    }
}

}  // namespace Brollo
