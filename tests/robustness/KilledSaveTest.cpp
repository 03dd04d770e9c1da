// A process that saves in a loop, through the real save state on the real file system, is killed
// with SIGKILL at random moments. Each time the file it leaves must be whole and no older than the
// last save that returned.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/save/FileJexSaveState.h"
#include "engine/save/JexSaveState.h"
#include "engine/save/StreamJexSaveState.h"
#include "game/story/StoryFlag.h"
#include "tests/launch/Folders.h"

namespace RobustnessTest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Jexora::JexSaveState;

constexpr const char* GenerationKey = "Generation";

/// What the saver holds at generation n: the story's flags in a pattern of n, a float, and a text
/// whose length changes from one generation to the next, so that a file made of parts of two saves
/// cannot pass for either.
template <typename Store>
void Fill(Store& store, std::int32_t n) {
    store.DeleteAll();
    store.SetInt(GenerationKey, n);
    int bit = 0;
    for (std::string_view flag : Brollo::StoryFlag::All)
        store.SetBool(std::string(flag), ((n >> (bit++ % 13)) & 1) != 0);
    store.SetFloat("TimeOfDay", static_cast<float>(n % 240) / 10.0f);
    store.SetString("Notes", std::string(static_cast<std::size_t>((n * 37) % 2900), static_cast<char>('a' + n % 26)));
    store.SetInt("Check", n);
}

/// The exact bytes a whole save of generation n holds.
std::string Expected(std::int32_t n) {
    Jexora::StreamJexSaveState state;
    Fill(state, n);
    std::ostringstream text;
    state.SaveToStream(text);
    return text.str();
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The child: goes on from whatever the file holds, as a relaunched game does, and reports each
/// generation on the pipe once its Save has returned. It never returns.
[[noreturn]] void SaveForever(const fs::path& file, int reportFd) {
    try {
        auto state = std::make_shared<Jexora::FileJexSaveState>();
        state->SaveFileName = file.string();
        JexSaveState::SetCurrentSaveState(state);
        JexSaveState::Load();
        std::int32_t n = 0;
        JexSaveState::TryGetInt(GenerationKey, n);
        for (;;) {
            ++n;
            Fill(*JexSaveState::CurrentSaveState(), n);
            JexSaveState::Save();
            if (::write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(4);
        }
    } catch (...) {
        ::_exit(3);
    }
}

struct Round {
    /// The last generation whose Save had returned when the child died; 0 when none had.
    std::int32_t Reported = 0;
    bool ChildDiedOfTheKill = false;
};

/// Forks a saver, kills it after `delay` and collects what it reported.
Round KillASaver(const fs::path& file, std::chrono::microseconds delay) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        ::close(fds[0]);
        SaveForever(file, fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    Round round;
    round.ChildDiedOfTheKill = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    std::int32_t n = 0;
    // The writer is gone, so reading ends at the last whole report.
    while (::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) round.Reported = n;
    ::close(fds[0]);
    return round;
}

/// The time from a fork to the child's third returned save: the span in which kills are spread.
std::chrono::microseconds MeasureWindow(const fs::path& folder) {
    fs::path file = folder / "Calibration";
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    Clock::time_point start = Clock::now();
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        SaveForever(file, fds[1]);
    }
    ::close(fds[1]);
    std::int32_t n = 0;
    for (int i = 0; i < 3; ++i) {
        if (::read(fds[0], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) break;
    }
    auto window = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(fds[0]);
    return window;
}

TEST(KilledSave, EveryKillLeavesAWholeFileNoOlderThanTheLastSaveThatReturned) {
    std::random_device device;
    const std::uint32_t seed = device();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    const fs::path folder = TestLaunch::ScratchFolder("killed-save");
    const fs::path file = folder / "PlayerPrefs";
    const fs::path temporary = folder / "PlayerPrefs.tmp";

    const std::chrono::microseconds window = MeasureWindow(folder);
    std::uniform_int_distribution<std::int64_t> moment(0, window.count());

    constexpr int Rounds = 1000;
    std::int32_t floor = 0;  // the generation the file must at least hold
    int killedMidSave = 0;   // the temporary file was left: the kill came between open and rename
    int landedUnreported = 0;
    for (int round = 0; round < Rounds; ++round) {
        Round result = KillASaver(file, std::chrono::microseconds(moment(random)));
        ASSERT_TRUE(result.ChildDiedOfTheKill) << "round " << round << ": the saver stopped by itself";
        floor = std::max(floor, result.Reported);
        if (fs::exists(temporary)) ++killedMidSave;

        if (floor == 0 && !fs::exists(file)) continue;  // killed before its first save
        std::string bytes = ReadFile(file);
        Jexora::StreamJexSaveState parsed;
        std::istringstream text(bytes);
        ASSERT_NO_THROW(parsed.LoadFromStream(text)) << "round " << round << ": the file does not parse";
        std::int32_t generation = 0;
        ASSERT_TRUE(parsed.TryGetInt(GenerationKey, generation)) << "round " << round;
        ASSERT_GE(generation, floor) << "round " << round << ": a save that returned was lost";
        ASSERT_LE(generation, floor + 1) << "round " << round << ": the file is newer than any save begun";
        ASSERT_EQ(bytes, Expected(generation)) << "round " << round << ": generation " << generation << " is not whole";
        if (generation > result.Reported) ++landedUnreported;
        floor = generation;
    }
    std::printf(
        "%d kills over a window of %lld us; %d left the temporary file, %d came after a rename but "
        "before the report; the file reached generation %d\n",
        Rounds, static_cast<long long>(window.count()), killedMidSave, landedUnreported, floor);
    // Kills that never land inside a save would show nothing.
    EXPECT_GT(killedMidSave, 0);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace RobustnessTest
