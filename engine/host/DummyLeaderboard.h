#pragma once
#include "engine/host/JexLeaderboardInterface.h"

namespace Jexora {

/// Made-up rows, for trying leaderboard screens without a back end.
class DummyLeaderboard : public JexLeaderboardInterface {
public:
    using JexLeaderboardInterface::ShowScores;
    /// 50 rows (5 with friendsOnly), given to the callback at once.
    void GetScores(const std::string& leaderboardName, bool friendsOnly, ScoresCallback callback) override;
};

}  // namespace Jexora
