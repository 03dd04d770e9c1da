#pragma once
#include <memory>

#include "adventure/behaviors/ActorBehavior.h"

namespace Brollo {

class FoodPiece;

/// Mr. Pickles running after the food scraps that have landed and eating them.
class ChaseFoodBehavior : public Questrel::ActorBehavior {
public:
    ChaseFoodBehavior();

    /// Stops the chase (resuming) when no scrap is being chased.
    void TryStop();
    void Update(float seconds) override;

    FoodPiece* Chased() const { return foodPiece.lock().get(); }

private:
    std::weak_ptr<FoodPiece> foodPiece;
    bool ate = false;
};

}  // namespace Brollo
