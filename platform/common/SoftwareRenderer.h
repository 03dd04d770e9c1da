#pragma once
// Draws camera views on the CPU the way the desktop's shaders do, for the headless back end:
// texture times vertex colour times tint, straight alpha blending, the lit material's light.
#include <functional>
#include <vector>

#include "platform/common/GraphicsState.h"

namespace Platform {

/// Colour (RGBA8, rows bottom-up) and depth of one render surface.
struct Surface {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t>* Color = nullptr;
    std::vector<float>* Depth = nullptr;
};

class SoftwareRenderer {
public:
    using TextureLookup = std::function<const GraphicsState::Texture*(TextureId)>;

    explicit SoftwareRenderer(TextureLookup lookup) : lookup(std::move(lookup)) {}

    /// Clears and draws one camera into the surface; returns the number of draws with triangles.
    int DrawCamera(const GraphicsState::CameraRecord& camera, Surface& surface,
                   const std::vector<const GraphicsState::Draw*>& draws) const;

private:
    struct Rect {
        int X0, Y0, X1, Y1;
    };
    void DrawOne(const GraphicsState::Draw& draw, const Matrix4& viewProjection, Surface& surface, Rect clip,
                 float viewX, float viewY, float viewW, float viewH, bool orthographic) const;

    TextureLookup lookup;
};

}  // namespace Platform
