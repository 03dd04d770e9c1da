#pragma once
#include <memory>
#include <string>

#include "engine/core/JexEntity.h"
#include "engine/core/RandomBucket.h"

namespace Questrel {

/// A cloud drifting right across the current zone, wrapping round at its end, dimmed by the light.
class Cloud : public Jexora::JexEntity {
public:
    /// The horizontal extent of the zone the clouds were made for.
    static inline float minX = 0;
    static inline float maxX = 0;

    explicit Cloud(const std::string& imageName);

    /// Spreads clouds over the current zone and adds them to the in-game state's scene.
    static void AddClouds();

    void Update(float secondsElapsed) override;
    void Draw() override;

private:
    static inline std::shared_ptr<Jexora::RandomBucket<std::string>> cloudBucket;
};

}  // namespace Questrel
