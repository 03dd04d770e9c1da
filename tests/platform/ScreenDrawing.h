#pragma once
// Drawing straight through the graphics interface, for the platform's tests: a coloured quad, a
// camera of one world unit per pixel, and a pixel of a screen read back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Graphics.h"

namespace Platform {

inline MeshId Quad(IGraphics& g, float x0, float y0, float x1, float y1, Rgba8 color) {
    MeshId mesh = g.CreateMesh();
    Float3 p[] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    Rgba8 c[] = {color, color, color, color};
    Float2 uv[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::uint32_t i[] = {0, 1, 2, 0, 2, 3};
    g.SetMeshData(mesh, {p, c, uv, {}, i});
    return mesh;
}

/// The main camera over a screen of width x height, origin at the bottom left, seeing layer 8.
inline CameraId PixelCamera(IGraphics& g, int width, int height, Rgba8 clear) {
    CameraId camera = g.CreateCamera("Main");
    CameraState& c = g.Camera(camera);
    c.LayerMask = 1u << 8;
    c.ClearColor = clear;
    c.OrthoSize = height / 2.0f;
    c.Position = {width / 2.0f, height / 2.0f, -1};
    return camera;
}

/// Pixel (x, yUp) of a screen read back top row first, counting y up from the bottom.
inline Rgba8 PixelAt(const std::vector<std::uint8_t>& topDown, int width, int height, int x, int yUp) {
    const auto row = static_cast<std::size_t>(height - 1 - yUp);
    const std::size_t at = (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {topDown[at], topDown[at + 1], topDown[at + 2], topDown[at + 3]};
}

}  // namespace Platform
