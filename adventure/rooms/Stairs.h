#pragma once
#include <string>

#include "adventure/rooms/Door.h"

namespace Questrel {

/// A door with the prompt "Take Stairs" and the sound "Stairs".
class Stairs : public Door {
public:
    explicit Stairs(const std::string& imageName);
};

}  // namespace Questrel
