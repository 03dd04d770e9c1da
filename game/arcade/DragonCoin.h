#pragma once
#include "engine/core/JexEntity.h"
#include "engine/core/RandomBucket.h"

namespace Brollo {

/// A coin floating between two column pairs of "Gorbwing"; worth 100 points once.
class DragonCoin : public Jexora::JexEntity {
public:
    /// Three coins over every six draws; drawn from the game's generator, built at first use.
    static Jexora::RandomBucket<bool>& CoinBucket();

    DragonCoin();

    /// Collected: the coin sparkles out and no longer collides.
    void WinkOut();
    bool WinkingOut() const { return winkingOut; }

    void Update(float secondsElapsed) override;

private:
    float disappearSeconds = 0;
    bool winkingOut = false;
};

}  // namespace Brollo
