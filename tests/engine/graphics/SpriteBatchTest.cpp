/*
 * Checks how a sprite batch turns draw calls into meshes, using a headless platform whose recorded
 * meshes, frames and screen can be read back. Calls made between Begin and End become quads, and
 * End groups them into meshes listed in UsedMeshes, which DrawAll later submits. That list and the
 * mesh pool are static, so they outlive a batch: the fixtures release the pools after each test,
 * and tests call Reset where they need an empty list. One fixture inspects vertices and indices,
 * another compares whole pictures of random scenes, and the last tests cover the overloads and
 * tiling of the base context.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/JexGame2D.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/graphics/SpriteBatchMesh.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/engine/graphics/SheetSprite.h"

using namespace Jexora;
using JexMath::Rectangle;
using JexMath::SpriteEffects;
using JexoraTest::Sprite;

namespace {

class SpriteBatchTest : public ::testing::Test {
protected:
    // The platform is made current before the game, images and batch are built on it. The
    // one-texel white sprite is cut from the sheet itself, so filled rectangles use the same
    // texture as the sheet's sprites.
    void SetUp() override {
        platform = Platform::CreateHeadlessPlatform();
        Platform::SetCurrent(platform.get());
        game = std::make_unique<JexGame2D>(1280, 720);
        sheet = std::make_shared<JexImage>(256, 128);
        white = Sprite(sheet, 200, 100, 1, 1);
        game->SingleWhitePixelImage = white;
        other = std::make_shared<JexImage>(16, 16);
        batch = std::make_unique<SpriteBatch>();
        SpriteBatch::Reset();
    }
    // The batch, the static pools and the game go while the platform is still current; releasing
    // the pools keeps one test's meshes from reaching the next.
    void TearDown() override {
        batch.reset();
        SpriteBatch::ReleasePools();
        game.reset();
        Platform::SetCurrent(nullptr);
    }

    // Copies the recorded contents of one used mesh. An index past the list throws through at(),
    // while a mesh with no recorded contents gives an empty snapshot.
    Platform::GraphicsState::MeshSnapshot Contents(std::size_t meshIndex) {
        const auto& mesh = *SpriteBatch::UsedMeshes().at(meshIndex);
        auto data = platform->RecordedGraphics().MeshContents(mesh.Mesh);
        return data != nullptr ? *data : Platform::GraphicsState::MeshSnapshot{};
    }

    std::unique_ptr<Platform::HeadlessPlatform> platform;
    std::unique_ptr<JexGame2D> game;
    std::shared_ptr<JexImage> sheet, white, other;
    std::unique_ptr<SpriteBatch> batch;
};

TEST_F(SpriteBatchTest, UnsortedPassOfOneSheetIsOneMesh) {
    batch->Begin(false, 8, 1280, 720);
    for (int i = 0; i < 3; ++i) batch->DrawImage(*Sprite(sheet, i * 16, 0, 16, 16), i * 20.0f, 5, 0.5f, JexColor::Red);
    batch->End();
    ASSERT_EQ(SpriteBatch::UsedMeshes().size(), 1u);
    const auto data = Contents(0);
    // Each quad has four vertices and the index pattern 2 1 0, 3 1 2, raised by 4 for every quad
    // before it: the second starts at 6 5 4, the third at 10 9 8.
    EXPECT_EQ(data.Indices, (std::vector<std::uint32_t>{2, 1, 0, 3, 1, 2, 6, 5, 4, 7, 5, 6, 10, 9, 8, 11, 9, 10}));
    ASSERT_EQ(data.Positions.size(), 12u);
    // An unsorted pass writes Z as 0, although the sprites were given depth 0.5.
    for (const auto& p : data.Positions) EXPECT_EQ(p.Z, 0);
    // Vertex 4 is the first corner of the second quad, on its right side: 20 + 16 = 36.
    EXPECT_EQ(data.Positions[4].X, 36);  // second sprite, right edge
    EXPECT_EQ(data.Colors[0], (Platform::Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(SpriteBatch::UsedMeshes()[0]->Texture, sheet->Texture());
    EXPECT_EQ(SpriteBatch::UsedMeshes()[0]->Layer, 8);
}

// Corner 0 is right-bottom, 1 right-top, 2 left-bottom and 3 left-top. Both screen and texture Y
// are given downwards by the caller but stored upwards, so they are subtracted from the pass
// height and the texture height.
TEST_F(SpriteBatchTest, CornersAndTextureCoordinates) {
    batch->Begin(false, 9, 1024, 768);
    batch->DrawImage(*Sprite(sheet, 32, 48, 16, 16), 0, 0, 0, Rectangle(2, 0, 4, 16), JexColor::White);
    const SpriteBatchItem& cut = batch->Item(0);
    // The source rectangle is relative to the sprite: its left edge is 32 + 2 = 34 and its right
    // edge 34 + 4 = 38. Vertically, the top is 128 - 48 = 80 and the bottom 80 - 16 = 64.
    EXPECT_FLOAT_EQ(cut.UVs[0].X, 38.0f / 256);
    EXPECT_FLOAT_EQ(cut.UVs[0].Y, 64.0f / 128);
    EXPECT_FLOAT_EQ(cut.UVs[3].X, 34.0f / 256);
    EXPECT_FLOAT_EQ(cut.UVs[3].Y, 80.0f / 128);

    batch->DrawImage(*Sprite(sheet, 0, 0, 10, 10), 100, 20, 0, JexColor::White, 2);
    const SpriteBatchItem& scaled = batch->Item(1);
    // Scale 2 makes the 10 x 10 sprite 20 x 20, so the right edge is 100 + 20 = 120, the bottom
    // 768 - 20 - 20 = 728 and the top 768 - 20 = 748.
    EXPECT_FLOAT_EQ(scaled.Vertices[0].X, 120);
    EXPECT_FLOAT_EQ(scaled.Vertices[0].Y, 728);
    EXPECT_FLOAT_EQ(scaled.Vertices[3].X, 100);
    EXPECT_FLOAT_EQ(scaled.Vertices[3].Y, 748);

    batch->DrawImage(*sheet, 0.5f, Rectangle(0, 0, 8, 8), Rectangle(10, 20, 30, 40), JexColor::White);
    const SpriteBatchItem& stretched = batch->Item(2);
    // Here the size comes from the destination alone: right is 10 + 30 = 40, top 768 - 20 = 748
    // and bottom 748 - 40 = 708, whatever the 8 x 8 source.
    EXPECT_FLOAT_EQ(stretched.Vertices[0].X, 40);
    EXPECT_FLOAT_EQ(stretched.Vertices[0].Y, 708);
    EXPECT_FLOAT_EQ(stretched.Vertices[3].Y, 748);

    // A quarter turn counter-clockwise about the top-left corner.
    batch->DrawImage(*Sprite(sheet, 0, 0, 10, 4), 100, 100, 0, JexColor::White, 1.5707964f, JexMath::Vector2(0, 0),
                     SpriteEffects::None);
    const SpriteBatchItem& turned = batch->Item(3);
    // The pivot lies at (100, 768 - 100 = 668). The corner 10 to its right swings to 10 above it,
    // at Y 678; the tolerance allows for the rounded angle.
    EXPECT_NEAR(turned.Vertices[1].X, 100, 1e-4);  // right-top corner now straight above
    EXPECT_NEAR(turned.Vertices[1].Y, 678, 1e-4);
}

TEST_F(SpriteBatchTest, FilledRectangleSamplesTheWhiteTexelCentre) {
    batch->Begin(false, 8, 1280, 720);
    batch->DrawRectangle(Rectangle(0, 0, 5, 5), 0, JexColor::Blue);
    batch->End();
    const auto data = Contents(0);
    // All four corners share one texture coordinate, so the whole rectangle takes a single texel's
    // colour however large it is. Half a texel is added across and taken off upwards to hit the
    // middle: 200.5 and 128 - 100 - 0.5 = 27.5.
    for (const auto& uv : data.UVs) {
        EXPECT_FLOAT_EQ(uv.X, 200.5f / 256);
        EXPECT_FLOAT_EQ(uv.Y, (128 - 100 - 0.5f) / 128);
    }
    EXPECT_EQ(SpriteBatch::UsedMeshes()[0]->Texture, sheet->Texture());
}

TEST_F(SpriteBatchTest, FlipsSwapTextureCoordinates) {
    batch->Begin(false, 8, 100, 100);
    auto sprite = Sprite(sheet, 0, 0, 16, 16);
    batch->DrawImage(*sprite, 0, 0, 0, JexColor::White, 1);
    batch->DrawImage(*sprite, 0, 0, 0, JexColor::White, 1, SpriteEffects::FlipHorizontally);
    batch->DrawImage(*sprite, 0, 0, 0, JexColor::White, 1,
                     SpriteEffects::FlipHorizontally | SpriteEffects::FlipVertically);
    batch->End();
    const auto uv = Contents(0).UVs;
    // The three sprites share one mesh in call order, so vertices 0 to 3 are the plain one, 4 to 7
    // the mirrored one and 8 to 11 the one flipped both ways.
    const auto same = [](Platform::Float2 a, Platform::Float2 b) { return a.X == b.X && a.Y == b.Y; };
    // A horizontal flip gives each right corner the coordinates of the left corner at the same
    // height: 0 takes those of 2, and 1 those of 3.
    EXPECT_TRUE(same(uv[4], uv[2]));
    EXPECT_TRUE(same(uv[5], uv[3]));
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(same(uv[8 + k], uv[3 - k])) << k;  // a half turn
}

TEST_F(SpriteBatchTest, SortedPassFarthestFirstThenTextureThenCallOrder) {
    batch->Begin(true, 8, 100, 100);
    auto near = Sprite(sheet, 0, 0, 1, 1);
    batch->DrawImage(*near, 1, 0, 0.2f);
    batch->DrawImage(*near, 2, 0, 0.8f);
    batch->End();
    ASSERT_EQ(SpriteBatch::UsedMeshes().size(), 1u);
    auto data = Contents(0);
    // Vertex 0 is a right corner, so the one-wide sprite drawn at 2 shows up as 3; the sprite
    // drawn first would give 2.
    EXPECT_EQ(data.Positions[0].X, 3);  // the 0.8 item first
    // In a sorted pass the depth does reach Z: 0.8 comes out as about 792.06.
    EXPECT_NEAR(data.Positions[0].Z, 0.3 + 999.7 * 0.8 * 0.99, 1e-3);

    // Without this the mesh of the first pass would still be in the used list and be counted
    // below.
    SpriteBatch::Reset();
    batch->Begin(true, 8, 100, 100);
    // Which texture has the larger id is not assumed. The smaller one is drawn first at equal
    // depth, so call order alone would give the wrong result and only the texture rule can pass.
    const bool sheetIsLarger = sheet->Texture() > other->Texture();
    batch->DrawImage(sheetIsLarger ? *other : *near, 1, 0, 0.5f);
    batch->DrawImage(sheetIsLarger ? *near : *other, 2, 0, 0.5f);
    batch->End();
    ASSERT_EQ(SpriteBatch::UsedMeshes().size(), 2u);
    EXPECT_EQ(SpriteBatch::UsedMeshes()[0]->Texture, std::max(sheet->Texture(), other->Texture()));
}

TEST_F(SpriteBatchTest, RadixOrderMatchesAStableSortOnManyItems) {
    // A fixed seed repeats the same items on every run. With 100 depths and 2 textures for 5000
    // items, many items tie on both keys, and only a stable order keeps those in call order.
    std::mt19937 random(7);
    const int count = 5000;
    std::vector<float> depths(count);
    std::vector<int> textures(count);
    auto sprite = Sprite(sheet, 0, 0, 1, 1);
    batch->Begin(true, 8, 100, 100);
    // All on one spot, so that no quad may join an earlier run; each is known by its tint.
    for (int i = 0; i < count; ++i) {
        depths[i] = static_cast<float>(random() % 100) / 100.0f;
        textures[i] = static_cast<int>(random() % 2);
        // The tint carries the item's number, low byte in red and the rest in green: item 4999
        // becomes red 135, green 19, since 19 * 256 + 135 = 4999.
        const JexColor tint(i & 0xFF, i >> 8, 0, 255);
        batch->DrawImage(textures[i] == 0 ? *sprite : *other, 0, 0, depths[i], tint);
    }
    std::vector<int> expected(count);
    std::iota(expected.begin(), expected.end(), 0);
    const Platform::TextureId ids[2] = {sheet->Texture(), other->Texture()};
    // The reference order is worked out before End, from the depths the batch itself holds, so
    // both sorts compare the same values. Larger depth goes first, then larger texture id.
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        const float za = batch->Item(a).Depth, zb = batch->Item(b).Depth;
        if (za != zb) return za > zb;
        return ids[textures[a]] > ids[textures[b]];
    });
    batch->End();
    std::vector<int> actual;
    for (const auto& mesh : SpriteBatch::UsedMeshes()) {
        const auto data = platform->RecordedGraphics().MeshContents(mesh->Mesh);
        // The four corners of a quad share its tint, so one vertex in four is enough to recover
        // the item number. Walking the meshes in list order yields the drawing order.
        for (std::size_t v = 0; v < data->Colors.size(); v += 4)
            actual.push_back(data->Colors[v].R | data->Colors[v].G << 8);
    }
    EXPECT_EQ(actual, expected);
}

TEST_F(SpriteBatchTest, AQuadJoinsAnEarlierRunOfItsTextureOnlyOverFreeGround) {
    // In call order: a 4 x 4 quad of the sheet at 0, the other image at `otherX`, the sheet again at
    // `lastX`. The last quad may join the first run unless the other image lies under it.
    struct Case {
        float otherX, lastX;
        std::size_t meshes;
    };
    // The sheet's quads are 4 wide and the other image 16. At 10 it covers 10 to 26, clear of 30
    // to 34; at 28 it covers 28 to 44 and hits that span; at 4 it ends at 20, exactly where the
    // last quad begins.
    const Case cases[] = {
        {10, 30, 2},  // apart: the sheet's quads are drawn together, first
        {28, 30, 3},  // the other image overlaps the last quad, which must stay on top
        {4, 20, 2},   // touching along an edge shares no pixel
    };
    auto a = Sprite(sheet, 0, 0, 4, 4);
    for (const Case& c : cases) {
        SpriteBatch::Reset();
        batch->Begin(false, 8, 100, 100);
        batch->DrawImage(*a, 0, 0, 0);
        batch->DrawImage(*other, c.otherX, 0, 0);
        batch->DrawImage(*a, c.lastX, 0, 0);
        batch->End();
        ASSERT_EQ(SpriteBatch::UsedMeshes().size(), c.meshes) << "other at " << c.otherX;
        // With two meshes both sheet quads sit in the first, giving 8 vertices. With three, the
        // last quad stays in a mesh of its own at the end of the list.
        const std::size_t sheetQuads = c.meshes == 2 ? 2 : 1;
        EXPECT_EQ(SpriteBatch::UsedMeshes()[0]->Texture, sheet->Texture());
        EXPECT_EQ(Contents(0).Positions.size(), sheetQuads * 4);
        EXPECT_EQ(SpriteBatch::UsedMeshes().back()->Texture, c.meshes == 2 ? other->Texture() : sheet->Texture());
    }
}

/// Random scenes of overlapping, semi-transparent quads from three textures, drawn by the batch in
/// one pass and again one quad to a pass in the batch's drawing order; the two pictures must be the
/// same, so joining runs may change how many meshes a pass makes but never what it shows.
class RunJoiningPictureTest : public ::testing::Test {
protected:
    static constexpr int Width = 64, Height = 48;

    void SetUp() override {
        Platform::HeadlessOptions options;
        options.Width = Width;
        options.Height = Height;
        platform = Platform::CreateHeadlessPlatform(options);
        Platform::SetCurrent(platform.get());
        game = std::make_unique<JexGame2D>(Width, Height);
        // Three textures of 4 x 4 texels, each of its own two colours; the white texel of
        // filled rectangles lies on the first.
        for (int t = 0; t < 3; ++t) {
            JexImage::ColorData texels(16);
            // The row number i / 4 shifts every second row by one, giving a checkerboard. Half of
            // the texels have alpha 160, so a wrong drawing order changes the blended colour
            // instead of staying hidden.
            for (int i = 0; i < 16; ++i)
                texels[static_cast<std::size_t>(i)] =
                    ((i + i / 4) % 2 == 0) ? JexColor(200 * (t == 0), 200 * (t == 1), 200 * (t == 2), 255)
                                           : JexColor(250, 250, 60 * t, 160);
            // Index 15 is 3 * 4 + 3, the texel that the white sprite below cuts out at (3, 3).
            texels[15] = JexColor::White;
            textures[t] = JexImage::FromColorData(texels, 4, 4);
        }
        game->SingleWhitePixelImage = Sprite(textures[0], 3, 3, 1, 1);
        Platform::IGraphics& graphics = platform->Graphics();
        camera = graphics.CreateCamera("Scene");
        Platform::CameraState& state = graphics.Camera(camera);
        // Half the height as the size, with the camera at the middle, makes the view span exactly
        // 0 to 64 by 0 to 48, one unit to a pixel. The mask lets through only layer 8, the one the
        // passes draw on.
        state.OrthoSize = Height / 2.0f;
        state.Position = {Width / 2.0f, Height / 2.0f, -1};
        state.LayerMask = 1u << 8;
        state.ClearColor = {10, 20, 30, 255};
        batch = std::make_unique<SpriteBatch>();
    }
    void TearDown() override {
        batch.reset();
        SpriteBatch::ReleasePools();
        game.reset();
        Platform::SetCurrent(nullptr);
    }

    struct Quad {
        int Texture;
        bool Filled;
        Rectangle Source, Dest;
        JexColor Tint;
        float Depth;
    };

    // Makes 2 to 30 quads, so a scene is never empty. The seed fixes the raw random numbers, but
    // the standard leaves the distribution's method and the order of evaluating arguments open, so
    // scenes can differ between toolchains.
    static std::vector<Quad> Scene(std::mt19937& random, bool sorted) {
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        const float depths[] = {0.1f, 0.3f, 0.5f, 0.7f};
        std::vector<Quad> quads(static_cast<std::size_t>(pick(2, 30)));
        for (Quad& q : quads) {
            q.Texture = pick(0, 2);
            // Only texture 0 can be a filled rectangle, about one time in five, because filled
            // quads sample the white texel there.
            q.Filled = q.Texture == 0 && pick(0, 4) == 0;
            const int sx = pick(0, 3), sy = pick(0, 3);
            // The size is limited by the start, so the source stays inside the 4 x 4 texture: a
            // start of 3 leaves only a width of 1.
            q.Source = Rectangle(sx, sy, pick(1, 4 - sx), pick(1, 4 - sy));
            // Positions from -6, and sizes that can pass the far edges, also bring in quads cut
            // off by the screen.
            q.Dest = Rectangle(pick(-6, Width - 2), pick(-6, Height - 2), pick(1, 24), pick(1, 24));
            q.Tint = JexColor(pick(60, 255), pick(60, 255), pick(60, 255), pick(40, 255));
            // Just four depths for up to 30 quads make ties common, which brings the texture and
            // call order rules into play.
            q.Depth = sorted ? depths[pick(0, 3)] : 0;
        }
        return quads;
    }

    // Needs an open pass. Both pictures go through here, so they differ only in how the quads are
    // split into passes.
    void Draw(const Quad& q) {
        if (q.Filled)
            batch->DrawRectangle(q.Dest, q.Depth, q.Tint);
        else
            batch->DrawImage(*textures[q.Texture], q.Depth, q.Source, q.Dest, q.Tint, SpriteEffects::None);
    }

    /// Draws the passes, submits the frame and reads the screen back; `meshes` counts what the
    /// passes made.
    std::vector<std::uint8_t> Picture(const std::function<void()>& passes, std::size_t& meshes) {
        // Drops the meshes of the picture before, which would otherwise be drawn and counted
        // again.
        SpriteBatch::Reset();
        platform->RecordedGraphics().BeginLoopFrame();
        passes();
        // Read after the passes have ended and before another Reset empties the list.
        meshes = SpriteBatch::UsedMeshes().size();
        SpriteBatch::DrawAll();
        platform->RecordedGraphics().EndFrame();
        int w = 0, h = 0;
        return platform->RecordedGraphics().ReadScreen(w, h);
    }

    std::unique_ptr<Platform::HeadlessPlatform> platform;
    std::unique_ptr<JexGame2D> game;
    std::shared_ptr<JexImage> textures[3];
    Platform::CameraId camera = 0;
    std::unique_ptr<SpriteBatch> batch;
};

TEST_F(RunJoiningPictureTest, BatchedScenesLookAsWhenEachQuadIsAPassOfItsOwn) {
    std::mt19937 random(20261230);
    int joinedPastAnotherTexture = 0;
    std::size_t drawnPixels = 0;
    for (int scene = 0; scene < 150; ++scene) {
        const bool sorted = scene % 2 == 1;
        const std::vector<Quad> quads = Scene(random, sorted);
        std::size_t batchedMeshes = 0, singleMeshes = 0;
        const std::vector<std::uint8_t> batched = Picture(
            [&] {
                batch->Begin(sorted, 8, Width, Height);
                for (const Quad& q : quads) Draw(q);
                batch->End();
            },
            batchedMeshes);

        // The batch's own drawing order: farthest first, then the larger texture, then call order.
        std::vector<std::size_t> order(quads.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        // A filled quad counts as texture 0, since that is where its white texel lies.
        auto textureOf = [&](const Quad& q) { return textures[q.Filled ? 0 : q.Texture]->Texture(); };
        if (sorted)
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                if (quads[a].Depth != quads[b].Depth) return quads[a].Depth > quads[b].Depth;
                return textureOf(quads[a]) > textureOf(quads[b]);
            });
        // Counts the stretches of equal texture in drawing order, the number of meshes without any
        // joining across other textures: A A B A gives 3. The scene has at least two quads, so
        // starting at 1 is right.
        std::size_t runsInOrder = 1;
        for (std::size_t k = 1; k < order.size(); ++k)
            runsInOrder += textureOf(quads[order[k]]) != textureOf(quads[order[k - 1]]) ? 1 : 0;
        const std::vector<std::uint8_t> single = Picture(
            [&] {
                // The order is already applied here, so these passes are unsorted. A pass of one
                // quad makes one mesh, and nothing can join across passes.
                for (const std::size_t i : order) {
                    batch->Begin(false, 8, Width, Height);
                    Draw(quads[i]);
                    batch->End();
                }
            },
            singleMeshes);

        ASSERT_EQ(singleMeshes, quads.size());
        EXPECT_LE(batchedMeshes, runsInOrder);
        // Fewer meshes than stretches means that some quad joined a run from before another
        // texture.
        if (batchedMeshes < runsInOrder) ++joinedPastAnotherTexture;
        ASSERT_EQ(batched.size(), single.size());
        // A pixel counts as drawn when its red or blue differs from the clear colour's 10 and 30.
        // The total has to pass a quarter of all pixels over 150 scenes, 115200, so that empty
        // pictures cannot pass as equal.
        for (std::size_t i = 0; i < batched.size(); i += 4)
            drawnPixels += batched[i] != 10 || batched[i + 2] != 30 ? 1 : 0;
        // Compares four bytes at a time, so this counts differing pixels rather than channels.
        std::size_t differing = 0;
        for (std::size_t i = 0; i < batched.size(); i += 4)
            differing += std::equal(batched.begin() + static_cast<std::ptrdiff_t>(i),
                                    batched.begin() + static_cast<std::ptrdiff_t>(i + 4),
                                    single.begin() + static_cast<std::ptrdiff_t>(i))
                             ? 0
                             : 1;
        EXPECT_EQ(differing, 0u) << "scene " << scene << (sorted ? ", sorted" : ", unsorted") << ", " << quads.size()
                                 << " quads in " << batchedMeshes << " meshes";
    }
    // The scenes do cover the screen and reach the joining: many passes make fewer meshes than
    // their texture changes.
    EXPECT_GT(drawnPixels, 150u * Width * Height / 4);
    // More than 30 of the 150 scenes must have joined, otherwise the comparison would hardly
    // exercise the joining.
    EXPECT_GT(joinedPastAnotherTexture, 30);
}

TEST_F(SpriteBatchTest, RunsPrefabsAndRenderQueues) {
    auto a = Sprite(sheet, 0, 0, 4, 4);
    auto prefab = std::make_shared<SpriteBatchMesh>();
    prefab->IsPrefab = true;
    batch->Begin(false, 8, 100, 100);
    batch->DrawImage(*a, 0, 0, 0);
    // The prefab takes its own place between the two draws and splits their run: without it, both
    // quads of the same texture would share a mesh.
    batch->AddPrefab(prefab, 0);
    batch->DrawImage(*a, 0, 0, 0);
    batch->End();
    ASSERT_EQ(SpriteBatch::UsedMeshes().size(), 3u);
    EXPECT_EQ(SpriteBatch::UsedMeshes()[1], prefab);

    // A second pass adds to the same list: its two textures overlap at the origin and make two
    // more meshes, 3 + 2 = 5.
    batch->Begin(false, 9, 100, 100);
    batch->DrawImage(*a, 0, 0, 0);
    batch->DrawImage(*other, 0, 0, 0);
    batch->End();
    ASSERT_EQ(SpriteBatch::UsedMeshes().size(), 5u);
    platform->RecordedGraphics().BeginLoopFrame();
    SpriteBatch::DrawAll();
    platform->RecordedGraphics().EndFrame();
    const auto& submissions = platform->LastFrame().Submissions;
    ASSERT_EQ(submissions.size(), 5u);
    // Queues count up over both passes in list order, so the first pass's three meshes get 3005 to
    // 3007 and the second's 3008 and 3009.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(submissions[i].Queue, 3005 + i);
    EXPECT_EQ(submissions[4].Layer, 9);

    SpriteBatch::Reset();
    EXPECT_TRUE(SpriteBatch::UsedMeshes().empty());
    EXPECT_EQ(SpriteBatch::PooledMeshCount(), 10u);
    auto& graphics = platform->RecordedGraphics();
    EXPECT_EQ(graphics.MeshVertexCount(prefab->Mesh), 0u);  // never filled here, and never pooled
    batch->Begin(false, 8, 100, 100);
    batch->DrawImage(*a, 0, 0, 0);
    batch->End();
    // One run takes one mesh out of the pool, from 10 to 9, instead of creating a new one.
    EXPECT_EQ(SpriteBatch::PooledMeshCount(), 9u);
}

TEST_F(SpriteBatchTest, ResetEmptiesLastFramesMeshes) {
    batch->Begin(false, 8, 100, 100);
    batch->DrawImage(*other, 0, 0, 0);
    batch->End();
    // Keeps its own shared pointer, so the mesh can still be inspected after Reset has taken it
    // off the list.
    auto mesh = SpriteBatch::UsedMeshes()[0];
    auto& graphics = platform->RecordedGraphics();
    EXPECT_EQ(graphics.MeshVertexCount(mesh->Mesh), 4u);
    SpriteBatch::Reset();
    // Reset clears the vertices, the material's texture and the mesh's own texture field, leaving
    // nothing of the last frame in a mesh that is used again.
    EXPECT_EQ(graphics.MeshVertexCount(mesh->Mesh), 0u);
    EXPECT_EQ(graphics.MaterialTexture(mesh->Material), 0u);
    EXPECT_EQ(mesh->Texture, 0u);
}

TEST_F(SpriteBatchTest, ChangeArraySizeKeepsElementsInPlace) {
    std::uint32_t values[4] = {1, 2, 3, 4};
    // The result is a view of the same memory cut to two elements, not a copy, so it is valid only
    // as long as the array.
    auto shorter = SpriteBatch::ChangeArraySize(values, 2);
    EXPECT_EQ(shorter.size(), 2u);
    EXPECT_EQ(shorter.data(), values);
    // Growing is not possible in place: asking for 9 returns all 4 elements and logs an error
    // instead of throwing.
    EXPECT_EQ(SpriteBatch::ChangeArraySize(values, 9).size(), 4u);
    const auto log = platform->LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "*** Error changing array size"), log.end());
}

/// Records the position-form and source-form draws that the overloads and the tiling reduce to.
class RecordingContext : public Jex2DGraphicsContext {
public:
    using Jex2DGraphicsContext::DrawImage;
    // One recorded call. Depth, image and flips are not kept, and Src stays empty for entries in
    // `whole`, as that form has no source.
    struct Piece {
        float X, Y;
        Rectangle Src;
        JexColor Color;
        float Scale;
    };
    void DrawImage(const JexImage&, float x, float y, float, JexColor color, float scale, SpriteEffects) override {
        whole.push_back({x, y, Rectangle(), color, scale});
    }
    void DrawImage(const JexImage&, float x, float y, float, Rectangle srcRect, JexColor color, float scale,
                   SpriteEffects) override {
        pieces.push_back({x, y, srcRect, color, scale});
    }
    std::vector<Piece> pieces, whole;
};

TEST_F(SpriteBatchTest, TiledDrawingCutsWholePiecesInsideTheArea) {
    RecordingContext context;
    // The area wraps around the 16 x 16 image. Across, 20 starts at texel 4, so 40 splits into 12
    // + 16 + 12; down, -3 starts at texel 13, so 10 splits into 3 + 7. That makes three columns by
    // two rows, delivered row by row.
    context.DrawImageTiled(*other, 100, 50, 0, Rectangle(20, -3, 40, 10), JexColor::White, 1, SpriteEffects::None);
    ASSERT_EQ(context.pieces.size(), 6u);
    const float xs[3] = {100, 112, 128};
    const int widths[3] = {12, 16, 12};
    for (int i = 0; i < 6; ++i) {
        const auto& piece = context.pieces[i];
        EXPECT_EQ(piece.X, xs[i % 3]) << i;
        EXPECT_EQ(piece.Y, i < 3 ? 50 : 53) << i;
        EXPECT_EQ(piece.Src.Width, widths[i % 3]) << i;
        EXPECT_EQ(piece.Src.X, i % 3 == 0 ? 4 : 0) << i;
        EXPECT_EQ(piece.Src.Y, i < 3 ? 13 : 0) << i;
        EXPECT_EQ(piece.Src.Height, i < 3 ? 3 : 7) << i;
    }

    context.pieces.clear();
    // The tiling puts its pieces on whole pixels, so 24.2 arrives as 24.
    context.DrawImageTiled(*other, 24.2f, 0, 0, Rectangle(5, 5, 8, 4), JexColor::White, 1, SpriteEffects::None);
    ASSERT_EQ(context.pieces.size(), 1u);  // inside the image: one piece
    EXPECT_EQ(context.pieces[0].X, 24);

    context.pieces.clear();
    context.DrawImageTiled(*other, 24.2f, 0, 0, Rectangle(10, 0, 40, 4), JexColor::White, 1, SpriteEffects::None);
    int covered = 0;
    for (const auto& piece : context.pieces) {
        EXPECT_GT(piece.Src.Width, 0);
        EXPECT_EQ(piece.Src.Height, 4);  // never more than the area
        // Only the sum is checked, not the cuts: the widths must add up to the 40 asked for, even
        // from a fractional start.
        covered += piece.Src.Width;
    }
    EXPECT_EQ(covered, 40);

    context.pieces.clear();
    // An image of a single texel is handed on as one piece; cutting it like the others would take
    // 500 * 500 = 250000 draws.
    context.DrawImageTiled(*white, 0, 0, 0, Rectangle(0, 0, 500, 500), JexColor::White, 1, SpriteEffects::None);
    EXPECT_EQ(context.pieces.size(), 1u);
}

TEST_F(SpriteBatchTest, BaseContextReducesOverloadsAndLacksTheCoreForms) {
    RecordingContext context;
    // The short overload fills in white and scale 1 and passes the position on unrounded, unlike
    // the tiling above.
    context.DrawImage(*other, 10.7f, 3.2f, 0.5f);
    ASSERT_EQ(context.whole.size(), 1u);
    EXPECT_EQ(context.whole[0].X, 10.7f);
    EXPECT_EQ(context.whole[0].Y, 3.2f);
    EXPECT_EQ(context.whole[0].Color, JexColor::White);
    EXPECT_EQ(context.whole[0].Scale, 1);
    context.DrawImage(*other, 1, 2, 0, Rectangle(1, 2, 3, 4), JexColor::Red);
    ASSERT_EQ(context.pieces.size(), 1u);
    EXPECT_EQ(context.pieces[0].Src, Rectangle(1, 2, 3, 4));
    // The base class resolves the overloads but cannot draw: with no override to end in, the calls
    // throw NotSupported rather than silently doing nothing.
    Jex2DGraphicsContext bare;
    EXPECT_THROW(bare.DrawImage(*other, 1, 2, 0), NotSupported);
    EXPECT_THROW(bare.DrawImage(*other, 0, Rectangle(), Rectangle()), NotSupported);
    EXPECT_THROW(bare.DrawRectangle(Rectangle(0, 0, 1, 1), 0, JexColor::White), NotSupported);
}

}  // namespace
