#pragma once
#include <string>

#include "engine/core/JexEntity.h"
#include "engine/core/RandomBucket.h"

namespace Brollo {

/// A cloud of the "Gorbwing" sky: it appears beyond the right edge and drifts slower than the
/// dragon, so it passes leftward across the screen.
class DragonCloud : public Jexora::JexEntity {
public:
    /// The two cloud pictures in turn, in random order; built at first use.
    static Jexora::RandomBucket<std::string>& CloudBucket();

    DragonCloud();

    void Update(float secondsElapsed) override;
    void AddedToGame() override;
};

}  // namespace Brollo
