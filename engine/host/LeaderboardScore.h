#pragma once
#include <string>

namespace Jexora {

/// One row of a leaderboard.
struct LeaderboardScore {
    std::string Score;
    std::string User;
    int Rank = 0;  ///< zero-based

    /// "Rank+1 User Score".
    std::string ToString() const { return std::to_string(static_cast<long long>(Rank) + 1) + " " + User + " " + Score; }
};

}  // namespace Jexora
