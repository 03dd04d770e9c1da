/*
 * Emits square particles from the visible pixels of a mask or the set bits of a bit array, and
 * draws them in one of two ways. Until MakeSingleDepth is called, each particle goes as a
 * rectangle to the current 2D scene's graphics context. Afterwards a nonzero mesh id switches
 * DrawPixels to DrawMesh, which rebuilds the vertices every frame and submits one mesh with its
 * own material. The vertex and index buffers are members so that their memory is reused between
 * frames.
 */
#include "engine/graphics/PixelParticleSystem.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexBitArray.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/JexMask.h"
#include "engine/host/EngineExtentions.h"
#include "engine/host/EngineHost.h"

namespace Jexora {

namespace {

// The scene layer of the main camera.
constexpr int SceneLayer = 8;

// Runs while the delegating constructor's arguments are evaluated, so a missing image throws
// before any part of the particle system exists.
std::shared_ptr<JexImage> WhitePixel() {
    std::shared_ptr<JexImage> image = JexGame::Require("pixel particles").SingleWhitePixelImage;
    if (!image) throw InvalidOperation("pixel particles need the single white pixel image");
    return image;
}

// The sampling loops advance by this step; with 0 they would never end.
void CheckStep(int imagePixelSize) {
    if (imagePixelSize < 1)
        throw ArgumentError("pixel particles: the sample step must be at least 1, not " +
                            std::to_string(imagePixelSize));
}

}  // namespace

PixelParticleSystem::PixelParticleSystem(int drawPixelSizeValue, int initialParticleCount)
    : PixelParticleSystem(drawPixelSizeValue, initialParticleCount, WhitePixel()) {}

PixelParticleSystem::PixelParticleSystem(int drawPixelSizeValue, int initialParticleCount,
                                         std::shared_ptr<JexImage> image)
    : JexParticleSystem(std::move(image), drawPixelSizeValue, drawPixelSizeValue, initialParticleCount),
      drawPixelSize(drawPixelSizeValue) {}

PixelParticleSystem::~PixelParticleSystem() {
    // Both ids stay 0 until MakeSingleDepth, so a system that never used it does not touch the
    // platform. Exceptions are swallowed below because one leaving a destructor would terminate
    // the program.
    if (mesh == 0 && material == 0) return;
    // The platform may already be gone at shutdown; then its meshes went with it.
    try {
        Platform::IGraphics& graphics = Platform::Current().Graphics();
        if (mesh != 0) graphics.DestroyMesh(mesh);
        if (material != 0) graphics.DestroyMaterial(material);
    } catch (const std::exception&) {
    }
}

void PixelParticleSystem::MakeSingleDepth(bool drawInBackground) {
    Platform::IGraphics& graphics = JexGame::RequireHost("pixel particles").PlatformServices().Graphics();
    // A repeated call replaces the earlier mesh and material, which are released first.
    if (mesh != 0) graphics.DestroyMesh(mesh);
    if (material != 0) graphics.DestroyMaterial(material);
    mesh = graphics.CreateMesh();
    const Platform::MaterialId packaged = graphics.LoadMaterial("TextureMaterial");
    if (packaged == 0) throw LookupError("no packaged material named TextureMaterial");
    // Works on a copy, since the texture and queue set below would otherwise change the packaged
    // material for its other users.
    material = graphics.CopyMaterial(packaged);
    graphics.SetMaterialTexture(material, particleImage ? particleImage->Texture() : 0);
    // SpriteBatch::DrawAll numbers n meshes from 3000 + n to 3000 + 2n - 1. So 3000 lies below all
    // of them, and 3500 lies above them while a frame uses at most 250 meshes.
    graphics.SetMaterialRenderQueue(material, drawInBackground ? 3000 : 3500);
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
}

void PixelParticleSystem::EmitFromMask(const std::string& typeName, float emitX, float emitY, float depth,
                                       const JexMask& mask, int imagePixelSize, int width, int height) {
    EmitFromMask(typeName, emitX, emitY, 0, 0, depth, mask, imagePixelSize, width, height);
}

void PixelParticleSystem::EmitFromMask(const std::string& typeName, float emitX, float emitY, float dx, float dy,
                                       float depth, const JexMask& mask, int imagePixelSize, int width, int height) {
    CheckStep(imagePixelSize);
    // Looked up once, so the loops do not search by name for every particle.
    std::shared_ptr<JexParticleType> type = GetParticleType(typeName);
    int visible = 0;
    // Samples lie on a grid: a width of 10 with a step of 4 reads columns 0, 4 and 8. The step
    // spaces the particles but does not change their drawn size.
    for (int y = 0; y < height; y += imagePixelSize) {
        for (int x = 0; x < width; x += imagePixelSize) {
            const JexColor color = mask.GetPixel(x, y);
            if (color.A == 0) continue;
            // The skip counts visible samples only, so transparent areas do not shift the pattern.
            // With MaskEmitSkip 3, seven visible samples emit numbers 0, 3 and 6.
            if (MaskEmitSkip <= 0 || visible % MaskEmitSkip == 0)
                Emit(type, static_cast<float>(x) + emitX, static_cast<float>(y) + emitY, dx, dy, depth, color);
            ++visible;
        }
    }
}

// The mask coordinates only choose the colour; the particle starts at exactly emitX, emitY. The
// result tells whether one was emitted.
bool PixelParticleSystem::EmitSinglePixelFromMask(const std::string& typeName, int maskX, int maskY, float emitX,
                                                  float emitY, float dx, float dy, float depth, const JexMask& mask) {
    const JexColor color = mask.GetPixel(maskX, maskY);
    if (color.A == 0) return false;
    Emit(typeName, emitX, emitY, dx, dy, depth, color);
    return true;
}

void PixelParticleSystem::EmitFromBitArray(const std::string& typeName, JexColor color, float emitX, float emitY,
                                           float depth, const JexBitArray& bits, int imagePixelSize, int width,
                                           int height) {
    EmitFromBitArray(typeName, color, emitX, emitY, 0, 0, depth, bits, imagePixelSize, width, height);
}

void PixelParticleSystem::EmitFromBitArray(const std::string& typeName, JexColor color, float emitX, float emitY,
                                           float dx, float dy, float depth, const JexBitArray& bits, int imagePixelSize,
                                           int width, int height) {
    CheckStep(imagePixelSize);
    std::shared_ptr<JexParticleType> type = GetParticleType(typeName);
    std::size_t bit = 0;
    for (int y = 0; y < height; y += imagePixelSize) {
        // The bit index advances at every sample, set or not. A width of 10 with a step of 4 uses
        // three bits per row, so the second row starts at bit 3; the array must have been built
        // with the same width and step.
        for (int x = 0; x < width; x += imagePixelSize, ++bit) {
            if (bits.Get(bit))
                Emit(type, static_cast<float>(x) + emitX, static_cast<float>(y) + emitY, dx, dy, depth, color);
        }
    }
}

void PixelParticleSystem::Draw() { DrawPixels(); }

void PixelParticleSystem::DrawPixels() {
    if (mesh != 0)
        DrawMesh();
    else
        DrawThroughContext();
}

void PixelParticleSystem::DrawThroughContext() {
    // Tested first, so a system with no live particles needs no 2D scene.
    if (ActiveParticles().empty()) return;
    auto scene = std::dynamic_pointer_cast<JexScene2D>(JexGame::Require("pixel particles").Scene());
    if (!scene || !scene->GraphicsContext)
        throw InvalidOperation("pixel particles draw through the current 2D scene's graphics context");
    std::shared_ptr<Jex2DGraphicsContext> context = scene->GraphicsContext;
    for (const auto& particle : ActiveParticles()) {
        // Positions are cut to whole pixels here, while DrawMesh keeps the fraction.
        destinationRectangle =
            JexMath::Rectangle(TruncateToInt(particle->X), TruncateToInt(particle->Y), drawPixelSize, drawPixelSize);
        context->DrawRectangle(destinationRectangle, particle->Depth, FadedColor(*particle));
    }
}

void PixelParticleSystem::DrawMesh() {
    EngineHost& host = JexGame::RequireHost("pixel particles");
    Platform::IGraphics& graphics = host.PlatformServices().Graphics();
    const ParticleList& particles = ActiveParticles();
    vertices.clear();
    uvs.clear();
    colors.clear();
    // Cleared before the empty test, so the squares of the last frame do not stay in the mesh once
    // all particles have died.
    graphics.ClearMesh(mesh);
    if (particles.empty()) return;

    // The centre of the image's top-left texel, so that a sheet never lends a neighbour's colour.
    Platform::Float2 uv;
    if (particleImage && particleImage->ActualWidth() > 0 && particleImage->ActualHeight() > 0) {
        const auto actualWidth = static_cast<float>(particleImage->ActualWidth());
        const auto actualHeight = static_cast<float>(particleImage->ActualHeight());
        // Texture v runs upward while YOffset counts down from the top. An image at offset 32, 16
        // in a 256 x 128 sheet gives 32.5 / 256 and 111.5 / 128.
        uv = {(static_cast<float>(particleImage->XOffset) + 0.5f) / actualWidth,
              (actualHeight - static_cast<float>(particleImage->YOffset) - 0.5f) / actualHeight};
    }
    const Platform::CameraState& camera = graphics.Camera(host.MainCamera());
    const float nearPlane = camera.Near;
    const float farPlane = camera.Far;
    const auto screenHeight = static_cast<float>(JexGame::Require("pixel particles").ScreenHeight());
    const auto s = static_cast<float>(drawPixelSize);

    for (const auto& particle : particles) {
        // The same mapping as SpriteBatch::DepthToZ. With planes at 1 and 101, depth 0.5 gives
        // 50.5 and depth 1 gives 100, just short of the far plane.
        const float z = nearPlane + (farPlane - nearPlane) * particle->Depth * 0.99f;
        const float x = particle->X;
        // Particle Y grows downward and mesh y upward: with a screen height of 600, a size 4
        // square at Y 10 spans 586 to 590.
        const float top = screenHeight - particle->Y;
        vertices.push_back({x + s, top - s, z});
        vertices.push_back({x + s, top, z});
        vertices.push_back({x, top - s, z});
        vertices.push_back({x, top, z});
        const JexColor color = FadedColor(*particle);
        const Platform::Rgba8 vertexColor{color.R, color.G, color.B, color.A};
        for (int corner = 0; corner < 4; ++corner) {
            uvs.push_back(uv);
            colors.push_back(vertexColor);
        }
    }
    // Indices depend only on the particle's place, so they are kept from frame to frame.
    const std::size_t needed = particles.size() * 6;
    if (triangles.size() > needed) triangles.resize(needed);
    // Continues after the quads already listed. Growing from 10 to 12 particles keeps 60 indices
    // and adds quads 10 and 11, whose vertices start at 40 and 44.
    for (auto q = static_cast<std::uint32_t>(triangles.size() / 6); triangles.size() < needed; ++q) {
        const std::uint32_t v = q * 4;
        // Both triangles run in the same turning direction, so they face the same way.
        triangles.insert(triangles.end(), {v + 2, v + 1, v, v + 3, v + 1, v + 2});
    }

    Platform::MeshData data;
    data.Positions = vertices;
    data.UVs = uvs;
    data.Colors = colors;
    data.Indices = triangles;
    graphics.SetMeshData(mesh, data);

    Platform::Matrix4 transform = Platform::IdentityMatrix4;
    if (auto scene = std::dynamic_pointer_cast<JexScene2D>(Scene()))
        transform = EngineExtentions::ToEngineMatrix(scene->GetCameraTransform());
    graphics.Submit(mesh, material, transform, SceneLayer);
}

}  // namespace Jexora
