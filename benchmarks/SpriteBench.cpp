// 10,000 moving 8 x 8 sprites of one sheet at 100 depths on a 1280 x 720 screen, each frame
// finished with glFinish: once through the engine's sprite batch on the desktop back end, once
// through SDL's own OpenGL ES renderer with the same depth sort. Prints the ratio of the two
// frame times, our draw calls per frame and the heap allocations (operator new) of a steady frame.
#include "benchmarks/SpriteBench.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "benchmarks/AllocationCounter.h"
#include "benchmarks/SpriteSheet.h"
#include "benchmarks/Statistics.h"
#include "engine/core/JexGame2D.h"
#include "engine/core/JexObject.h"
#include "engine/graphics/JexDrawable.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/host/EngineHost.h"
#include "platform/Image.h"
#include "platform/desktop/DesktopPlatform.h"

namespace {

constexpr int ScreenW = 1280, ScreenH = 720;
using Bench::Cell;
using Bench::SheetCells;
constexpr int SpriteCount = 10000, Depths = 100;

/// The sprites' shared motion: the same for both renderers, so only drawing differs.
struct Sprites {
    std::vector<float> X, Y, DX, DY, Depth;
    std::vector<int> CellX, CellY;
    Sprites() {
        Bench::Random random;
        auto next = [&] { return random.Next(); };
        for (int i = 0; i < SpriteCount; ++i) {
            X.push_back(next() * (ScreenW - Cell));
            Y.push_back(next() * (ScreenH - Cell));
            DX.push_back(next() * 4 - 2);
            DY.push_back(next() * 4 - 2);
            Depth.push_back(static_cast<float>(i % Depths) / Depths);
            const int cell = static_cast<int>(next() * SheetCells * SheetCells) % (SheetCells * SheetCells);
            CellX.push_back((cell % SheetCells) * Cell);
            CellY.push_back((cell / SheetCells) * Cell);
        }
    }
    void Move() {
        for (int i = 0; i < SpriteCount; ++i) {
            X[i] += DX[i];
            Y[i] += DY[i];
            if (X[i] < 0 || X[i] > ScreenW - Cell) DX[i] = -DX[i];
            if (Y[i] < 0 || Y[i] > ScreenH - Cell) DY[i] = -DY[i];
        }
    }
};

struct Result {
    double SecondsPerFrame = 0;
    bool Ran = false;
};
Result ours, sdl;

double Elapsed(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

/// The engine's side: a 2D game on the desktop back end, drawn straight through the sprite batch.
class EngineSide {
public:
    EngineSide() {
        Platform::DesktopOptions options;
        options.Width = ScreenW;
        options.Height = ScreenH;
        options.Hidden = true;
        options.ContentRoot = std::filesystem::temp_directory_path() / "brollovia-bench-content";
        std::filesystem::create_directories(options.ContentRoot);
        platform = Platform::CreateDesktopPlatform(options);
        window = SDL_GL_GetCurrentWindow();
        context = SDL_GL_GetCurrentContext();
        Platform::SetCurrent(platform.get());
        platform->Screen().SetVSync(0);
        host = std::make_unique<Host>();
        app.Side = this;
        platform->Step(app, 1);  // starts the game: cameras, sprite batch, white image

        sheet = Bench::SheetImage();
    }
    ~EngineSide() {
        sheet.reset();
        host.reset();
        Platform::SetCurrent(nullptr);
    }

    void MakeCurrent() { SDL_GL_MakeCurrent(window, context); }
    /// One frame: move, draw every sprite into one sorted pass, submit, present, wait for the GPU.
    void Frame() {
        mode = Mode::Batch;
        platform->Step(app, 1);
        mode = Mode::Idle;
        platform->FinishGpu();
    }
    /// One whole engine frame of the 2D game, whose scene holds one drawable per sprite.
    void SceneFrame() {
        if (!sceneFilled) FillScene();
        mode = Mode::Scene;
        platform->Step(app, 1);
        mode = Mode::Idle;
        platform->FinishGpu();
    }
    int DrawCalls() const { return platform->Graphics().LastFrameDrawCalls(); }
    std::size_t MeshesLastFrame() const { return Jexora::SpriteBatch::UsedMeshes().size(); }
    Platform::DesktopPlatform& Desktop() { return *platform; }
    std::vector<std::uint8_t> ReadScreen() {
        int w = 0, h = 0;
        return platform->Graphics().ReadScreen(w, h);
    }

private:
    struct Game : Jexora::JexGame2D {
        Game() : JexGame2D(ScreenW, ScreenH) {}
    };
    struct Host : Jexora::EngineHost {
        void Initialize() override { StartGame(std::make_shared<Game>()); }
    };
    struct App : Platform::IApp {
        EngineSide* Side = nullptr;
        void OnStart() override { Side->host->OnStart(); }
        void OnFrame(float seconds) override {
            if (Side->mode == Mode::Batch) Side->Draw();
            if (Side->mode == Mode::Scene) Side->host->OnFrame(seconds);
        }
    };
    /// Moves the sprites and their drawables in the scene's update.
    struct Mover : Jexora::JexObject {
        EngineSide* Side = nullptr;
        void Update(float) override {
            Side->sprites.Move();
            for (int i = 0; i < SpriteCount; ++i) {
                Side->drawables[static_cast<std::size_t>(i)]->X = Side->sprites.X[i];
                Side->drawables[static_cast<std::size_t>(i)]->Y = Side->sprites.Y[i];
            }
        }
    };
    enum class Mode { Idle, Batch, Scene };

    void FillScene() {
        sceneFilled = true;
        Jexora::JexGame& game = *host->JexGame();
        const std::vector<std::shared_ptr<Jexora::JexImage>> cells = Bench::CellImages(sheet);
        for (int i = 0; i < SpriteCount; ++i) {
            const int cell = sprites.CellY[i] / Cell * SheetCells + sprites.CellX[i] / Cell;
            auto drawable = std::make_shared<Jexora::JexDrawable>(cells[static_cast<std::size_t>(cell)]);
            drawable->SetDepth(sprites.Depth[i]);
            drawables.push_back(drawable);
            game.AddObject(drawable);
        }
        auto mover = std::make_shared<Mover>();
        mover->Side = this;
        game.AddObject(mover);
    }

    void Draw() {
        sprites.Move();
        Jexora::SpriteBatch::Reset();
        host->CameraTransform = JexMath::Matrix::Identity;
        host->DrawLayer = 8;
        Jexora::SpriteBatch& batch = *host->SpriteBatch();
        host->BeginDrawImages(true);
        const Jexora::JexColor white(255, 255, 255, 255);
        for (int i = 0; i < SpriteCount; ++i) {
            batch.DrawImage(*sheet, sprites.X[i], sprites.Y[i], sprites.Depth[i],
                            JexMath::Rectangle(sprites.CellX[i], sprites.CellY[i], Cell, Cell), white, 1.0f,
                            JexMath::SpriteEffects::None);
        }
        host->EndDrawImages();
        Jexora::SpriteBatch::DrawAll();
    }

    std::unique_ptr<Platform::DesktopPlatform> platform;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Host> host;
    App app;
    std::shared_ptr<Jexora::JexImage> sheet;
    Sprites sprites;
    Mode mode = Mode::Idle;
    bool sceneFilled = false;
    std::vector<std::shared_ptr<Jexora::JexDrawable>> drawables;
};

/// SDL's side: its own renderer over OpenGL ES, with the same motion and the same depth sort.
class SdlSide {
public:
    SdlSide() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // Naming a driver turns batching off unless asked for; SDL's fastest form is compared.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        window = SDL_CreateWindow("bench", 0, 0, ScreenW, ScreenH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window == nullptr) throw std::runtime_error(SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (renderer == nullptr) throw std::runtime_error(SDL_GetError());
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        driver = info.name;
        const int side = Cell * SheetCells;
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, side, side);
        std::vector<std::uint8_t> pixels = Bench::SheetPixels();
        SDL_UpdateTexture(texture, nullptr, pixels.data(), side * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        order.resize(SpriteCount);
    }
    ~SdlSide() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }

    void Frame() {
        sprites.Move();
        std::iota(order.begin(), order.end(), 0);
        // Farthest first; at equal depth the order of the calls stays (as a stable sort, without its buffer).
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return sprites.Depth[a] != sprites.Depth[b] ? sprites.Depth[a] > sprites.Depth[b] : a < b;
        });
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i : order) {
            const SDL_Rect src{sprites.CellX[i], sprites.CellY[i], Cell, Cell};
            const SDL_FRect dst{sprites.X[i], sprites.Y[i], Cell, Cell};
            SDL_RenderCopyF(renderer, texture, &src, &dst);
        }
        SDL_RenderPresent(renderer);
        glFinish();
    }
    const char* Driver() const { return driver; }
    /// The last frame, rows from the top.
    std::vector<std::uint8_t> ReadScreen() {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(ScreenW * ScreenH * 4));
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), ScreenW * 4);
        return pixels;
    }

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    const char* driver = "";
    Sprites sprites;
    std::vector<int> order;
};

/// With BROLLOVIA_DRAW_DUMP set, keeps a picture as a PNG there, to look at.
void DumpPicture(const char* name, const std::vector<std::uint8_t>& pixels) {
    const char* folder = std::getenv("BROLLOVIA_DRAW_DUMP");
    if (folder == nullptr) return;
    const auto png = Platform::EncodePng(ScreenW, ScreenH, pixels, Platform::RowOrder::TopDown);
    std::ofstream(std::filesystem::path(folder) / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

/// Both renderers, made when a sprite benchmark first runs: the desktop window is opened only
/// when one is asked for.
class BothSides {
public:
    BothSides() : engine(std::make_unique<EngineSide>()), sdlSide(std::make_unique<SdlSide>()) {
        std::printf("GPU: %s / %s\n", engine->Desktop().Graphics().DeviceVendor().c_str(),
                    engine->Desktop().Graphics().DeviceVersion().c_str());
        ComparePictures();
    }
    EngineSide& Engine() { return *engine; }
    SdlSide& Sdl() { return *sdlSide; }

private:
    /// Draws the same first frames on both sides and counts the pixels that differ, so the
    /// comparison is known to be between two renderings of one picture.
    void ComparePictures() {
        for (int i = 0; i < 3; ++i) {
            engine->MakeCurrent();
            engine->Frame();
            sdlSide->Frame();
        }
        engine->MakeCurrent();
        const std::vector<std::uint8_t> a = engine->ReadScreen();
        const std::vector<std::uint8_t> b = sdlSide->ReadScreen();
        long differ = 0;
        for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++differ;
        std::printf("after 3 frames the two pictures differ in %ld of %d pixels\n", differ, ScreenW * ScreenH);
        DumpPicture("bench-sprite-batch.png", a);
        DumpPicture("bench-sdl-renderer.png", b);
    }

    std::unique_ptr<EngineSide> engine;
    std::unique_ptr<SdlSide> sdlSide;
};

std::unique_ptr<BothSides> sides;

BothSides& Sides() {
    if (!sides) sides = std::make_unique<BothSides>();
    return *sides;
}

/// Runs the benchmark's frames after five in which pools and buffers reach their steady size,
/// counting our heap allocations; returns the seconds a frame took.
template <class Frame>
double TimeFrames(benchmark::State& state, const Frame& frame) {
    for (int i = 0; i < 5; ++i) frame();
    long frames = 0;
    const auto start = std::chrono::steady_clock::now();
    Bench::AllocationCounter::Start();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const std::int64_t allocations = Bench::AllocationCounter::Stop();
    const double seconds = Elapsed(start) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.SetItemsProcessed(frames * SpriteCount);
    return seconds;
}

void BM_SpriteBatch(benchmark::State& state) {
    EngineSide& engine = Sides().Engine();
    engine.MakeCurrent();
    ours = {TimeFrames(state, [&] { engine.Frame(); }), true};
    state.counters["draw_calls"] = engine.DrawCalls();
    state.counters["meshes"] = static_cast<double>(engine.MeshesLastFrame());
}

void BM_SdlRenderer(benchmark::State& state) {
    SdlSide& sdlSide = Sides().Sdl();
    sdl = {TimeFrames(state, [&] { sdlSide.Frame(); }), true};
    state.SetLabel(sdlSide.Driver());
}

/// Not compared with SDL: the whole engine frame (update, scene pass, screen-fixed pass, interface).
void BM_SceneOfDrawables(benchmark::State& state) {
    EngineSide& engine = Sides().Engine();
    engine.MakeCurrent();
    TimeFrames(state, [&] { engine.SceneFrame(); });
    state.counters["draw_calls"] = engine.DrawCalls();
}

}  // namespace

namespace Bench {

void RegisterSpriteBenchmarks() {
    WithFastest(benchmark::RegisterBenchmark("BM_SdlRenderer", BM_SdlRenderer))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2);
    WithFastest(benchmark::RegisterBenchmark("BM_SpriteBatch", BM_SpriteBatch))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2);
    WithFastest(benchmark::RegisterBenchmark("BM_SceneOfDrawables", BM_SceneOfDrawables))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2);
}

void ReportSprites() {
    if (ours.Ran && sdl.Ran) {
        std::printf("sprite batch %.3f ms, SDL renderer %.3f ms a frame: ratio %.3f (target at most 0.9)\n",
                    ours.SecondsPerFrame * 1e3, sdl.SecondsPerFrame * 1e3, ours.SecondsPerFrame / sdl.SecondsPerFrame);
    }
}

void EndSpriteBenchmarks() { sides.reset(); }

}  // namespace Bench
