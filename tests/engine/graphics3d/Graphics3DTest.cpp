// Quad batches, quad objects, vertex buffers, shaders, render targets and collision plane sets over
// the headless platform, whose recorded frames show exactly what was uploaded and submitted.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core3d/PhysicsEntity.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics3d/CollisionPlaneSet3D.h"
#include "engine/graphics3d/JexRenderTarget.h"
#include "engine/graphics3d/JexShader.h"
#include "engine/graphics3d/QuadBatch.h"
#include "engine/graphics3d/QuadObject.h"
#include "engine/graphics3d/VertexBuffers.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/engine/graphics/SheetSprite.h"

using namespace Jexora;
using JexMath::Matrix;
using JexMath::Vector2;
using JexMath::Vector3;
using JexoraTest::Sprite;

namespace {

// Each test runs on its own headless platform, installed as the process-wide current one before
// the test body and removed after it.
class Graphics3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = Platform::CreateHeadlessPlatform();
        // The static setter gets a raw pointer. The fixture's unique_ptr keeps ownership, so
        // TearDown has to clear the pointer before the platform is destroyed.
        Platform::SetCurrent(platform.get());
    }
    void TearDown() override {
        // Batches are reached through static functions and are not owned by the fixture, so they
        // are released here, while the platform is still current, rather than carried into the
        // next test.
        QuadBatch::ReleaseAll();
        Platform::SetCurrent(nullptr);
    }

    Platform::IGraphics& Graphics() { return platform->Graphics(); }
    // Returns a copy, so a test can hold the contents from before an upload and compare them with
    // those after it. A mesh without recorded contents gives an empty snapshot instead of a null
    // pointer.
    Platform::GraphicsState::MeshSnapshot Contents(Platform::MeshId mesh) {
        auto data = platform->RecordedGraphics().MeshContents(mesh);
        return data != nullptr ? *data : Platform::GraphicsState::MeshSnapshot{};
    }
    /// Ends the frame and returns what was submitted in it.
    std::vector<Platform::RecordedDraw> EndFrame() {
        // The frame has to be closed first: the draws are read from the last recorded frame, and
        // that is the one this call completes.
        Graphics().EndFrame();
        return platform->RecordedGraphics().Frames().back().Submissions;
    }

    std::unique_ptr<Platform::HeadlessPlatform> platform;
};

// Corners of the unit square in the z = 0 plane, with y pointing up. The batch tests pass them in
// the order bottom-left, top-left, top-right, bottom-right.
const Vector3 BL{0, 0, 0}, TL{0, 1, 0}, TR{1, 1, 0}, BR{1, 0, 0};

