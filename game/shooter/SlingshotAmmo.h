#pragma once
#include <memory>

#include "adventure/items/MovingRoomObject.h"

namespace Jexora {
class JexImage;
}

namespace Brollo {

/// One fired sprout: it flies, bounces off floors and walls, fades after 8 seconds and is gone
/// after 10. It belongs to its scene alone.
class SlingshotAmmo : public Questrel::MovingRoomObject {
public:
    static inline const char* CollisionGroupName = "SlingshotAmmo";
    static constexpr float FadeSeconds = 8;
    static constexpr float LifeSeconds = 10;

    /// The image "SlingshotAmmo", fetched at first use.
    static std::shared_ptr<Jexora::JexImage> ShotImage();

    SlingshotAmmo();

    float SecondsSoFar() const { return secondsSoFar; }

    void Update(float secondsElapsed) override;
    bool CheckLeftEdge() override;
    bool CheckRightEdge() override;
    /// Bounces back where a plain moving object stops.
    void HitWall() override;

private:
    /// Takes the shot out of its room and its scene.
    void Expire();

    float secondsSoFar = 0;
};

}  // namespace Brollo
