// Long play does not eat memory: the live heap after many "Start Over"s, and after hours of game
// time left alone in one room, stays within 1 MB of what it was after a warm-up.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Room.h"
#include "engine/core/JexGame.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/launch/GameLaunch.h"
#include "tests/launch/UserDataTest.h"

#if defined(__SANITIZE_ADDRESS__)
#define BROLLOVIA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BROLLOVIA_ASAN 1
#endif
#endif
#ifdef BROLLOVIA_ASAN
// The sanitizer runtime's own count; declared here, as GCC ships the runtime without this header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace RobustnessTest {
namespace {

namespace fs = std::filesystem;
using TestLaunch::GameLaunch;

constexpr std::int64_t AllowedGrowth = 1 << 20;

/// The bytes the program holds on the heap now: the sanitizer's own count when it replaces the
/// allocator, else the C library's (arenas and large blocks alike).
std::int64_t LiveHeapBytes() {
#ifdef BROLLOVIA_ASAN
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
}

/// The test platform keeps every log line and started sound; those records are not the game's.
void DropRecords(GameLaunch& launch) { launch.Headless().RecordedAudio().ClearStarted(); }

class HeapGrowthTest : public TestLaunch::UserDataTest {
protected:
    HeapGrowthTest() : UserDataTest("heap") {}
};

TEST_F(HeapGrowthTest, AHundredStartOversKeepTheHeapWithin1MB) {
    GameLaunch launch(userData);
    launch.ToPlay();
    for (int round = 0; round < 10; ++round) {
        launch.StartOver();
        launch.Frames(30);
    }
    DropRecords(launch);
    const std::int64_t before = LiveHeapBytes();
    for (int round = 0; round < 100; ++round) {
        launch.StartOver();
        launch.Frames(30);
        DropRecords(launch);
    }
    const std::int64_t after = LiveHeapBytes();
    std::printf("heap after the warm-up %lld bytes, after 100 more \"Start Over\"s %lld (%+lld)\n",
                static_cast<long long>(before), static_cast<long long>(after), static_cast<long long>(after - before));
    EXPECT_EQ(launch.Exceptions(), std::vector<std::string>{});
    EXPECT_LE(after - before, AllowedGrowth);
}

// Tenth-of-a-second frames, the longest step the engine takes in one update.
TEST_F(HeapGrowthTest, TwoHoursInTheNeighboursKitchenKeepTheHeapWithin1MB) {
    // A save past the opening lines, so that the player is free to stand and wait.
    std::ofstream(userData / "PlayerPrefs") << "I" << Brollo::StoryFlag::PlayedIntroText << "\n1\n";
    GameLaunch launch(userData, 1280, 720, 0.1f);
    launch.ToPlay();
    Brollo::InGame& state = launch.State();
    Questrel::Room& kitchen = state.GetRoom("PeabodyKitchen");
    Questrel::AdventurePlayer& player = *state.Player;
    player.SetRoom(&kitchen);
    player.X = kitchen.MidX() - player.Width / 2;
    player.Y = kitchen.FloorMid() - player.Height;
    launch.WaitUntil([&] { return state.CurrentRoom() == &kitchen; }, 1, "the camera in the kitchen");

    auto idle = [&](float seconds) {
        const int frames = static_cast<int>(seconds / 0.1f);
        for (int frame = 0; frame < frames; frame += 600) {
            launch.Frames(std::min(600, frames - frame));
            DropRecords(launch);
        }
    };
    idle(10 * 60);
    const std::int64_t before = LiveHeapBytes();
    idle(2 * 60 * 60);
    const std::int64_t after = LiveHeapBytes();
    std::printf("heap after 10 minutes in the kitchen %lld bytes, after two hours more %lld (%+lld)\n",
                static_cast<long long>(before), static_cast<long long>(after), static_cast<long long>(after - before));
    EXPECT_EQ(player.Room(), &kitchen);
    EXPECT_EQ(launch.Exceptions(), std::vector<std::string>{});
    EXPECT_LE(after - before, AllowedGrowth);
}

}  // namespace
}  // namespace RobustnessTest