TEST_F(Graphics3DTest, QuadsOfOneTextureShareOneBatchMeshAndSubmission) {
    auto sheet = std::make_shared<JexImage>(64, 64);
    auto sprite = Sprite(sheet, 16, 32, 8, 8);
    QuadBatch& batch = QuadBatch::GetQuadBatch(*sheet);
    EXPECT_EQ(&QuadBatch::GetQuadBatch(*sprite), &batch);  // a sub-image shares its base's batch

    QuadBatch::BeginAll();
    // A different colour at each corner exposes the reordering. Blue is given third, with the
    // top-right corner, and must be stored at index 0; red is given first and must end at index 3.
    batch.DrawQuad(*sprite, BL, JexColor::Red, TL, JexColor::Green, TR, JexColor::Blue, BR, JexColor::White);
    batch.DrawQuad(*sheet, JexMath::Rectangle(0, 0, 32, 16), BL + Vector3(2, 0, 0), JexColor::White,
                   TL + Vector3(2, 0, 0), JexColor::White, TR + Vector3(2, 0, 0), JexColor::White,
                   BR + Vector3(2, 0, 0), JexColor::White);
    // In stored order the first quad is top-left, top-right, bottom-right, then bottom-left,
    // top-left, bottom-right, with the diagonal shared. The second quad repeats the pattern with 4
    // added, because four vertices precede it.
    EXPECT_EQ(batch.Triangles(), (std::vector<std::uint32_t>{2, 0, 1, 3, 2, 1, 6, 4, 5, 7, 6, 5}));
    // Corner order top-right, bottom-right, top-left, bottom-left, colours with them.
    EXPECT_EQ(batch.Vertices()[0].X, 1);
    EXPECT_EQ(batch.Vertices()[0].Y, 1);
    EXPECT_EQ(batch.Vertices()[3].Y, 0);
    EXPECT_EQ(batch.Colors()[0], JexColor::Blue.ToNativeColor());
    EXPECT_EQ(batch.Colors()[3], JexColor::Red.ToNativeColor());
    // The 8 x 8 sub-image at (16, 32) of a 64 x 64 texture.
    ASSERT_EQ(batch.UVs().size(), 8u);
    // Pixel rows count from the top but v counts from the bottom. Right is (16 + 8) / 64 = 0.375,
    // top is 1 - 32 / 64 = 0.5, left is 16 / 64 = 0.25 and bottom is 1 - (32 + 8) / 64 = 0.375.
    EXPECT_FLOAT_EQ(batch.UVs()[0].X, 0.375f);  // right
    EXPECT_FLOAT_EQ(batch.UVs()[0].Y, 0.5f);    // top
    EXPECT_FLOAT_EQ(batch.UVs()[3].X, 0.25f);   // left
    EXPECT_FLOAT_EQ(batch.UVs()[3].Y, 0.375f);  // bottom
    EXPECT_FLOAT_EQ(batch.UVs()[4].X, 0.5f);    // source rectangle 32 wide, 16 high
    // Vertex 5 is the second quad's bottom-right corner: 1 - 16 / 64 = 0.75.
    EXPECT_FLOAT_EQ(batch.UVs()[5].Y, 0.75f);
    // The flat quad faces -z.
    EXPECT_EQ(batch.Normals()[0].Z, -1);
    EXPECT_EQ(batch.Normals()[0].X, 0);

    QuadBatch::GetQuadBatch(*std::make_shared<JexImage>(4, 4));  // a batch with no quad this frame
    QuadBatch::DrawAll();
    const auto draws = EndFrame();
    // Both quads go out in a single submission, and the batch without quads adds none.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].MaterialName, "TextureMaterialTextured");
    EXPECT_EQ(draws[0].Texture, sheet->Texture());
    EXPECT_EQ(draws[0].Layer, 8);
    EXPECT_FALSE(draws[0].CastShadows);
    EXPECT_TRUE(draws[0].ReceiveShadows);
    // Two quads of four vertices and six indices give 8 and 12.
    EXPECT_EQ(draws[0].Data->Positions.size(), 8u);
    EXPECT_EQ(draws[0].Data->Indices.size(), 12u);

    QuadBatch::BeginAll();  // the next frame starts empty and submits nothing
    QuadBatch::DrawAll();
    EXPECT_TRUE(EndFrame().empty());
    // The reference taken before the first frame is still used here: starting a frame empties the
    // batch's lists but keeps the batch itself.
    EXPECT_TRUE(batch.Vertices().empty());
}

// Texture coordinates are matched to vertices by index. A quad drawn without an image must still
// add four of them, or the coordinates of the textured quad after it would land on the wrong
// vertices.
TEST_F(Graphics3DTest, ImagelessQuadOnATexturedBatchKeepsTheListsParallel) {
    auto image = std::make_shared<JexImage>(8, 8);
    QuadBatch& batch = QuadBatch::GetQuadBatch(*image);
    batch.DrawQuad(BL, TL, TR, BR, JexColor::Red);
    batch.DrawQuad(*image, BL, JexColor::White, TL, JexColor::White, TR, JexColor::White, BR, JexColor::White);
    batch.DrawQuad(BL, TL, TR, BR, Vector3(0, 0, 1), JexColor::Green);
    EXPECT_EQ(batch.UVs().size(), batch.Vertices().size());
    // Index 8 is the first vertex of the third quad. Its explicit +z normal must win over the -z
    // that the same corners get when the normal is computed.
    EXPECT_EQ(batch.Normals()[8].Z, 1);  // the given normal
    QuadBatch::DrawAll();
    // Three quads of four vertices, so 12 coordinates reach the mesh although two of the quads
    // have no image.
    EXPECT_EQ(EndFrame().at(0).Data->UVs.size(), 12u);

    // A batch without a texture keeps no coordinates at all.
    auto plain = QuadBatch::CreateQuadBatch(0);
    plain->DrawQuad(BL, TL, TR, BR, JexColor::Red);
    EXPECT_TRUE(plain->UVs().empty());
}

