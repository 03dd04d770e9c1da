/*
 * Hands back invented scores without any request.
 */
#include "engine/host/DummyLeaderboard.h"

namespace Jexora {

void DummyLeaderboard::GetScores(const std::string& leaderboardName, bool friendsOnly, ScoresCallback callback) {
    const int rows = friendsOnly ? 5 : 50;
    std::vector<LeaderboardScore> scores;
    scores.reserve(rows);
    // Row 0 is User1 with 5000, row 49 is User50 with 4510.
    for (int i = 0; i < rows; ++i) scores.push_back({std::to_string(5000 - 10 * i), "User" + std::to_string(i + 1), i});
    const auto call = callback;
    if (call) call(scores);
}

}  // namespace Jexora
