#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/graphics/JexParticleSystem.h"
#include "engine/math/Rectangle.h"
#include "platform/Graphics.h"

namespace Jexora {

class JexBitArray;
class JexImage;
class JexMask;

/// A particle system whose particles are solid squares of one size. It can break a picture into
/// particles (one per visible mask pixel or set bit) and, after MakeSingleDepth, draws all of
/// them as one mesh at a fixed render-queue position instead of through the sprite batch.
class PixelParticleSystem : public JexParticleSystem {
public:
    /// Over the application object's single white pixel image.
    PixelParticleSystem(int drawPixelSize, int initialParticleCount);
    PixelParticleSystem(int drawPixelSize, int initialParticleCount, std::shared_ptr<JexImage> particleImage);
    ~PixelParticleSystem() override;

    /// When above 0, mask emission emits only every n-th visible sample.
    int MaskEmitSkip = 0;

    /// From now on draws one mesh, behind the sprite batch's meshes (background) or in front.
    void MakeSingleDepth(bool drawInBackground);

    void EmitFromMask(const std::string& typeName, float emitX, float emitY, float depth, const JexMask& mask,
                      int imagePixelSize, int width, int height);
    /// One particle per visible sample, every imagePixelSize pixels; throws ArgumentError for a
    /// sample step below 1.
    void EmitFromMask(const std::string& typeName, float emitX, float emitY, float dx, float dy, float depth,
                      const JexMask& mask, int imagePixelSize, int width, int height);
    /// Emits one particle of the mask pixel's colour unless it is transparent.
    bool EmitSinglePixelFromMask(const std::string& typeName, int maskX, int maskY, float emitX, float emitY, float dx,
                                 float dy, float depth, const JexMask& mask);
    void EmitFromBitArray(const std::string& typeName, JexColor color, float emitX, float emitY, float depth,
                          const JexBitArray& bits, int imagePixelSize, int width, int height);
    /// The bit array holds one bit per sample point, row by row.
    void EmitFromBitArray(const std::string& typeName, JexColor color, float emitX, float emitY, float dx, float dy,
                          float depth, const JexBitArray& bits, int imagePixelSize, int width, int height);

    void Draw() override;
    int DrawPixelSize() const { return drawPixelSize; }
    Platform::MeshId Mesh() const { return mesh; }
    Platform::MaterialId Material() const { return material; }

protected:
    /// Through the current scene's graphics context, or as the mesh after MakeSingleDepth.
    void DrawPixels();

    int drawPixelSize = 0;
    JexMath::Rectangle destinationRectangle;

private:
    void DrawThroughContext();
    void DrawMesh();

    Platform::MeshId mesh = 0;
    Platform::MaterialId material = 0;
    std::vector<Platform::Float3> vertices;
    std::vector<Platform::Float2> uvs;
    std::vector<Platform::Rgba8> colors;
    std::vector<std::uint32_t> triangles;
};

}  // namespace Jexora
