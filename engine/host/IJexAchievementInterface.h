#pragma once
#include <string>

namespace Jexora {

/// An achievement back end.
class IJexAchievementInterface {
public:
    virtual ~IJexAchievementInterface() = default;
    virtual void AwardAchievement(const std::string& achievementID) = 0;
};

}  // namespace Jexora
