// The real game on the headless platform: loading to the start-up logo, and steady frames of play
// in the busiest zone (standing and walking), with allocations and draw calls counted.
#include "benchmarks/GameBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Room.h"
#include "benchmarks/AllocationCounter.h"
#include "benchmarks/HeadlessGame.h"
#include "benchmarks/ProcessMemory.h"
#include "benchmarks/Statistics.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"

namespace Bench {

namespace {

using Clock = std::chrono::steady_clock;
namespace Flag = Brollo::StoryFlag;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// The story point with the most people in the house: the ladder found, every guest arrived and
/// about their idle business, dinner under way in the kitchen.
const std::initializer_list<std::string_view> AllGuests = {
    Flag::HaveBread,     Flag::ConsoleHasGorbwing, Flag::CanStuffBrollo,     Flag::HaveLadder,      Flag::LeonArrived,
    Flag::StuffedBrollo, Flag::BrolloInOven,       Flag::HaveBrusselShooter, Flag::PropaneInHeater, Flag::HeaterOn};

/// One game in play, shared by the frame benchmarks and ended before anything else needs the
/// engine's statics.
std::unique_ptr<HeadlessGame> playing;
std::string playingRoom;

HeadlessGame& PlayingIn(const std::string& room) {
    if (!playing || playingRoom != room) {
        playing.reset();
        playing = std::make_unique<HeadlessGame>();
        playing->StartToLogo();
        playing->PlayIn(AllGuests, room, 60);
        playingRoom = room;
        // Pools, caches and lists reach their steady size.
        for (int i = 0; i < 120; ++i) playing->Frame();
    }
    return *playing;
}

/// Times and counts the engine's part of each frame as well as the whole frame.
struct FrameMeter {
    explicit FrameMeter(HeadlessGame& game) : game(game) {
        game.BeforeEngineFrame = [this] {
            engineStart = Clock::now();
            engineAllocationsBefore = AllocationCounter::Count();
        };
        game.AfterEngineFrame = [this] {
            engineSeconds += Seconds(Clock::now() - engineStart);
            engineAllocations += AllocationCounter::Count() - engineAllocationsBefore;
        };
    }
    ~FrameMeter() {
        game.BeforeEngineFrame = nullptr;
        game.AfterEngineFrame = nullptr;
    }
    void Report(benchmark::State& state, long frames) const {
        const double n = static_cast<double>(frames);
        state.counters["engine_ms"] = engineSeconds / n * 1e3;
        state.counters["engine_allocs"] = static_cast<double>(engineAllocations) / n;
        state.counters["allocs"] = static_cast<double>(AllocationCounter::Count()) / n;
        state.counters["draw_calls"] = game.LastDrawCalls();
        state.counters["meshes"] = game.LastSubmissions();
        state.counters["objects"] = static_cast<double>(game.SceneObjects());
    }

