#pragma once
// The two kinds of stairs of the house and of the neighbour's house.
#include "adventure/rooms/Stairs.h"

namespace Brollo {

class StairsUp : public Questrel::Stairs {
public:
    StairsUp();
};

class StairsDown : public Questrel::Stairs {
public:
    StairsDown();
};

}  // namespace Brollo
