// Text and pixel particles drawn through the real sprite batch and read back from the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexParticleType.h"
#include "engine/graphics/PixelParticleSystem.h"
#include "engine/graphics/SpriteBatch.h"
#include "tests/engine/graphics/ContentTestSupport.h"

namespace ContentTest {
namespace {

class TextAndParticlesDrawTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        host->StartGame(game);
        // The 2D game's draw sets this each frame from its scene.
        host->CameraTransform = JexMath::Matrix::Identity;
    }
    /// Ends the frame and returns the screen, rows from the top.
    std::vector<std::uint8_t> Present() {
        SpriteBatch::DrawAll();
        platform->Graphics().EndFrame();
        std::vector<std::uint8_t> pixels = platform->Graphics().ReadScreen(width, height);
        if (const char* folder = std::getenv("BROLLOVIA_DRAW_DUMP")) {
            std::ofstream out(
                std::string(folder) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png",
                std::ios::binary);
            std::vector<std::uint8_t> png = Platform::EncodePng(width, height, pixels, Platform::RowOrder::TopDown);
            out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return pixels;
    }
    JexColor At(const std::vector<std::uint8_t>& pixels, int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
        return {pixels.at(i), pixels.at(i + 1), pixels.at(i + 2), pixels.at(i + 3)};
    }
    int width = 0, height = 0;
};

TEST_F(TextAndParticlesDrawTest, ScannedGlyphsLandWhereTheyAreMeasured) {
    // Every glyph of the framed font has ink in its middle column only.
    JexFont font(FramedFont().Image(), false);
    font.Spacing = 1;
    SpriteBatch::Reset();
    host->BeginDrawImages(true);
    font.DrawString("!!\n!", *host->GraphicsContext2D, 20, 30, 0.5f, JexColor::White, 4);
    host->EndDrawImages();
    std::vector<std::uint8_t> pixels = Present();

    // Ink column 1 of each 3-wide cell, scaled 4: x 24..27; the next glyph 4 x 4 = 16 further.
    const JexColor ink = At(pixels, 25, 31);
    EXPECT_EQ(ink.R, 10);
    EXPECT_EQ(ink.G, 20);
    EXPECT_EQ(At(pixels, 41, 31).B, 30);
    EXPECT_EQ(At(pixels, 21, 31).R, 0) << "the cell's clear column";
    EXPECT_EQ(At(pixels, 33, 31).R, 0) << "between the glyphs";
    // Second line: row height 5 plus line spacing 1, times 4.
    EXPECT_EQ(At(pixels, 25, 30 + 24 + 1).R, 10);
    EXPECT_EQ(At(pixels, 41, 30 + 24 + 1).R, 0);
}

TEST_F(TextAndParticlesDrawTest, SingleDepthPixelParticlesFillTheirSquares) {
    auto system = std::make_shared<PixelParticleSystem>(4, 8);
    system->AddParticleType("Dot", std::make_shared<JexParticleType>());
    system->MakeSingleDepth(false);
    system->Emit("Dot", 100, 50, 0.5f, JexColor(255, 0, 0, 255));
    system->Emit("Dot", 200.5f, 150, 0.5f, JexColor(0, 255, 0, 255));
    system->Update(0);
    SpriteBatch::Reset();
    system->Draw();
    std::vector<std::uint8_t> pixels = Present();

    EXPECT_EQ(At(pixels, 100, 50).R, 255);
    EXPECT_EQ(At(pixels, 103, 53).R, 255);
    EXPECT_EQ(At(pixels, 104, 50).R, 0);
    EXPECT_EQ(At(pixels, 99, 50).R, 0);
    EXPECT_EQ(At(pixels, 202, 152).G, 255);
    EXPECT_EQ(At(pixels, 202, 148).G, 0);
}

}  // namespace
}  // namespace ContentTest
