#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/LeaderboardScore.h"

namespace Jexora {

/// The base of leaderboard back ends: board ids with display names, and hooks that do nothing.
class JexLeaderboardInterface {
public:
    using ScoresCallback = std::function<void(const std::vector<LeaderboardScore>& scores)>;

    virtual ~JexLeaderboardInterface() = default;

    virtual bool HasOwnLeadboardUI() const { return false; }
    virtual std::string BoardName() const { return "Leaderboard"; }
    virtual std::string BoardNamePlural() const { return "Leaderboards"; }
    virtual bool Online() const { return true; }
    virtual bool CanShowLeaderboards() const { return true; }
    virtual void Initialize() {}
    /// Replaces an earlier display name of the id.
    virtual void AddLeaderboard(const std::string& id, const std::string& displayName);
    /// Throws LookupError for an id never added.
    virtual std::string GetLeaderboardName(const std::string& id) const;
    virtual void SetScore(const std::string& leaderboardName, std::int64_t score) {}
    virtual void ShowScores() {}
    virtual void ShowScores(const std::string& leaderboardName) {}
    virtual void GetScores(const std::string& leaderboardName, bool friendsOnly, ScoresCallback callback) {}
    virtual void Update(float secondsElapsed) {}

    /// The ids added, in the order they were first added.
    std::vector<std::string> AllBoardNames() const;

protected:
    /// Id and display name, in insertion order.
    std::vector<std::pair<std::string, std::string>> leaderboardNames;
};

}  // namespace Jexora