TEST_F(Graphics3DTest, QuadObjectSetsItsIndexListOnceAndDrawsTransparent) {
    QuadObject quad;
    quad.Initialize();
    auto image = std::make_shared<JexImage>(4, 4);
    quad.SetTexture(image->Texture());
    quad.SetUVs({0, 1}, {1, 1}, {0, 0}, {1, 0});
    quad.SetColors({1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1});
    // Texture, coordinates and colours may be set before the corners, but they do not make the
    // quad drawable on their own.
    quad.Draw();  // nothing before the corners are known
    EXPECT_TRUE(EndFrame().empty());

    // The corner order here is top-left, top-right, bottom-left, bottom-right, unlike the batch's.
    // With the index list below, the triangles also wind the opposite way, so the index lists of
    // the two classes are not interchangeable.
    quad.SetVertices({0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(quad.TrianglesSet());
    const auto first = Contents(quad.Mesh());
    EXPECT_EQ(first.Indices, (std::vector<std::uint32_t>{2, 1, 0, 3, 1, 2}));
    // Moving the corners must leave the indices and the earlier colours in place while the
    // bounding box follows, its largest x going from 1 to 2.
    quad.SetVertices({0, 2, 0}, {2, 2, 0}, {0, 0, 0}, {2, 0, 0});
    const auto second = Contents(quad.Mesh());
    EXPECT_EQ(second.Indices, first.Indices);
    EXPECT_EQ(second.Box.Max.X, 2);
    EXPECT_EQ(second.Colors[0], (Platform::Rgba8{255, 0, 0, 255}));
    quad.Draw();
    const auto draws = EndFrame();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].MaterialName, "TextureMaterialTransparent");
    EXPECT_EQ(draws[0].Texture, image->Texture());
    quad.Destroy();
    // Destroying a quad that is already destroyed must be accepted.
    quad.Destroy();

    QuadObject uncoloured;
    uncoloured.Initialize();
    uncoloured.SetVertices({0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0});
    // The mesh still gets one colour for each of the four vertices, with alpha 0, rather than an
    // empty list.
    EXPECT_EQ(Contents(uncoloured.Mesh()).Colors, std::vector<Platform::Rgba8>(4, Platform::Rgba8{0, 0, 0, 0}))
        << "transparent until coloured";
    uncoloured.Destroy();
}

