#pragma once
#include <string>

namespace Questrel {

/// One line of a hi-score table.
struct HiScore {
    int Score = 0;
    std::string Name;
    /// Made by the player rather than taken from the defaults.
    bool IsPlayerScore = false;
};

}  // namespace Questrel
