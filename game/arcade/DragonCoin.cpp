/*
 * Decides by a shared bucket whether a coin appears, spins it, and removes it either half a second
 * after it is collected or when it is left of the view. Dragon calls WinkOut on contact and Update
 * then counts the time down, while DragonGame draws from the bucket between column pairs.
 */
#include "game/arcade/DragonCoin.h"

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene.h"
#include "engine/graphics/JexAnimation.h"
#include "game/arcade/DragonGame.h"

namespace Brollo {

using namespace Jexora;

RandomBucket<bool>& DragonCoin::CoinBucket() {
    // Rebuilt for each new application object, so that its seed decides where coins appear.
    static std::shared_ptr<JexRandom> builtFor;
    static RandomBucket<bool> bucket;
    if (!JexGame::Random)
        throw InvalidOperation("DragonCoin::CoinBucket: the game's random generator does not exist yet");
    if (builtFor != JexGame::Random) {
        builtFor = JexGame::Random;
        bucket = RandomBucket<bool>(builtFor);
        bucket.Add(true, 3).Add(false, 3);
    }
    return bucket;
}

DragonCoin::DragonCoin() {
    SetAnimation(std::make_shared<JexAnimation>("DragonCoin"));
    if (Animation()->HasSequence("Spin")) Animation()->PlaySequence("Spin");
    GetSrcRectangleFromAnimation();
    SetDepth(0.7f);
    SetCollisionGroup("Coin");
}

void DragonCoin::WinkOut() {
    Animation()->PlaySequence("WinkOut");
    // Without this the dragon would score the same coin again on each frame it still overlaps.
    SetCollisionEnabled(false);
    disappearSeconds = 0.5f;
    winkingOut = true;
}

void DragonCoin::Update(float secondsElapsed) {
    JexEntity::Update(secondsElapsed);
    std::shared_ptr<JexScene> scene = JexObject::Scene();
    if (!scene) return;
    if (winkingOut) {
        disappearSeconds -= secondsElapsed;
        if (disappearSeconds <= 0) {
            scene->RemoveObject(shared_from_this());
            // Ends here so that the edge test below cannot remove the coin a second time.
            return;
        }
    }
    DragonGame* game = DragonGame::Instance;
    if (game &&
        static_cast<float>(BoundingBox().Right()) < game->CameraX + static_cast<float>(game->ArcadeScreenRectangle.X))
        scene->RemoveObject(shared_from_this());
}

}  // namespace Brollo
