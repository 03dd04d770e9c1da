/*
 * Keeps leaderboard ids with their display names in one list, searched from the front.
 */
#include "engine/host/JexLeaderboardInterface.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace Jexora {

void JexLeaderboardInterface::AddLeaderboard(const std::string& id, const std::string& displayName) {
    const auto found = std::find_if(leaderboardNames.begin(), leaderboardNames.end(),
                                    [&](const auto& entry) { return entry.first == id; });
    // Adding a known id again renames it in place, so it keeps its position and is not listed
    // twice.
    if (found != leaderboardNames.end())
        found->second = displayName;
    else
        leaderboardNames.emplace_back(id, displayName);
}

std::string JexLeaderboardInterface::GetLeaderboardName(const std::string& id) const {
    for (const auto& [boardId, name] : leaderboardNames)
        if (boardId == id) return name;
    throw LookupError("no leaderboard with id \"" + id + "\"");
}

std::vector<std::string> JexLeaderboardInterface::AllBoardNames() const {
    std::vector<std::string> ids;
    ids.reserve(leaderboardNames.size());
    // The strings returned are ids, the form GetLeaderboardName takes, not display names.
    for (const auto& entry : leaderboardNames) ids.push_back(entry.first);
    return ids;
}

}  // namespace Jexora
