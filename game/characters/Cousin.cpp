/*
 * Gives both twins their shared speed, name and seating, and holds back their use of doors until
 * LeonArrived is set.
 */
#include "game/characters/Cousin.h"

#include "game/objects/ArtPixels.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

Cousin::Cousin(const std::string& imageName) : BrolloActor(imageName) {
    RunSpeed = Px(500);
    SetName("Cousin");
    SetLookAtString("It's my cousin Nina.\n(or is it Tina?)");
    ChairType = &IsKiddieChair;
    SitOffset = -Px(1);
}

bool Cousin::CanOpenDoor(Questrel::DoorBase* door) {
    if (!Story::Has(StoryFlag::LeonArrived)) return false;
    // The flag only lifts the ban; the base class still decides about each door.
    return BrolloActor::CanOpenDoor(door);
}

}  // namespace Brollo
