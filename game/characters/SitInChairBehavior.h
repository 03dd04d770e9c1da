#pragma once
#include "adventure/behaviors/SimpleInteractBehavior.h"

namespace Brollo {

/// Seats a character on the first free dining chair of its kind, by walking there or at once, and
/// makes it take bites while the family eats.
class SitInChairBehavior : public Questrel::SimpleInteractBehavior {
public:
    /// The family is eating; cleared at each start of the in-game state.
    static inline bool Eat = false;

    SitInChairBehavior();

    /// Throws InvalidOperation "Unable to find empty chair!" when every chair of the kind is taken.
    void FindChair(bool immediate);

    /// A seated character stays seated.
    void InterruptBehavior() override {}
    void Update(float seconds) override;

private:
    float eatSeconds = 0;
};

}  // namespace Brollo