    HeadlessGame& game;
    Clock::time_point engineStart;
    std::int64_t engineAllocationsBefore = 0;
    double engineSeconds = 0;
    std::int64_t engineAllocations = 0;
};

/// With BROLLOVIA_BENCH_LIST_DRAWS set: the last frame's submissions, in the order they were made.
void ListDraws(HeadlessGame& game, const std::string& title) {
    if (std::getenv("BROLLOVIA_BENCH_LIST_DRAWS") == nullptr) return;
    const ::Platform::RecordedFrame& frame = game.Headless().LastFrame();
    std::printf("submissions, %s (%d draw calls):\n", title.c_str(), frame.DrawCalls);
    for (const ::Platform::RecordedDraw& draw : frame.Submissions) {
        const ::Platform::TextureDesc texture = game.Headless().Graphics().DescribeTexture(draw.Texture);
        std::printf("  layer %2d  queue %4d  texture %3u (%4d x %4d)  %-20s %6zu triangles", draw.Layer, draw.Queue,
                    draw.Texture, texture.Width, texture.Height, draw.MaterialName.c_str(),
                    draw.Data ? draw.Data->Indices.size() / 3 : 0);
        if (draw.Data && !draw.Data->Positions.empty()) {
            // Where on the screen it lands, in pixels from the bottom left.
            const ::Platform::MeshBounds& box = draw.Data->Box;
            const float dx = draw.Transform[12], dy = draw.Transform[13];
            std::printf("  x %.0f..%.0f  y %.0f..%.0f", box.Min.X + dx, box.Max.X + dx, box.Min.Y + dy, box.Max.Y + dy);
        }
        std::printf("\n");
    }
}

void BM_LoadToLogo(benchmark::State& state) {
    playing.reset();
    for (auto _ : state) {
        auto game = std::make_unique<HeadlessGame>();
        const int frames = game->StartToLogo();
        state.PauseTiming();
        state.counters["frames"] = frames;
        game.reset();
        state.ResumeTiming();
    }
}

void BM_GameFrameStanding(benchmark::State& state, const std::string& room) {
    HeadlessGame& game = PlayingIn(room);
    FrameMeter meter(game);
    long frames = 0;
    AllocationCounter::Start();
    for (auto _ : state) {
        game.Frame();
        ++frames;
    }
    AllocationCounter::Stop();
    meter.Report(state, frames);
    AllocationCounter::PrintSites(("standing in the " + room).c_str(), 12, frames);
    ListDraws(game, "standing in the " + room);
}

/// Walks right and left in turn, a second each way, without leaving the room.
void BM_GameFrameWalking(benchmark::State& state, const std::string& room) {
    HeadlessGame& game = PlayingIn(room);
    FrameMeter meter(game);
    long frames = 0;
    bool right = false;
    AllocationCounter::Start();
    for (auto _ : state) {
        if (frames % 60 == 0) {
            // The scripted key events are the test platform's; only the frame itself is counted.
            AllocationCounter::Pause();
            game.ReleaseKey(right ? ::Platform::Key::Right : ::Platform::Key::Left);
            right = !right;
            game.HoldKey(right ? ::Platform::Key::Right : ::Platform::Key::Left);
            AllocationCounter::Resume();
        }
        game.Frame();
        ++frames;
    }
    AllocationCounter::Stop();
    game.ReleaseKey(right ? ::Platform::Key::Right : ::Platform::Key::Left);
    game.Frame();
    meter.Report(state, frames);
    AllocationCounter::PrintSites(("walking in the " + room).c_str(), 12, frames);
}

}  // namespace

void RegisterGameBenchmarks(const std::vector<std::string>& rooms) {
    WithFastest(benchmark::RegisterBenchmark("BM_LoadToLogo", BM_LoadToLogo))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(8);
    for (const std::string& room : rooms) {
        WithFastest(benchmark::RegisterBenchmark(("BM_GameFrameStanding/" + room).c_str(), BM_GameFrameStanding, room))
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->MinTime(1);
        WithFastest(benchmark::RegisterBenchmark(("BM_GameFrameWalking/" + room).c_str(), BM_GameFrameWalking, room))
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->MinTime(1);
    }
}

void EndGameBenchmarks() { playing.reset(); }

void MeasureLoadedMemory() {
    ProcessMemory::ResetPeak();
    const ProcessMemory before = ProcessMemory::Now();
    {
        HeadlessGame game;
        const auto start = Clock::now();
        game.StartToLogo();
        const double seconds = Seconds(Clock::now() - start);
        const ProcessMemory atLogo = ProcessMemory::Now();
        game.PlayIn(AllGuests, "Kitchen", 60);
        for (int i = 0; i < 60; ++i) game.Frame();
        const ProcessMemory inPlay = ProcessMemory::Now();
        std::printf("loading all content to the logo: %.3f s (first load of the run, target at most 0.25 s)\n",
                    seconds);
        std::printf(
            "memory: %.1f MB before loading; peak %.1f MB at the logo; peak %.1f MB in play with every guest "
            "(target at most 100 MB)\n",
            before.ResidentMB, atLogo.PeakMB, inPlay.PeakMB);
    }
}

}  // namespace Bench
