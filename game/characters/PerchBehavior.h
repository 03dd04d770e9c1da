#pragma once
#include <memory>

#include "adventure/behaviors/ActorBehavior.h"

namespace Brollo {

class Pigeon;
class PigeonPerch;

/// The pigeon sitting on a perch: standing, turning and bobbing, or pecking on the satellite dish,
/// until its time there is up.
class PerchBehavior : public Questrel::ActorBehavior {
public:
    PerchBehavior();

    /// The longest stay, seconds.
    float PerchSeconds = 20;
    std::shared_ptr<PigeonPerch> CurrentPerch;

    /// Pushes this behaviour and puts the pigeon down on the perch.
    void Perch(const std::shared_ptr<PigeonPerch>& perch);
    float PerchSecondsRemaining() const { return perchSecondsRemaining; }

    void Update(float seconds) override;

private:
    Pigeon& RequirePigeon() const;
    bool OnDish() const;

    float perchSecondsRemaining = 0;
};

}  // namespace Brollo