TEST_F(Graphics3DTest, VertexBufferStartsAsOneQuadAndUploadsOnlyWhenDirty) {
    VertexColorNormalVertexBuffer buffer;
    EXPECT_EQ(buffer.NumVertices(), 4);
    EXPECT_EQ(buffer.NumIndices(), 6);
    // With all six indices at 0 the new buffer describes two triangles without area until real
    // indices are set.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(buffer.GetIndex(i), 0);
    EXPECT_EQ(buffer.GetVertex(3).Position, Vector3::Zero);

    buffer.SetVertex(0, {{1, 2, 3}, JexColor::Red, {0, 0, 1}});
    buffer.SetVertex(1, {{4, 5, 6}, JexColor::Green, {0, 1, 0}});
    buffer.SetVertex(2, {{7, 8, 9}, JexColor::Blue, {1, 0, 0}});
    for (int i = 0; i < 3; ++i) buffer.SetIndex(i, static_cast<std::uint16_t>(i));
    // SetVertex and SetIndex change the buffer's own data and leave the dirty flags alone. A
    // caller has to raise a flag before UpdateMesh sends the changes to the mesh.
    buffer.UpdateMesh();
    EXPECT_EQ(Graphics().MeshVertexCount(buffer.Mesh()), 0u);  // not marked dirty: nothing uploaded

    buffer.VerticesDirty = true;
    buffer.UpdateMesh();
    EXPECT_FALSE(buffer.VerticesDirty);
    auto data = Contents(buffer.Mesh());
    // The whole buffer is uploaded, including the fourth vertex, which was not set and is still
    // zero.
    ASSERT_EQ(data.Positions.size(), 4u);
    EXPECT_EQ(data.Positions[1].Y, 5);
    EXPECT_EQ(data.Colors[2], JexColor::Blue.ToNativeColor());
    EXPECT_EQ(data.Normals[1].Y, 1);
    EXPECT_EQ(buffer.GetVertex(0).Color, JexColor::Red);

    // SetSize keeps what fits and zeroes the rest.
    buffer.SetSize(8, 12);
    EXPECT_EQ(buffer.GetVertex(1).Position, Vector3(4, 5, 6));
    EXPECT_EQ(buffer.GetVertex(7).Position, Vector3::Zero);
    EXPECT_EQ(buffer.GetIndex(2), 2);
    EXPECT_EQ(buffer.GetIndex(11), 0);
    // After the resize the last valid vertex is 7 and the last valid index position is 11, so 8
    // and 12 are the first values past the end.
    EXPECT_THROW(buffer.GetVertex(8), ArgumentError);
    EXPECT_THROW(buffer.SetIndex(12, 0), ArgumentError);
    EXPECT_THROW(buffer.GetIndex(-1), ArgumentError);
}

