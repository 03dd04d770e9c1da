/*
 * Sets up the props that need more than an image name. The look-at props store their texts through
 * inherited setters, and the two cafe chairs use the same art and choose their side when they are
 * added to the game.
 */
#include "game/objects/PlainFurniture.h"

#include <memory>

#include "engine/graphics/JexAnimation.h"

namespace Brollo {

using Jexora::JexAnimation;

LookAtProp::LookAtProp(const std::string& imageName, const std::string& name, const std::string& lookAt)
    : InteractableEntity(imageName) {
    SetName(name);
    SetLookAtString(lookAt);
}

LookAtWallProp::LookAtWallProp(const std::string& imageName, const std::string& name, const std::string& lookAt)
    : LookAtProp(imageName, name, lookAt) {
    SetVerticalPlacement(Questrel::EItemPlacement::Wall);
}

BrotherBed::BrotherBed() { SetAnimation(std::make_shared<JexAnimation>("BrotherBed")); }

CafeChairLeft::CafeChairLeft() { SetAnimation(std::make_shared<JexAnimation>("CafeChair")); }

void CafeChairLeft::AddedToGame() {
    RoomObject::AddedToGame();
    Animation()->PlaySequence("Leftside");
}

CafeChairRight::CafeChairRight() {
    auto animation = std::make_shared<JexAnimation>("CafeChair");
    // Derives "Rightside" by mirroring "Leftside" in X. It must be registered here, before
    // AddedToGame plays it by name.
    animation->AddSequenceMirrorX("Rightside", "Leftside");
    SetAnimation(animation);
}

void CafeChairRight::AddedToGame() {
    RoomObject::AddedToGame();
    Animation()->PlaySequence("Rightside");
}

}  // namespace Brollo
