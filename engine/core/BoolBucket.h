#pragma once
#include <memory>

#include "engine/core/RandomBucket.h"

namespace Jexora {

/// A shuffle bag of true and false.
class BoolBucket : public RandomBucket<bool> {
public:
    explicit BoolBucket(std::shared_ptr<JexRandom> random) : BoolBucket(std::move(random), 1, 1) {}
    BoolBucket(std::shared_ptr<JexRandom> random, int numTrue, int numFalse) : RandomBucket<bool>(std::move(random)) {
        Add(true, numTrue);
        Add(false, numFalse);
    }
};

}  // namespace Jexora
