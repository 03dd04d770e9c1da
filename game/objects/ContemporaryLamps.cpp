/*
 * Both lamps load the same animation in their constructors and choose their side's sequence once
 * they are added to the game.
 */
#include "game/objects/ContemporaryLamps.h"

#include <memory>

#include "engine/graphics/JexAnimation.h"

namespace Brollo {

using Jexora::JexAnimation;

ContemporaryLampLeft::ContemporaryLampLeft() { SetAnimation(std::make_shared<JexAnimation>("ContemporaryLamp")); }

void ContemporaryLampLeft::AddedToGame() {
    RoomObject::AddedToGame();
    Animation()->PlaySequence("Leftside");
}

ContemporaryLampRight::ContemporaryLampRight() {
    auto animation = std::make_shared<JexAnimation>("ContemporaryLamp");
    // The mirrored sequence has to be registered here, because AddedToGame plays "Rightside" by
    // name.
    animation->AddSequenceMirrorX("Rightside", "Leftside");
    SetAnimation(animation);
}

void ContemporaryLampRight::AddedToGame() {
    RoomObject::AddedToGame();
    Animation()->PlaySequence("Rightside");
}

}  // namespace Brollo
