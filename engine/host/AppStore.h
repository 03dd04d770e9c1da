#pragma once
#include <memory>
#include <string>

namespace Jexora {

class JexLeaderboardInterface;
class IJexAchievementInterface;
class IAdInterface;

/// The store or device family a build is made for.
enum class EAppStore {
    None = 0,
    GooglePlay = 1,
    Amazon = 2,
    AmazonDownloads = 3,
    AmazonBox = 4,
    IOS = 5,
    Vita = 6,
    Xbox = 7,
    WP7 = 8,
    WP8 = 9,
    Nabi = 10,
    Mac = 11,
    Ouya = 12,
    WindowsStore = 13,
    Website = 14,
    WiiU = 15,
    N3DS = 16,
    Itch = 17,
    Steam = 18,
};

/// The store the build is made for, the questions that depend on it, and the optional leaderboard,
/// achievement and advert back ends. Set once by the game's host class at start-up.
class AppStore {
public:
    static inline EAppStore StoreType = EAppStore::None;
    static inline std::string AppID;
    static inline std::shared_ptr<JexLeaderboardInterface> LeaderboardInterface;
    static inline std::shared_ptr<IJexAchievementInterface> AchievementInterface;
    static inline std::shared_ptr<IAdInterface> AdInterface;

    static bool CanOpenURLs();
    static bool AllowsUserExit();
    static bool IsKidsOnly();
    static bool CanRateGame();
    static bool CanShowMoreGames();
    static bool NeedsTitleSafeArea();
    static bool CanShareFiles();
    static bool HasMouse();

    static void InitializeDefaultLeaderboardInterface();
};

}  // namespace Jexora
