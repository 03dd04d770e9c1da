/*
 * Passes scores, leaderboard displays and achievements to the platform's social service and logs
 * what happens. Scores and the single-board display find their platform id by board name, so
 * AddLeaderboardID must have registered the name first. Sending a score requires a signed-in user,
 * while achievements and the leaderboard displays go to the service without that check.
 */
#include "engine/host/EngineSocial.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/host/AppStore.h"
#include "platform/Platform.h"

namespace Jexora {

namespace {

Platform::IServices& Services() { return Platform::Current().Services(); }

const char* Outcome(Platform::ServiceResult result) {
    return result == Platform::ServiceResult::Done ? "succeeded" : "failed";
}

}  // namespace

bool EngineSocial::Online() const {
    const Platform::IServices& services = Services();
    return !services.SocialUserName().empty() && services.SocialUserAuthenticated();
}

void EngineSocial::Initialize() {
    JexGame::Debug("Initializing social API");
    const std::string user = Services().SocialUserName();
    JexGame::Debug(user.empty() ? std::string("Local user is null") : "Username is " + user);
    if (Online()) {
        JexGame::Debug("Already authenticated");
        return;
    }
    JexGame::Debug("Authenticating...");
    JexGame::Debug(std::string("Social API initialization ") + Outcome(Services().SocialSignIn()));
}

// Returns a reference into leaderBoardIDs, which a later AddLeaderboardID may invalidate by
// growing the vector, so callers use it at once. A name never registered throws LookupError.
const std::string& EngineSocial::BoardID(const std::string& name) const {
    for (const auto& [board, id] : leaderBoardIDs)
        if (board == name) return id;
    throw LookupError("no leaderboard id for \"" + name + "\"");
}

void EngineSocial::AddLeaderboardID(const std::string& name, const std::string& id) {
    for (auto& entry : leaderBoardIDs)
        if (entry.first == name) {
            entry.second = id;
            return;
        }
    leaderBoardIDs.emplace_back(name, id);
}

void EngineSocial::SetScore(const std::string& leaderboardName, std::int64_t score) {
    if (!Online()) {
        JexGame::Debug("Not online - cannot set score");
        return;
    }
    JexGame::Debug("Set score [" + std::to_string(score) + "] for " + leaderboardName);
    // The lookup comes after the online check, so an unregistered name throws only while signed
    // in.
    Services().SocialReportScore(BoardID(leaderboardName), score);
}

void EngineSocial::ShowScores() { Services().SocialShowLeaderboards("", false); }

void EngineSocial::ShowScores(const std::string& leaderboardName) {
    // Only the iOS store type opens a single board. Elsewhere the name is not looked up, so an
    // unregistered one cannot throw there.
    if (AppStore::StoreType == EAppStore::IOS)
        Services().SocialShowLeaderboards(BoardID(leaderboardName), true);
    else
        ShowScores();
}

void EngineSocial::Update(float secondsElapsed) {
    // Offline the queue stays untouched, because SetScore would drop each score handed to it.
    if (pendingScores.empty() || !Online()) return;
    while (!pendingScores.empty()) {
        // Takes a copy, as pop_front destroys the queue's own entry before SetScore uses the
        // values.
        const auto [board, score] = pendingScores.front();
        // Removed before sending, so an entry whose board lookup throws is not tried again on the
        // next call.
        pendingScores.pop_front();
        SetScore(board, score);
    }
}

void EngineSocial::AwardAchievement(const std::string& achievementID) {
    JexGame::Debug("Awarding achievement: " + achievementID);
    JexGame::Debug(std::string("Achievement award ") + Outcome(Services().SocialReportProgress(achievementID, 100)));
}

}  // namespace Jexora
