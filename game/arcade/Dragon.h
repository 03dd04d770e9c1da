#pragma once
#include "engine/core/JexEntity.h"

namespace Brollo {

class DragonGame;

/// The player's dragon in "Gorbwing": falls under gravity, flaps up on the arcade button, collects
/// coins and dies on a column or below the screen. The arcade camera follows it.
class Dragon : public Jexora::JexEntity {
public:
    explicit Dragon(DragonGame& game);

    bool Dead() const { return dead; }

    void Update(float secondsElapsed) override;
    void AddedToGame() override;
    /// Keeps the dragon a quarter of the screen from the left edge.
    void UpdateCamera();

private:
    DragonGame* game;
    bool dead = false;
};

}  // namespace Brollo
