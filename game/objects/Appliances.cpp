/*
 * Configures the laundry machines in their constructors. The washer and dryer get one-cell door
 * animations and an item space, and leave opening and closing to OpenableContainer, while the
 * furnace is a plain picture with a depth and collision priority.
 */
#include "game/objects/Appliances.h"

#include <memory>

#include "engine/core/Truncate.h"
#include "engine/graphics/JexAnimation.h"
#include "game/objects/ArtPixels.h"

namespace Brollo {

using Jexora::JexAnimation;

namespace {

/// A sheet whose closed and open pictures are the given cells.
std::shared_ptr<JexAnimation> DoorAnimation(const std::string& sheet, int openCell) {
    // Cell 0 is the closed door on both sheets, but the open door is cell 2 for the washer and 1
    // for the dryer, so the caller passes it.
    auto animation = std::make_shared<JexAnimation>(sheet);
    animation->AddSequence("Closed", {0}, 0, false);
    animation->AddSequence("Open", {openCell}, 0, false);
    return animation;
}

}  // namespace

WashingMachine::WashingMachine() {
    SetAnimation(DoorAnimation("WashingMachine", 2));
    SetName("Washing Machine");
    SetShortName("Washer");
    SetItemXOffset(Px(4));
    SetItemYOffset(Px(11));
    // Px gives a fraction-capable value, and the limit is cut down to a whole number.
    MaxItemWidth = Jexora::TruncateToInt(Px(7));
    MaxItemHeight = Jexora::TruncateToInt(Px(5));
}

bool WashingMachine::Interact(Questrel::RoomObject& entity) { return OpenableContainer::Interact(entity); }

ClothesDryer::ClothesDryer() {
    SetAnimation(DoorAnimation("ClothesDryer", 1));
    SetName("Clothes Dryer");
    SetShortName("Dryer");
    SetItemXOffset(Px(3));
    SetItemYOffset(Px(12));
    MaxItemWidth = Jexora::TruncateToInt(Px(7));
    MaxItemHeight = Jexora::TruncateToInt(Px(6));
}

bool ClothesDryer::Interact(Questrel::RoomObject& entity) { return OpenableContainer::Interact(entity); }

Furnace::Furnace() {
    InitializeFromSimpleImage("Furnace");
    depth = 0.15f;
    SetCollisionPriority(0.75f);
}

}  // namespace Brollo
