// Scenes of 1,000, 10,000 and 100,000 moving objects in a 2D game on the headless platform: the
// whole engine frame (update, scene pass, screen-fixed pass, interface, submission), so that the
// time per object can be compared across sizes.
#include "benchmarks/SceneScaleBench.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "benchmarks/AllocationCounter.h"
#include "benchmarks/GameBench.h"
#include "benchmarks/SpriteSheet.h"
#include "benchmarks/Statistics.h"
#include "engine/core/JexGame2D.h"
#include "engine/graphics/JexDrawable.h"
#include "engine/graphics/JexImage.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineHostApp.h"
#include "platform/headless/HeadlessPlatform.h"

namespace Bench {

namespace {

constexpr int ScreenW = 1280, ScreenH = 720;

/// A sprite that moves itself and bounces off the screen's edges.
class Bouncer : public Jexora::JexDrawable {
public:
    Bouncer(std::shared_ptr<Jexora::JexImage> image, float dx, float dy)
        : JexDrawable(std::move(image)), dx(dx), dy(dy) {}
    // Moves by a fixed step a frame and ignores the elapsed time, so the motion does not depend on
    // how fast frames run. The step turns round only after an edge is crossed, and the next frame
    // brings the sprite back: with a limit of 1272, X 1271 and a step of 2 give 1273, then 1271
    // again.
    void Update(float) override {
        X += dx;
        Y += dy;
        if (X < 0 || X > ScreenW - Cell) dx = -dx;
        if (Y < 0 || Y > ScreenH - Cell) dy = -dy;
    }

private:
    float dx, dy;
};

class Scene {
public:
    explicit Scene(int objects) {
        ::Platform::HeadlessOptions options;
        options.Width = ScreenW;
        options.Height = ScreenH;
        options.FramesKept = 1;
        options.DrawPixels = false;
        platform = std::make_unique<::Platform::HeadlessPlatform>(options);
        ::Platform::SetCurrent(platform.get());
        host = std::make_unique<Host>();
        app = std::make_unique<Jexora::EngineHostApp>(*host);
        platform->Start(*app);
        platform->Step(1);
        // Fill dereferences the host's game, so it has to follow the start, where Initialize
        // creates that game.
        Fill(objects);
    }
    ~Scene() {
        // The app was built on a reference to the host, so it is destroyed first. The platform, a
        // member, outlives this body and is freed after it is no longer current.
        app.reset();
        host.reset();
        ::Platform::SetCurrent(nullptr);
    }
    void Frame() { platform->Step(1); }
    int DrawCalls() const { return platform->LastFrame().DrawCalls; }

private:
    struct Host : Jexora::EngineHost {
        void Initialize() override { StartGame(std::make_shared<Jexora::JexGame2D>(ScreenW, ScreenH)); }
    };

    void Fill(int objects) {
        const std::vector<std::shared_ptr<Jexora::JexImage>> cells = CellImages(SheetImage());
        Random random;
        auto next = [&] { return random.Next(); };
        Jexora::JexGame& game = *host->JexGame();
        for (int i = 0; i < objects; ++i) {
            // Objects take the sheet's cells in turn and share their images. A next() of 0.75
            // makes a step of 1 pixel.
            auto object = std::make_shared<Bouncer>(cells[static_cast<std::size_t>(i) % cells.size()], next() * 4 - 2,
                                                    next() * 4 - 2);
            object->X = next() * (ScreenW - Cell);
            object->Y = next() * (ScreenH - Cell);
            // Spreads the objects over 100 depths from 0 to 0.99: object 250 gets 0.5. A scene of
            // 1,000 has 10 objects at each depth, one of 100,000 has 1,000.
            object->SetDepth(static_cast<float>(i % 100) / 100);
            game.AddObject(object);
        }
    }

    std::unique_ptr<::Platform::HeadlessPlatform> platform;
    std::unique_ptr<Host> host;
    std::unique_ptr<Jexora::EngineHostApp> app;
};

void BM_SceneOfObjects(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    EndGameBenchmarks();  // one game at a time: the engine's statics are shared
    Scene scene(objects);
    // These frames are neither timed nor counted, which keeps first-frame set-up out of the
    // results.
    for (int i = 0; i < 5; ++i) scene.Frame();
    AllocationCounter::Start();
    long frames = 0;
    for (auto _ : state) {
        scene.Frame();
        ++frames;
    }
    const std::int64_t allocations = AllocationCounter::Stop();
    // The rate divides the object updates by the elapsed time and the inversion turns that into
    // seconds per object: 500 frames of 10,000 objects in 5 s give 1 microsecond.
    state.counters["time_per_object"] = benchmark::Counter(static_cast<double>(frames) * objects,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // Taken from the last frame alone, unlike the allocations, which are averaged over the
    // measured frames.
    state.counters["draw_calls"] = scene.DrawCalls();
}

}  // namespace

void RegisterSceneScaleBenchmarks() {
    WithFastest(benchmark::RegisterBenchmark("BM_SceneOfObjects", BM_SceneOfObjects))
        ->Arg(1000)
        ->Arg(10000)
        ->Arg(100000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(1);
}

}  // namespace Bench
