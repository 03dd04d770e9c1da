/*
 * Gives each test its own folder on disk, a platform that takes that folder as its content root,
 * and a host and game on top. A test derived from ContentFixture writes its input with the Write
 * methods and then loads it. RecordingContext stands in for a drawing surface, so that draws can
 * be checked as a list of calls, and FramedFont builds a font sheet in memory. The platform
 * becomes the current one before the host and game are made, and teardown releases them in
 * reverse.
 */
#pragma once
// A headless platform over a temporary content folder, an engine host and a 2D game wired to it,
// for tests of content loading, fonts, animations and particles. Fixtures are written by the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JexGame2D.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexColor.h"
#include "engine/graphics/JexImage.h"
#include "engine/host/EngineHost.h"
#include "platform/Image.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/engine/graphics/PixelIndex.h"

namespace ContentTest {

using namespace Jexora;

class TestGame : public JexGame2D {
public:
    TestGame() : JexGame2D(320, 200) {}
};

/// Remembers every image and rectangle drawn through it.
class RecordingContext : public Jex2DGraphicsContext {
public:
    // One recorded draw. Image is a plain pointer that owns nothing, so the drawn image must still
    // be alive when a test follows it. The sprite effects are not kept.
    struct Call {
        const JexImage* Image = nullptr;
        float X = 0, Y = 0, Depth = 0;
        JexMath::Rectangle Source;
        JexColor Color;
        float Scale = 1;
    };
    using Jex2DGraphicsContext::DrawImage;
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect, JexColor color,
                   float scale, JexMath::SpriteEffects) override {
        Calls.push_back({&image, x, y, depth, srcRect, color, scale});
    }
    void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                   JexMath::SpriteEffects) override {
        // This overload has no source rectangle, so the whole image is recorded as the source, and
        // a test can compare it with calls that name one.
        Calls.push_back({&image, x, y, depth, JexMath::Rectangle(0, 0, image.Width, image.Height), color, scale});
    }
    void DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect, JexMath::Rectangle destRect,
                   JexColor color, JexMath::SpriteEffects) override {
        // Only the top-left corner of the destination is kept. Its size is dropped and the scale
        // is recorded as 1, so a stretched draw looks the same here as an unstretched one.
        Calls.push_back(
            {&image, static_cast<float>(destRect.X), static_cast<float>(destRect.Y), depth, srcRect, color, 1});
    }
    void DrawRectangle(JexMath::Rectangle destRect, float depth, JexColor color) override {
        // A rectangle has no image, so Image is null and Source holds the destination rectangle,
        // which keeps its size available to the test.
        Rectangles.push_back(
            {nullptr, static_cast<float>(destRect.X), static_cast<float>(destRect.Y), depth, destRect, color, 1});
    }
    std::vector<Call> Calls;
    std::vector<Call> Rectangles;
};

inline const JexColor Magenta(255, 0, 255, 255);
inline const JexColor Ink(10, 20, 30, 255);
inline const JexColor Clear(0, 0, 0, 0);

/// A scannable font image: cells 3 x 5 inside a magenta grid 1 thick, 16 cells to a row; every
/// glyph has ink in its middle column.
struct FramedFont {
    static constexpr int CellWidth = 3, CellHeight = 5, PerRow = 16;
    // 16 cells of 3 + 1 pixels and the leading grid line make 65 across; six rows of 5 + 1 and one
    // line make 37 down. Both must stay declared before Pixels, whose initializer uses them.
    int Width = 1 + PerRow * (CellWidth + 1);
    int Height = 1 + 6 * (CellHeight + 1);
    std::vector<JexColor> Pixels = std::vector<JexColor>(JexoraTest::PixelCount(Width, Height), Magenta);

    FramedFont() {
        // 95 glyphs fill five rows and 15 cells of the sixth, so the last cell stays solid
        // magenta. Glyph 17, for example, is in column 1 of row 1 and starts at (5, 7).
        for (int i = 0; i < 95; ++i) {
            const int cellX = 1 + (i % PerRow) * (CellWidth + 1);
            const int cellY = 1 + (i / PerRow) * (CellHeight + 1);
            for (int y = 0; y < CellHeight; ++y)
                for (int x = 0; x < CellWidth; ++x) At(cellX + x, cellY + y) = x == 1 ? Ink : Clear;
        }
    }
    JexColor& At(int x, int y) { return Pixels[JexoraTest::PixelIndex(x, y, Width)]; }
    std::shared_ptr<JexImage> Image() const { return JexImage::FromColorData(Pixels, Width, Height, true); }
};

class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("jex-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same seed and test name may have left, so that stale
        // files can't be loaded.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Textures");
        Platform::HeadlessOptions options;
        options.ContentRoot = root;
        options.Width = 320;
        options.Height = 200;
        platform = std::make_unique<Platform::HeadlessPlatform>(options);
        Platform::SetCurrent(platform.get());
        host = std::make_unique<EngineHost>();
        game = std::make_shared<TestGame>();
        game->SetGameHost(host.get());
        // PixelScale is static and outlives the game, so a test's change to it would carry over
        // into the next test if it were not put back in TearDown.
        savedPixelScale = JexGame::PixelScale;
    }
    void TearDown() override {
        JexGame::PixelScale = savedPixelScale;
        // The game was given a raw pointer to the host, so this reference to it is dropped first.
        game.reset();
        host.reset();
        // The current platform is also set by raw pointer and must be cleared before the object
        // goes away.
        Platform::SetCurrent(nullptr);
        platform.reset();
        std::filesystem::remove_all(root);
    }

    void WriteFile(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::path path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps newline bytes from being translated on Windows, which would damage a
        // PNG. An existing file is replaced.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void WriteText(const std::string& relative, const std::string& text) {
        WriteFile(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    /// A PNG of the given colours, rows from the top.
    static std::vector<std::uint8_t> Png(int width, int height, const std::vector<JexColor>& pixels) {
        std::vector<std::uint8_t> rgba;
        // Four bytes a pixel in the order R, G, B, A, so pixels must hold width x height colours:
        // a 2 x 1 image gives 8 bytes.
        for (const JexColor& c : pixels) rgba.insert(rgba.end(), {c.R, c.G, c.B, c.A});
        return Platform::EncodePng(width, height, rgba, Platform::RowOrder::TopDown);
    }
    void WritePng(const std::string& relative, int width, int height, JexColor fill) {
        WriteFile(relative, Png(width, height, std::vector<JexColor>(JexoraTest::PixelCount(width, height), fill)));
    }

    std::filesystem::path root;
    std::unique_ptr<Platform::HeadlessPlatform> platform;
    std::unique_ptr<EngineHost> host;
    std::shared_ptr<TestGame> game;
    int savedPixelScale = 0;
};

}  // namespace ContentTest
