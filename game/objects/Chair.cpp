/*
 * Seats an occupier by nudging its position and turning it according to how the chair's image name
 * ends. Chair does this when a use starts, and SeatOccupier is a free function, so it also works
 * for an InteractableEntity that is not a Chair.
 */
#include "game/objects/Chair.h"

#include "engine/graphics/JexAnimation.h"
#include "game/characters/BrolloActor.h"
#include "game/objects/ArtPixels.h"

namespace Brollo {

namespace {

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

// The shifts add to the current position, so call it once per sitting. For "ChairRight" the
// occupier moves one art pixel left and plays WalkLeft; a name with neither ending keeps X and
// plays Stand.
void SeatOccupier(Questrel::InteractableEntity& chair, const std::string& imageName) {
    Questrel::BehavingActor* occupier = chair.Occupier;
    if (!occupier) return;
    if (auto* character = dynamic_cast<BrolloActor*>(occupier)) occupier->Y += character->SitOffset;
    auto animation = occupier->Animation();
    std::string sequence = "Stand";
    if (EndsWith(imageName, "Right")) {
        sequence = "WalkLeft";
        occupier->X -= Px(1);
    } else if (EndsWith(imageName, "Left")) {
        sequence = "WalkRight";
        occupier->X += Px(1);
    }
    // An occupier without that sequence keeps its current animation.
    if (animation && animation->HasSequence(sequence)) animation->PlaySequence(sequence);
}

Chair::Chair(const std::string& imageName) : InteractableEntity(imageName), imageName(imageName) {
    InteractSeconds = 0;
}

void Chair::StartInteraction() {
    InteractableEntity::StartInteraction();
    SeatOccupier(*this, imageName);
}

}  // namespace Brollo
