#pragma once
#include <memory>

#include "adventure/items/MovingRoomObject.h"

namespace Jexora {
class JexImage;
}

namespace Brollo {

/// A scrap flung by chopping: it bounces about, fades over its last two seconds and is gone after
/// ten. Owned by its scene alone.
class FoodPiece : public Questrel::MovingRoomObject {
public:
    static constexpr float LifeSeconds = 10;

    /// The ammunition image "SlingshotAmmo", fetched on first use.
    static std::shared_ptr<Jexora::JexImage> ShotImage();

    explicit FoodPiece(Jexora::JexColor color);

    bool HasBounced = false;
    float SecondsSoFar() const { return secondsSoFar; }

    void Update(float secondsElapsed) override;
    void HitWall() override;
    void Bounce() override;

private:
    float secondsSoFar = 0;
    Jexora::JexColor baseColor;
};

}  // namespace Brollo
