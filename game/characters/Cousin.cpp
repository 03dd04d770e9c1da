#include "game/characters/Cousin.h"

#include "game/objects/ArtPixels.h"
#include "game/objects/KiddieFurniture.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

namespace {

bool IsKiddieChair(const Questrel::RoomObject& object) { return dynamic_cast<const KiddieChair*>(&object) != nullptr; }

}  // namespace

Cousin::Cousin(const std::string& imageName) : BrolloActor(imageName) {
    RunSpeed = Px(500);
    SetName("Cousin");
    SetLookAtString("It's my cousin Nina.\n(or is it Tina?)");
    ChairType = &IsKiddieChair;
    SitOffset = -Px(1);
}

bool Cousin::CanOpenDoor(Questrel::DoorBase* door) {
    if (!Story::Has(StoryFlag::LeonArrived)) return false;
    return BrolloActor::CanOpenDoor(door);
}

}  // namespace Brollo
