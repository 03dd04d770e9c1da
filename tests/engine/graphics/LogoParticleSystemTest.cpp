/*
 * Checks how a logo is built from particles, one for each kept pixel of a picture, spaced by the
 * size of the system's squares. The picture comes either as a mask, filtered by alpha, or as a bit
 * array with one colour. EmitParticles leaves its particles pending, so the tests call Update
 * before they read positions or draw. The last test covers the shadows, which are drawn as images
 * while the squares themselves are drawn as rectangles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/JexRandom.h"
#include "engine/core/JexScene2D.h"
#include "engine/graphics/JexBitArray.h"
#include "engine/graphics/JexImageGen.h"
#include "engine/graphics/JexMask.h"
#include "engine/graphics/JexParticleType.h"
#include "engine/graphics/LogoParticleSystem.h"
#include "tests/engine/graphics/ContentTestSupport.h"

namespace ContentTest {
namespace {

/// A kind that draws nothing from the generator when a particle starts.
class PlainType : public JexParticleType {
public:
    void InitParticle(JexParticle&) override {}
};

class LogoParticleSystemTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        game->SingleWhitePixelImage = JexImageGen::CreateSinglePixelImage(JexColor::White);
        logo = std::make_shared<LogoParticleSystem>(3);
        logo->AddParticleType("Pixel", std::make_shared<JexParticleType>());
    }
    // Keeps the order of the active list, which the tests compare with the picture read row by
    // row.
    std::vector<JexMath::Vector2> Positions() const {
        std::vector<JexMath::Vector2> positions;
        for (const auto& particle : logo->ActiveParticles()) positions.emplace_back(particle->X, particle->Y);
        return positions;
    }
    std::shared_ptr<LogoParticleSystem> logo;
};

TEST_F(LogoParticleSystemTest, MaskFormEmitsPixelsAboveAlpha50) {
    // Only the right-hand column passes, with alpha 51 above the opaque red. At 3 units a pixel
    // this gives x 100 + 1 * 3 = 103 and y 10 and 10 + 1 * 3 = 13.
    std::vector<JexColor> colors = {JexColor(9, 9, 9, 50), JexColor(9, 9, 9, 51), JexColor::Transparent, JexColor::Red};
    JexMask mask(JexImage::FromColorData(colors, 2, 2, true));
    // Puts one particle at (0, 0) that EmitParticles has to remove. It must be made active first,
    // because clearing spares pending particles.
    logo->Emit("Pixel", 0, 0, 0);
    logo->Update(0);
    logo->EmitParticles("Pixel", mask, 100, 10);
    logo->Update(0);
    EXPECT_EQ(Positions(), (std::vector<JexMath::Vector2>{{103, 10}, {103, 13}})) << "cleared first";
    EXPECT_EQ(logo->ActiveParticles()[0]->Depth, 0.5f);
    EXPECT_EQ(logo->ActiveParticles()[0]->DX, 0);
}

TEST_F(LogoParticleSystemTest, BitArrayFormKeepsBitsWithTheirPixels) {
    JexBitArray bits(6);
    // In a picture 3 wide these bits are pixels (0, 0), (2, 0), (0, 1) and (2, 1), which become
    // the positions below when multiplied by 3.
    for (std::size_t k : {0u, 2u, 3u, 5u}) bits.Set(k, true);
    const std::vector<JexMath::Vector2> all = {{0, 0}, {6, 0}, {0, 3}, {6, 3}};

    // With probability 1 no value is drawn from the generator for the pixels.
    logo->AddParticleType("Pixel", std::make_shared<PlainType>());
    // Copies the generator's state. If both give the same next value afterwards, nothing was drawn
    // from the shared one in between.
    JexRandom before = *JexGame::Random;
    logo->EmitParticles("Pixel", JexColor::White, bits, 0, 0, 3, 2);
    logo->Update(0);
    EXPECT_EQ(Positions(), all);
    EXPECT_EQ(JexGame::Random->Next(), before.Next());

    // Which pixels appear is now random, so the test asks only that each one lies on a set bit. A
    // skipped pixel must not shift the bits of those that follow it.
    for (int round = 0; round < 5; ++round) {
        logo->EmitParticles("Pixel", JexColor::White, bits, 0, 0, 3, 2, 0.6f, true);
        logo->Update(0);
        for (const JexMath::Vector2& position : Positions())
            EXPECT_NE(std::find(all.begin(), all.end(), position), all.end()) << position.X << "," << position.Y;
    }
}

TEST_F(LogoParticleSystemTest, ShadowsDrawUnderEachParticle) {
    auto scene = std::make_shared<JexScene2D>();
    auto context = std::make_shared<RecordingContext>();
    scene->GraphicsContext = context;
    game->PushScene(scene);
    // Squares of 10: the shadow lies 3 pixels right and down, as see-through as its particle.
    auto squares = std::make_shared<LogoParticleSystem>(10);
    squares->AddParticleType("Pixel", std::make_shared<JexParticleType>());
    squares->SetDrawShadows(true);
    EXPECT_TRUE(squares->DrawShadows());
    squares->Emit("Pixel", 10, 20, 0.5f);
    squares->Update(0);
    // Alpha is set after the update, as the particle is not in the active list before it.
    squares->ActiveParticles()[0]->Alpha = 0.5f;
    squares->Draw();
    ASSERT_EQ(context->Calls.size(), 1u);
    const RecordingContext::Call& shadow = context->Calls[0];
    EXPECT_EQ(shadow.X, 13);
    EXPECT_EQ(shadow.Y, 23);
    // The shadow takes its particle's depth plus 0.1.
    EXPECT_EQ(shadow.Depth, 0.6f);
    // Half of 255 is 127.5, truncated to 127.
    EXPECT_EQ(shadow.Color, JexColor(255, 255, 255, 127));
    ASSERT_NE(shadow.Image, nullptr);
    EXPECT_EQ(shadow.Image->Width, 10);
    ASSERT_EQ(context->Rectangles.size(), 1u);
    EXPECT_EQ(context->Rectangles[0].X, 10) << "the particle itself, over its shadow";
    EXPECT_EQ(context->Rectangles[0].Y, 20);

    squares->SetDrawShadows(false);
    // Shadows are the only calls recorded here, so an empty list proves that none was drawn.
    context->Calls.clear();
    squares->Draw();
    EXPECT_TRUE(context->Calls.empty());
}

}  // namespace
}  // namespace ContentTest