TEST_F(Graphics3DTest, PartialDrawUploadsTheFirstIndicesAndAlwaysAppliesANewCount) {
    VertexColorVertexBuffer buffer;
    for (int i = 0; i < 4; ++i) buffer.SetVertex(i, {{static_cast<float>(i), 0, 0}, JexColor::White});
    const std::uint16_t quad[6] = {0, 1, 2, 2, 1, 3};
    for (int i = 0; i < 6; ++i) buffer.SetIndex(i, quad[i]);
    buffer.VerticesDirty = true;
    // Draws one triangle of the two. The limit applies to the uploaded list; the buffer itself
    // keeps its six indices, which is why the later Draw(6) can bring the rest back.
    buffer.Draw(3);
    EXPECT_EQ(Contents(buffer.Mesh()).Indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(buffer.NumIndices(), 6);
    // A new count takes effect though nothing was marked dirty...
    buffer.Draw(6);
    EXPECT_EQ(Contents(buffer.Mesh()).Indices.size(), 6u);
    // ...while the same count with nothing dirty uploads nothing.
    const auto version = Contents(buffer.Mesh()).Version;
    buffer.Draw(6);
    EXPECT_EQ(Contents(buffer.Mesh()).Version, version);
    EXPECT_THROW(buffer.Draw(7), ArgumentError);
    // Indices are 16-bit.
    buffer.SetIndex(5, 65535);
    EXPECT_EQ(buffer.GetIndex(5), 65535);
}

TEST_F(Graphics3DTest, TransformingSetVertexMovesPositionsAndTurnsNormals) {
    TexturedVertexBuffer buffer;
    const VertexPositionNormalTexture vertex{{1, 0, 0}, {1, 0, 0}, {0.25f, 0.75f}};
    // The position moves from (1, 0, 0) to (1, 0, 5). The normal is a direction, so a translation
    // must not change it, and the texture coordinate passes through untouched.
    buffer.SetVertex(0, vertex, Matrix::CreateTranslation({0, 0, 5}));
    EXPECT_EQ(buffer.GetVertex(0).Position, Vector3(1, 0, 5));
    EXPECT_EQ(buffer.GetVertex(0).Normal, Vector3(1, 0, 0));
    EXPECT_EQ(buffer.GetVertex(0).TextureCoordinate, Vector2(0.25f, 0.75f));

    // A quarter turn about z.
    const Matrix turn = Matrix::CreateFromQuaternion(JexMath::Quaternion::CreateFromAxisAngle({0, 0, 1}, 1.5707964f));
    buffer.SetVertex(1, vertex, turn);
    const auto turned = buffer.GetVertex(1);
    EXPECT_NEAR(turned.Position.X, 0, 1e-6);
    // The absolute value leaves the direction of the turn open. The exact comparison of y below
    // then requires the normal to turn the same way as the position, as both start from (1, 0, 0).
    EXPECT_NEAR(std::fabs(turned.Position.Y), 1, 1e-6);
    EXPECT_NEAR(turned.Normal.X, 0, 1e-6);
    EXPECT_EQ(turned.Normal.Y, turned.Position.Y);

    buffer.IndicesDirty = true;
    buffer.Recalculate(false);
    const auto data = Contents(buffer.Mesh());
    EXPECT_EQ(data.UVs.size(), 4u);
    // This vertex type carries no colour, so the mesh gets no colour list at all.
    EXPECT_TRUE(data.Colors.empty());
    buffer.Free();
    EXPECT_EQ(buffer.Mesh(), 0u);
}

TEST_F(Graphics3DTest, ShaderSetsParametersOnThePackagedMaterial) {
    EXPECT_THROW(JexShader("NoSuchMaterial"), LookupError);
    JexShader shader("TextureMaterialTextured");
    EXPECT_EQ(shader.Material, Graphics().LoadMaterial("TextureMaterialTextured"));  // the material itself
    // "_Color" is the tint the back ends apply, so the 4-vector the engine sets can be read back.
    shader.SetValue("_Color", Vector2(1, 0.5f));
    Platform::MeshId mesh = Graphics().CreateMesh();
    const Platform::Float3 positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::uint32_t indices[3] = {0, 1, 2};
    Platform::MeshData data;
    data.Positions = positions;
    data.Indices = indices;
    Graphics().SetMeshData(mesh, data);
    // A submission captures the tint at the moment of the call. Changing the value between
    // submissions of the same material therefore gives three different tints within one frame.
    Graphics().Submit(mesh, shader.Material, Platform::IdentityMatrix4, 8);
    shader.SetValue("_Color", Vector3(0.25f, 0.5f, 0.75f));
    Graphics().Submit(mesh, shader.Material, Platform::IdentityMatrix4, 8);
    shader.SetValue("_Color", JexMath::Vector4(0.1f, 0.2f, 0.3f, 0.4f));
    Graphics().Submit(mesh, shader.Material, Platform::IdentityMatrix4, 8);
    const auto draws = EndFrame();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].Tint.X, 1);
    EXPECT_EQ(draws[0].Tint.Y, 0.5f);
    EXPECT_EQ(draws[0].Tint.Z, 0);
    EXPECT_EQ(draws[0].Tint.W, 0);
    EXPECT_EQ(draws[1].Tint.Z, 0.75f);
    EXPECT_EQ(draws[1].Tint.W, 0);
    EXPECT_EQ(draws[2].Tint.W, 0.4f);
    // The other kinds reach the material without complaint.
    shader.SetValue("_Flag", true);
    shader.SetValue("_Count", 3);
    shader.SetValue("_Amount", 0.5f);
    shader.SetValue("_World", Matrix::Identity);
}

