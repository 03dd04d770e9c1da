#pragma once
#include "engine/graphics/NinePatchDrawable.h"

namespace Brollo {

class DragonGame;

/// One marble column of a "Gorbwing" column pair, stretched to its height.
class DragonColumn : public Jexora::NinePatchDrawable {
public:
    DragonColumn(DragonGame& game, float height);

    void Update(float secondsElapsed) override;

private:
    DragonGame* game;
};

}  // namespace Brollo
