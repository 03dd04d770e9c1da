/*
 * Builds an ingredient item whose name doubles as the name of its image, with one still frame for
 * each of its two states.
 */
#include "game/food/IngredientItem.h"

#include <memory>

#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexAnimation.h"
#include "game/objects/ArtPixels.h"

namespace Brollo {

IngredientItem::IngredientItem(const std::string& ingredient, int width, int height) {
    // Without a game instance there is no image to fetch, so null is passed on to the animation.
    auto image = Jexora::JexGame::Instance ? Jexora::JexGame::Instance->GetImage(ingredient) : nullptr;
    auto animation = std::make_shared<Jexora::JexAnimation>(image, Jexora::TruncateToInt(Px(static_cast<float>(width))),
                                                            Jexora::TruncateToInt(Px(static_cast<float>(height))));
    // Frame 0 is the unused picture and frame 1 the used one.
    animation->AddSequence("Unused", {0}, 0, false);
    animation->AddSequence("Used", {1}, 0, false);
    SetAnimation(animation);
    SetName(ingredient);
    SetIsItemInteractable(true);
}

}  // namespace Brollo
