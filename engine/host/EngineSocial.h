#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/IJexAchievementInterface.h"
#include "engine/host/JexLeaderboardInterface.h"

namespace Jexora {

/// Leaderboards and achievements over the platform's social service. Every failed request is only
/// logged; where the device has no such service the user never counts as signed in.
class EngineSocial : public JexLeaderboardInterface, public IJexAchievementInterface {
public:
    bool HasOwnLeadboardUI() const override { return true; }
    std::string BoardName() const override { return "Leaderboard"; }
    std::string BoardNamePlural() const override { return "Leaderboards"; }
    /// The platform's local user exists and is signed in.
    bool Online() const override;
    void Initialize() override;
    void SetScore(const std::string& leaderboardName, std::int64_t score) override;
    void ShowScores() override;
    void ShowScores(const std::string& leaderboardName) override;
    /// Once signed in, sends the queued scores, oldest first.
    void Update(float secondsElapsed) override;

    /// Replaces an earlier id of the board.
    void AddLeaderboardID(const std::string& name, const std::string& id);
    void AwardAchievement(const std::string& achievementID) override;

private:
    const std::string& BoardID(const std::string& name) const;

    std::vector<std::pair<std::string, std::string>> leaderBoardIDs;
    std::deque<std::pair<std::string, std::int64_t>> pendingScores;
};

}  // namespace Jexora
