/*
 * Keeps no open or closed flag: Toggle and Open read the frame on show, where 0 is closed, 1
 * halfway and 2 open. Each moving sequence starts at frame 1, which is how Toggle knows to leave
 * it alone.
 */
#include "game/objects/GarageDoor.h"

#include <memory>

#include "engine/core/JexGame.h"
#include "engine/graphics/JexAnimation.h"
#include "game/objects/ShownCell.h"

namespace Brollo {

GarageDoor::GarageDoor() {
    auto animation = std::make_shared<Jexora::JexAnimation>("GarageDoor");
    animation->AddSequence("Closed", {0}, 0, false);
    animation->AddSequence("Close", {1, 0}, 0.6f, false);
    animation->AddSequence("Opened", {2}, 0, false);
    animation->AddSequence("Open", {1, 2}, 0.6f, false);
    SetAnimation(animation);
    animation->PlaySequence("Closed");
    depth = 0.3f;
}

int GarageDoor::ShownFrame() const {
    auto animation = Animation();
    // Without an animation the result is -1, which counts as neither open nor closed.
    return animation ? ShownCell(*animation) : -1;
}

bool GarageDoor::Open() const { return ShownFrame() == 2; }

void GarageDoor::Toggle() {
    int frame = ShownFrame();
    if (frame == 2)
        Animation()->PlaySequence("Close");
    else if (frame == 0)
        Animation()->PlaySequence("Open");
    else
        return;
    if (Jexora::JexGame::Instance) Jexora::JexGame::Instance->PlaySound("GarageDoor");
}

void GarageDoor::AddedToGame() {
    RoomObject::AddedToGame();
    // Settles the door at rest: a door at frame 1 becomes closed.
    Animation()->PlaySequence(Open() ? "Opened" : "Closed");
}

}  // namespace Brollo
