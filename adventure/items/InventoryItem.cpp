/*
 * Moves an item between the world and its carrier. Pickup detaches the item from its container,
 * its room or its bare scene, tried in that order. The Drop that takes an entity works out a spot
 * at the carrier's front edge, hands over to the coordinate Drop to enter the room and settle the
 * height, then adds a toss. Gravity follows the same path: a container sets it to zero and
 * dropping restores it from BaseGravity.
 */
#include "adventure/items/InventoryItem.h"

#include <cctype>
#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/objects/ArtPixels.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "engine/core/JexScene.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"

namespace Questrel {

using Jexora::JexGame;

namespace {

// Without a random generator this gives 0, so a toss falls back to its base speeds.
float NextRandom() { return JexGame::Random ? JexGame::Random->Next() : 0.0f; }

// Compares zones, not rooms, so a neighbouring room of the same zone counts too. A null room or no
// game state gives false, which makes Drop lay the item down without a toss.
bool IsInZoneOfCurrentRoom(const Questrel::Room* room) {
    AdventureGameState* state = AdventureGameState::Instance;
    Questrel::Room* current = state ? state->CurrentRoom() : nullptr;
    return room && current && room->Zone == current->Zone;
}

}  // namespace

InventoryItem::InventoryItem() : BaseGravity(Px(121)) { InitializeItem(); }

InventoryItem::InventoryItem(const std::string& imageName) : MovingRoomObject(imageName), BaseGravity(Px(121)) {
    InitializeItem();
}

void InventoryItem::InitializeItem() {
    // The offset grows before it is used: from 0, the first item gets depth 0.301 and the next
    // 0.302, so overlapping items do not share a depth.
    DepthOffset += 0.001f;
    SetDepth(0.3f + DepthOffset);
    SetCollisionPriority(0.7f);
    SetCollisionGroup("InventoryItem");
}

std::string InventoryItem::IndefiniteArticle() const {
    std::string itemName = Name();
    if (itemName.empty()) return "a";
    // toupper is undefined for negative values, which a plain char can hold, hence the cast.
    switch (std::toupper(static_cast<unsigned char>(itemName.front()))) {
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U':
            return "an";
        default:
            return "a";
    }
}

void InventoryItem::AppendDropActionString(std::string& builder) const {
    builder += "Drop ";
    builder += Name();
}

void InventoryItem::AppendTakeActionString(std::string& builder) const {
    builder += "Take ";
    builder += Name();
}

// The container is asked with force, so a closed one gives the item up too. On a refusal the
// method returns before DoExtraPickupStuff, and the pickup text is kept for a later try.
InventoryItem* InventoryItem::Pickup(RoomObject& entity, bool playSound) {
    if (playSound) PlaySound(Sound);
    if (Container) {
        if (!Container->RemoveItem(*this, true)) return nullptr;
    } else if (Questrel::Room* current = Room()) {
        current->RemoveObject(*this, true);
    } else if (auto holder = JexObject::Scene()) {
        holder->RemoveObject(shared_from_this());
    }
    DoExtraPickupStuff(entity);
    return this;
}

void InventoryItem::DoExtraPickupStuff(RoomObject& entity) {
    auto* player = dynamic_cast<AdventurePlayer*>(&entity);
    if (!player || InitialPickupText.empty()) return;
    // The copy keeps the words for SayText while the field is emptied, so the next pickup finds
    // nothing to say.
    std::string text = InitialPickupText;
    InitialPickupText.clear();
    player->SayText(text);
}

bool InventoryItem::Drop(RoomObject& entity, bool useMomentum) {
    bool facingLeft = false;
    if (auto animation = entity.Animation()) {
        if (const auto& sequence = animation->CurrentSequence()) {
            const std::string& sequenceName = sequence->Name;
            // Facing is read from the end of the sequence name: "WalkLeft" means left, while
            // another ending or no animation means right. The length test keeps the subtraction
            // from wrapping on short names.
            facingLeft = sequenceName.size() >= 4 && sequenceName.compare(sequenceName.size() - 4, 4, "Left") == 0;
        }
    }
    float dropX = facingLeft ? entity.X : static_cast<float>(entity.BoundingBox().Right());
    if (!Drop(dropX - Width / 2, entity.Y + Px(3) - Height / 2, entity.Room())) return false;
    if (!IsInZoneOfCurrentRoom(Room())) return true;
    // Set after the item has entered the room, because AddedToGame clears both speeds. A random
    // value of 0.5 gives 14 art pixels per second sideways and 18 upwards.
    DX = (12 + 4 * NextRandom()) * static_cast<float>(JexGame::PixelScale);
    DY = -(16 + 4 * NextRandom()) * static_cast<float>(JexGame::PixelScale);
    if (useMomentum) {
        if (facingLeft) DX = -DX;
        DX += entity.DX;
    }
    return true;
}

bool InventoryItem::Drop(float x, float y, Questrel::Room* target) {
    X = x;
    Y = y;
    SetRoom(target);
    if (target) target->AddObject(std::static_pointer_cast<RoomObject>(shared_from_this()), true);
    Gravity = BaseGravity;
    if (target) FloorLevel = target->FloorMid();
    // Y grows downwards: with the floor at 200, an item 16 high dropped at 190 would reach 206, so
    // it is raised to 184.
    if (BoundingBox().Bottom() > FloorLevel) Y = FloorLevel - Height;
    // Outside the current zone the item skips the fall and is laid on its floor at once.
    if (!IsInZoneOfCurrentRoom(target)) Y = FloorLevel - Height;
    PlaySound(Sound);
    return true;
}

void InventoryItem::Update(float secondsElapsed) { MovingRoomObject::Update(secondsElapsed); }

}  // namespace Questrel
