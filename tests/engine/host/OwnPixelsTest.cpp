// Images drawn from a sheet show only their own pixels, at every screen scale and window size: a
// cell whose neighbours on the sheet are a loud colour is drawn at many positions and scales, on
// the headless renderer and on OpenGL ES, and the loud colour must not reach the screen. Set
// BROLLOVIA_DRAW_DUMP to a folder to keep each screen as a PNG.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/JexGame2D.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexFontGlyph.h"
#include "engine/graphics/JexImage.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineHostApp.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/engine/host/DesktopScreenTest.h"
#include "tests/engine/host/ScreenDump.h"

using namespace Jexora;
using JexMath::Rectangle;

namespace {

constexpr int Cell = 4;
const JexColor Loud(255, 0, 255, 255);
const JexColor Ink(255, 255, 255, 255), Outline(24, 20, 36, 255);

/// A sheet of 3 x 3 cells without gaps between them; the middle one is white ink framed by a dark
/// outline, as a glyph is, and all around it lie cells of the loud colour.
std::shared_ptr<JexImage> MakeSheet() {
    const int side = 3 * Cell;
    JexImage::ColorData pixels(static_cast<std::size_t>(side * side), Loud);
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            const bool edge = x == 0 || y == 0 || x == Cell - 1 || y == Cell - 1;
            pixels[static_cast<std::size_t>((Cell + y) * side + Cell + x)] = edge ? Outline : Ink;
        }
    return JexImage::FromColorData(pixels, side, side);
}

/// Draws the middle cell all over the screen at several scales, at positions that land on every
/// fraction of a device pixel: as the sub-image a sheet gives, as a source rectangle of the whole
/// sheet, and as the glyph of a font whose letters overlap by a column, as the game's font does.
class SheetGame : public JexGame2D {
public:
    using JexGame2D::JexGame2D;

    void LoadContent() override {
        JexGame2D::LoadContent();
        BackgroundColor = JexColor(40, 90, 160, 255);
        Sheet = MakeSheet();
        Middle = std::make_shared<JexImage>(Sheet);
        Middle->Width = Middle->Height = Cell;
        Middle->XOffset = Middle->YOffset = Cell;
        const JexFontGlyph glyph{'o', Cell, Cell, Cell, Cell};
        Font = std::make_shared<JexFont>(Sheet, std::span(&glyph, 1));
        Font->Spacing = -1;
    }
    void Draw() override {
        EngineHost& host = *GameHost();
        host.CameraTransform = JexMath::Matrix::Identity;
        host.DrawLayer = 9;
        host.BeginDrawImages(false);
        Jex2DGraphicsContext& context = *host.GraphicsContext2D;
        const float scales[] = {1, 1.5f, 2, 8.0f / 3, 3, 4.5f, 1.25f};
        const auto width = static_cast<float>(ScreenWidth());
        float y = 1;
        for (std::size_t row = 0; y + 20 < static_cast<float>(ScreenHeight()); ++row) {
            const float scale = scales[row % std::size(scales)];
            const float size = static_cast<float>(Cell) * scale;
            const std::size_t kind = row % 3;
            if (kind == 2) {
                const std::string text(static_cast<std::size_t>(width / (size - scale)) - 2, 'o');
                Font->DrawString(text, context, static_cast<float>(row % 5), y, 0, JexColor::White, scale);
            }
            for (float x = static_cast<float>(row % 5) * 0.5f; kind != 2 && x + size < width; x += size + 1) {
                if (kind == 0)
                    context.DrawImage(*Middle, x, y, 0, Rectangle(0, 0, Cell, Cell), JexColor::White, scale);
                else
                    context.DrawImage(*Sheet, x, y, 0, Rectangle(Cell, Cell, Cell, Cell), JexColor::White, scale);
            }
            y += size + 1 + static_cast<float>(row % 2) * 0.5f;
        }
        host.EndDrawImages();
    }

    std::shared_ptr<JexImage> Sheet, Middle;
    std::shared_ptr<JexFont> Font;
};

/// How many pixels of the RGBA picture, rows from the top, have the loud colour.
int LoudPixels(const std::vector<std::uint8_t>& pixels) {
    int count = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
        count += pixels[i] == Loud.R && pixels[i + 1] == Loud.G && pixels[i + 2] == Loud.B ? 1 : 0;
    return count;
}

struct ScreenSize {
    int Width, Height;
    float Scale;
};

// The usual full screen, odd sizes at screen scales 1 and 1.5, and a size that has always been fine.
const ScreenSize Sizes[] = {{1920, 1080, 1.5f}, {1281, 719, 1}, {1921, 1081, 1.5f}, {1366, 768, 1}};

std::string Name(const ScreenSize& size) { return std::to_string(size.Width) + "x" + std::to_string(size.Height); }

class Host : public EngineHost {
public:
    void Initialize() override {
        auto game = std::make_shared<SheetGame>(ScreenWidth(), ScreenHeight());
        game->SetScreenScale(0, 768, 0, 0, 0.25f);
        StartGame(game);
    }
};

TEST(OwnPixels, TheHeadlessRendererShowsNoNeighbourOnTheSheet) {
    for (const ScreenSize& size : Sizes) {
        Platform::HeadlessOptions options;
        options.Width = size.Width;
        options.Height = size.Height;
        auto platform = Platform::CreateHeadlessPlatform(options);
        Platform::SetCurrent(platform.get());
        {
            Host host;
            EngineHostApp app(host);
            platform->Start(app);
            platform->Step();
            EXPECT_EQ(JexGame::ScreenScale, size.Scale) << Name(size);
            int w = 0, h = 0;
            const std::vector<std::uint8_t> pixels = platform->RecordedGraphics().ReadScreen(w, h);
            JexoraTest::DumpScreenIfAsked("BROLLOVIA_DRAW_DUMP", "own-pixels-headless-" + Name(size), w, h, pixels);
            EXPECT_EQ(LoudPixels(pixels), 0) << Name(size);
        }
        Platform::SetCurrent(nullptr);
        JexGame::ScreenScale = 1;
    }
}

class OwnPixelsOnOpenGL : public JexoraTest::DesktopScreenTest {
protected:
    OwnPixelsOnOpenGL() : DesktopScreenTest("BROLLOVIA_DRAW_DUMP") {}
    void TearDown() override {
        DesktopScreenTest::TearDown();
        JexGame::ScreenScale = 1;
    }
};

TEST_F(OwnPixelsOnOpenGL, NoNeighbourOnTheSheetReachesTheScreen) {
    for (const ScreenSize& size : Sizes) {
        SCOPED_TRACE(Name(size));
        TearDown();
        platform.reset();
        if (Open<Host>(size.Width, size.Height) == nullptr) return;
        EXPECT_EQ(JexGame::ScreenScale, size.Scale);
        Capture("own-pixels-opengl-" + Name(size));
        ASSERT_EQ(width, size.Width);
        EXPECT_EQ(LoudPixels(pixels), 0);
    }
}

}  // namespace
