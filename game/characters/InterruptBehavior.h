#pragma once
#include <memory>
#include <string>

#include "adventure/behaviors/ActorBehavior.h"
#include "engine/core/RandomBucket.h"

namespace Questrel {
class BehavingActor;
}

namespace Brollo {

/// One character walks up to another and pesters it: the two take turns speaking while the
/// pestered one is held still by its "Interrupted" behaviour.
class InterruptBehavior : public Questrel::ActorBehavior {
public:
    using LineBucket = Jexora::RandomBucket<std::string>;

    InterruptBehavior();

    Questrel::BehavingActor* Interruptee = nullptr;
    /// Nominal length; the real one lies between 0.75 and 1.25 times it. 0 or less: no limit.
    float InterruptSeconds = 20;
    std::shared_ptr<LineBucket> InterrupterSayBucket;
    std::shared_ptr<LineBucket> InterrupteeSayBucket;
    /// 1 to the right of the interruptee, -1 to the left, 0 a random side.
    int ForceInterruptSide = 0;

    /// Goes to the interruptee's room, then starts pestering it.
    void Interrupt(Questrel::BehavingActor& interruptee);
    /// Starts pestering when the interruptee may be interrupted now.
    void DoInterrupt();
    /// Whether the interrupter is still walking up to the interruptee.
    bool Approaching() const { return approaching; }

    using ActorBehavior::StopBehavior;
    void StopBehavior(bool resumePrevious) override;
    void Update(float seconds) override;

protected:
    void StartInterrupt();

    /// Whose turn: false the interrupter's, true the interruptee's.
    bool backForth = false;

private:
    void Arrived();

    float interrupteeStartX = 0;
    bool approaching = false;
};

}  // namespace Brollo
