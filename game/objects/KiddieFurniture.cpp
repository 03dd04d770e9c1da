/*
 * The chairs seat their occupier through SeatOccupier from Chair.h, which gets the chair and the
 * image name kept at construction; the table only sets its texts, stacking and depth.
 */
#include "game/objects/KiddieFurniture.h"

#include "game/objects/Chair.h"

namespace Brollo {

KiddieChair::KiddieChair(const std::string& imageName) : KiddieFurniture(imageName), imageName(imageName) {
    InteractSeconds = 0;
}

void KiddieChair::StartInteraction() {
    KiddieFurniture::StartInteraction();
    SeatOccupier(*this, imageName);
}

KiddieTable::KiddieTable() : KiddieFurniture("KiddieTable") {
    SetName("Kiddie Table");
    SetVerticalStackable(Questrel::EItemStackable::Top);
    SetLookAtString("It is the kid's table.\nI don't have to sit there this year!");
    depth = 0.52f;
}

}  // namespace Brollo
