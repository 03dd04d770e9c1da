/*
 * Checks how PixelParticleSystem turns masks and bit arrays into particles, and how it draws them.
 * Emission tests use a plain "Dot" type, run a zero-length update and then compare the active
 * particles' positions, in order, with samples worked out by hand. Drawing tests cover both output
 * paths: separate rectangles sent to the current scene's graphics context, and a single mesh
 * submitted to the platform once single depth is switched on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/JexScene2D.h"
#include "engine/graphics/JexBitArray.h"
#include "engine/graphics/JexImageGen.h"
#include "engine/graphics/JexMask.h"
#include "engine/graphics/JexParticleType.h"
#include "engine/graphics/PixelParticleSystem.h"
#include "tests/engine/graphics/ContentTestSupport.h"

namespace ContentTest {
namespace {

// Keeps the order of the active list, so comparing with an expected list checks the emission order
// as well as the positions.
std::vector<JexMath::Vector2> Positions(const JexParticleSystem& system) {
    std::vector<JexMath::Vector2> positions;
    for (const auto& particle : system.ActiveParticles()) positions.emplace_back(particle->X, particle->Y);
    return positions;
}

class PixelParticleSystemTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The base set-up runs first because this line needs the fixture's game. The white pixel
        // is the texture the single-depth material is expected to use.
        game->SingleWhitePixelImage = JexImageGen::CreateSinglePixelImage(JexColor::White);
        // The drawing tests show both arguments again: squares 4 units wide, and a mesh on layer
        // 8.
        system = std::make_shared<PixelParticleSystem>(4, 8);
        system->AddParticleType("Dot", std::make_shared<JexParticleType>());
    }
    /// A mask over an image of the given colours, rows from the top.
    static JexMask MaskOf(const std::vector<JexColor>& colors, int width, int height) {
        return JexMask(JexImage::FromColorData(colors, width, height, true));
    }
    std::shared_ptr<PixelParticleSystem> system;
};

TEST_F(PixelParticleSystemTest, MaskEmissionSamplesEveryStepAndSkipsTransparentPixels) {
    std::vector<JexColor> colors(5 * 3, JexColor::Red);
    colors[2] = JexColor::Transparent;  // (2, 0)
    // A step of 2 over 5 x 3 pixels samples columns 0, 2 and 4 of rows 0 and 2. The transparent
    // (2, 0) drops out, leaving five particles offset by (100, 200).
    system->EmitFromMask("Dot", 100, 200, 0.5f, MaskOf(colors, 5, 3), 2, 5, 3);
    system->Update(0);
    EXPECT_EQ(Positions(*system),
              (std::vector<JexMath::Vector2>{{100, 200}, {104, 200}, {100, 202}, {102, 202}, {104, 202}}));
    EXPECT_TRUE(system->ActiveParticles()[0]->Color == JexColor::Red);
    // A step of zero could never advance across the mask, so it is rejected.
    EXPECT_THROW(system->EmitFromMask("Dot", 0, 0, 0.5f, MaskOf(colors, 5, 3), 0, 5, 3), ArgumentError);
}

TEST_F(PixelParticleSystemTest, MaskEmitSkipCountsOnlyVisibleSamples) {
    std::vector<JexColor> colors(9, JexColor::Green);
    colors[1] = JexColor::Transparent;
    colors[5] = JexColor::Transparent;  // seven visible samples remain
    // Counting transparent pixels too would pick (0, 0), (0, 1) and (0, 2), so the expected list
    // tells the two ways of counting apart.
    system->MaskEmitSkip = 3;
    system->EmitFromMask("Dot", 0, 0, 0.5f, MaskOf(colors, 3, 3), 1, 3, 3);
    system->Update(0);
    // Visible samples in order: (0,0) (2,0) (0,1) (1,1) (0,2) (1,2) (2,2); take the 1st, 4th, 7th.
    EXPECT_EQ(Positions(*system), (std::vector<JexMath::Vector2>{{0, 0}, {1, 1}, {2, 2}}));
}

TEST_F(PixelParticleSystemTest, BitArrayEmissionReadsOneBitPerSample) {
    JexBitArray bits(4);
    bits.Set(1, true);
    bits.Set(2, true);
    // Step 2 over a 4 x 4 area gives four samples, (0, 0), (2, 0), (0, 2) and (2, 2), matching
    // bits 0 to 3 in that order. Bits 1 and 2 are set, hence (12, 0) and (10, 2) after the offset
    // of 10.
    system->EmitFromBitArray("Dot", JexColor::Blue, 10, 0, 0.5f, bits, 2, 4, 4);
    system->Update(0);
    EXPECT_EQ(Positions(*system), (std::vector<JexMath::Vector2>{{12, 0}, {10, 2}}));
    // A bit array shorter than the area is an error, never a read past its end.
    EXPECT_THROW(system->EmitFromBitArray("Dot", JexColor::Blue, 0, 0, 0.5f, bits, 1, 4, 4), ArgumentError);
}

TEST_F(PixelParticleSystemTest, SinglePixelEmission) {
    JexMask mask = MaskOf({JexColor::Transparent, JexColor(1, 2, 3, 4)}, 2, 1);
    // A transparent pixel emits nothing and returns false, which is why just one particle is
    // active below.
    EXPECT_FALSE(system->EmitSinglePixelFromMask("Dot", 0, 0, 5, 5, 0, 0, 0.5f, mask));
    EXPECT_TRUE(system->EmitSinglePixelFromMask("Dot", 1, 0, 5, 6, 1, 2, 0.5f, mask));
    system->Update(0);
    // Asserted rather than expected, because the next checks index the first particle.
    ASSERT_EQ(system->ActiveParticles().size(), 1u);
    EXPECT_TRUE(system->ActiveParticles()[0]->Color == JexColor(1, 2, 3, 4));
    EXPECT_EQ(system->ActiveParticles()[0]->DY, 2);
}

TEST_F(PixelParticleSystemTest, DrawsSquaresThroughTheCurrentScene) {
    auto scene = std::make_shared<JexScene2D>();
    auto context = std::make_shared<RecordingContext>();
    scene->GraphicsContext = context;
    // Draw takes no context, so the scene must be current, with its recording context attached,
    // before drawing.
    game->PushScene(scene);
    system->Emit("Dot", 10.9f, -3.5f, 0.25f, JexColor(255, 255, 255, 100)).Duration = 0;
    system->Update(0);
    system->Draw();
    ASSERT_EQ(context->Rectangles.size(), 1u);
    // Positions are cut toward zero: 10.9 becomes 10, and -3.5 becomes -3 where rounding down
    // would give -4.
    EXPECT_EQ(context->Rectangles[0].Source, JexMath::Rectangle(10, -3, 4, 4));
    EXPECT_EQ(context->Rectangles[0].Depth, 0.25f);
    EXPECT_EQ(context->Rectangles[0].Color.A, 100);
}

TEST_F(PixelParticleSystemTest, SingleDepthDrawsOneMeshAtItsQueue) {
    system->MakeSingleDepth(true);
    Platform::IGraphics& graphics = platform->Graphics();
    EXPECT_EQ(graphics.MaterialRenderQueue(system->Material()), 3000);
    EXPECT_EQ(graphics.MaterialTexture(system->Material()), game->SingleWhitePixelImage->Texture());
    system->Emit("Dot", 10.5f, 20, 0, JexColor(9, 8, 7, 200));
    system->Emit("Dot", 0, 0, 1, JexColor::White);
    system->Update(0);
    system->Draw();
    // Ending the frame makes this draw's submissions readable through LastFrame.
    graphics.EndFrame();
    const auto& submissions = platform->LastFrame().Submissions;
    ASSERT_EQ(submissions.size(), 1u);
    EXPECT_EQ(submissions[0].Layer, 8);
    const auto& data = *submissions[0].Data;
    // Two particles share one submission, with four corners each.
    ASSERT_EQ(data.Positions.size(), 8u);
    const float screenHeight = static_cast<float>(game->ScreenHeight());
    // Mesh Y runs upward from the bottom of the screen, so the square from 20 to 24 lies between
    // the height minus 24 and the height minus 20. The fraction in 10.5 is kept here, unlike in
    // the rectangle path. Corners go right before left, lower before upper.
    const float expected[4][2] = {
        {14.5f, screenHeight - 24}, {14.5f, screenHeight - 20}, {10.5f, screenHeight - 24}, {10.5f, screenHeight - 20}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(data.Positions[static_cast<std::size_t>(i)].X, expected[i][0]);
        EXPECT_FLOAT_EQ(data.Positions[static_cast<std::size_t>(i)].Y, expected[i][1]);
    }
    // The second square repeats the first six indices with 4 added, the number of corners per
    // square.
    EXPECT_EQ(data.Indices, (std::vector<std::uint32_t>{2, 1, 0, 3, 1, 2, 6, 5, 4, 7, 5, 6}));
    EXPECT_TRUE(data.Colors[0] == (Platform::Rgba8{9, 8, 7, 200}));
    EXPECT_FLOAT_EQ(data.UVs[0].X, 0.5f) << "the centre of the white texel";
    EXPECT_GT(data.Positions[4].Z, data.Positions[0].Z) << "depth 1 lies farther";

    // One particle fewer: the index list is cut, not rebuilt.
    system->Clear();
    system->Emit("Dot", 0, 0, 0.5f, JexColor::White);
    system->Update(0);
    system->Draw();
    // A new frame has to end before LastFrame shows the smaller mesh: one square, two triangles,
    // six indices.
    graphics.EndFrame();
    EXPECT_EQ(platform->LastFrame().Submissions.at(0).Data->Indices.size(), 6u);
}

}  // namespace
}  // namespace ContentTest