TEST_F(Graphics3DTest, RenderTargetImageOverARenderTexture) {
    JexRenderTarget made(64, 32);
    EXPECT_EQ(made.Width, 64);
    EXPECT_EQ(made.Height, 32);
    EXPECT_EQ(made.Texture(), Graphics().RenderTargetTexture(made.Target()));
    Platform::TextureDesc desc = Graphics().DescribeTexture(made.Texture());
    EXPECT_EQ(desc.Filtering, Platform::Filter::Point);
    EXPECT_EQ(desc.Wrapping, Platform::Wrap::Clamp);

    const Platform::TargetId existing = Graphics().CreateRenderTarget(16, 16);
    // Sampling is deliberately set to the opposite of what a newly made target gets above, so the
    // checks would notice if wrapping an existing target reset it.
    Graphics().SetTextureSampling(Graphics().RenderTargetTexture(existing), Platform::Filter::Linear,
                                  Platform::Wrap::Repeat);
    JexRenderTarget wrapped(existing);
    desc = Graphics().DescribeTexture(wrapped.Texture());
    EXPECT_EQ(desc.Filtering, Platform::Filter::Linear);
    EXPECT_EQ(desc.Wrapping, Platform::Wrap::Repeat);
    EXPECT_EQ(wrapped.Target(), existing);
    EXPECT_THROW(JexRenderTarget(0, 10), ArgumentError);
}

/// Records the collisions a plane set reports.
class Body : public PhysicsEntity {
public:
    void Collide(PhysicsEntity* otherEntity, Vector3 position, Vector3 normal) override {
        ++calls;
        other = otherEntity;
        this->position = position;
        this->normal = normal;
    }
    int calls = 0;
    // Starts as the object itself rather than null, so finding null afterwards proves that Collide
    // was called with no other entity.
    PhysicsEntity* other = this;
    Vector3 position, normal;
};

TEST(CollisionPlaneSet3DTest, SlabTellsInsideFromOutsideAndPushesABodyOut) {
    // The set holds five planes, but the last argument of CollideXYZ limits a test to the first
    // ones, here two.
    CollisionPlaneSet3D set;
    ASSERT_EQ(set.CollisionPlanes().size(), 5u);
    // A point is inside when normal · point + D is negative for the planes in use. This one gives
    // y - 1 and the next gives -y.
    set.CollisionPlanes()[0] = JexMath::Plane({0, 1, 0}, -1);  // y < 1
    set.CollisionPlanes()[1] = JexMath::Plane({0, -1, 0}, 0);  // y > 0

    // The point is 0.0005 inside the lower plane, which counts as contact without penetration; at
    // 0.1 it counts as inside.
    EXPECT_FALSE(set.CollideXYZ({0, 0.0005f, 0}, nullptr, 2));  // only touching
    EXPECT_FALSE(set.CollideXYZ({0, 1.5f, 0}, nullptr, 2));
    EXPECT_TRUE(set.CollideXYZ({0, 0.1f, 0}, nullptr, 2));
    // Comparisons with NaN are false, so the plane test has to be written in a way that such a
    // point does not pass as inside.
    EXPECT_FALSE(set.CollideXYZ({0, std::numeric_limits<float>::quiet_NaN(), 0}, nullptr, 2));

    auto body = std::make_shared<Body>();
    body->Position = {3, 4, 5};
    // The same point returned true without a body. With one, the hit is reported through Collide
    // and the result is false.
    EXPECT_FALSE(set.CollideXYZ({0, 0.1f, 0}, body.get(), 2));
    EXPECT_EQ(body->calls, 1);
    EXPECT_EQ(body->other, nullptr);
    // At y = 0.1 the plane values are -0.9 and -0.1, so the lower plane is the nearest way out and
    // supplies the normal.
    EXPECT_EQ(body->normal, Vector3(0, -1, 0));
    // The push is applied to the body's own position, not to the tested point: 4 + (-1) * 0.1 =
    // 3.9.
    EXPECT_FLOAT_EQ(body->position.Y, 3.9f);
    EXPECT_EQ(body->position.X, 3);

    EXPECT_THROW(set.CollideXYZ({0, 0.1f, 0}, nullptr, 6), ArgumentError);
    EXPECT_THROW(set.CollideXYZ({0, 0.1f, 0}, nullptr, 0), ArgumentError);
}

}  // namespace
