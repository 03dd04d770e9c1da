/*
 * Rasterizes triangle meshes into a colour and a depth buffer in memory. DrawCamera turns the
 * camera's viewport into a clip rectangle, clears it as the camera asks, then passes the draws
 * that have indices to DrawOne in list order. DrawOne transforms and lights the vertices, walks
 * the pixels near each triangle with integer edge functions, and shades those that pass the depth
 * test. List order matters, because blended draws test depth without writing it. Results live in
 * the caller's surface; the renderer itself holds only the texture lookup.
 */
#include "platform/common/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/common/CameraMath.h"

namespace Platform {
namespace {

struct Color4 {
    float R = 1, G = 1, B = 1, A = 1;
};

std::uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    // v lies in (0, 1), so adding a half and truncating rounds as the GPU does.
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

constexpr float ByteScale = 1.0f / 255.0f;

// The size must be above zero, since Repeat divides by it. The remainder keeps the sign of i, so
// negatives are shifted up: with size 4, -1 gives 3 under Repeat and 0 when clamped.
int Wrapped(int i, int size, Wrap wrap) {
    if (wrap == Wrap::Repeat) {
        i %= size;
        return i < 0 ? i + size : i;
    }
    return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

Color4 Texel(const GraphicsState::Texture& t, int x, int y) {
    const int w = t.Desc.Width, h = t.Desc.Height;
    x = Wrapped(x, w, t.Desc.Wrapping);
    y = Wrapped(y, h, t.Desc.Wrapping);
    // Four bytes per texel, rows stored one after another with no padding; y is widened before
    // multiplying so that large textures do not overflow int.
    const std::uint8_t* p = t.Pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 4;
    return {p[0] * ByteScale, p[1] * ByteScale, p[2] * ByteScale, p[3] * ByteScale};
}

// Floor without a library call; NaN and far-off values give 0, which wrapping then places.
int FloorToInt(float v) {
    if (!(v > -1e8f && v < 1e8f)) return 0;
    const int i = static_cast<int>(v);
    // The cast truncates toward zero, so negative fractions need one less: -0.25 casts to 0 and
    // gives -1.
    return v < static_cast<float>(i) ? i - 1 : i;
}

Color4 Sample(const GraphicsState::Texture& t, float u, float v) {
    const float w = static_cast<float>(t.Desc.Width), h = static_cast<float>(t.Desc.Height);
    if (t.Desc.Filtering == Filter::Point) return Texel(t, FloorToInt(u * w), FloorToInt(v * h));
    // Texel centres lie at half positions, hence the shift. With width 4 and u = 0.5, x is 1.5, so
    // texels 1 and 2 are mixed in equal parts.
    const float x = u * w - 0.5f, y = v * h - 0.5f;
    const int ix = FloorToInt(x), iy = FloorToInt(y);
    // FloorToInt gives 0 for far-off values, which would leave a huge fraction; the clamp keeps
    // the mixing weights within 0 to 1.
    const float fx = std::clamp(x - static_cast<float>(ix), 0.0f, 1.0f);
    const float fy = std::clamp(y - static_cast<float>(iy), 0.0f, 1.0f);
    Color4 a = Texel(t, ix, iy), b = Texel(t, ix + 1, iy), c = Texel(t, ix, iy + 1), d = Texel(t, ix + 1, iy + 1);
    auto mix = [&](float p, float q, float r, float s) {
        return (p * (1 - fx) + q * fx) * (1 - fy) + (r * (1 - fx) + s * fx) * fy;
    };
    return {mix(a.R, b.R, c.R, d.R), mix(a.G, b.G, c.G, d.G), mix(a.B, b.B, c.B, d.B), mix(a.A, b.A, c.A, d.A)};
}

// Direction toward the lit material's light, in world space (above and in front of the scene).
constexpr Float3 LightToward{0.267261f, 0.534522f, -0.801784f};
// The share of light that a surface facing away still receives; the remaining 0.6 scales with the
// angle to the light.
constexpr float Ambient = 0.4f;

}  // namespace

// The viewport is given in fractions of the surface. Its unrounded pixel size places the vertices,
// while the rounded rectangle limits what is cleared and drawn.
int SoftwareRenderer::DrawCamera(const GraphicsState::CameraRecord& camera, Surface& surface,
                                 const std::vector<const GraphicsState::Draw*>& draws) const {
    const CameraState& s = camera.State;
    const float fw = static_cast<float>(surface.Width), fh = static_cast<float>(surface.Height);
    const float vx = s.Viewport.X * fw, vy = s.Viewport.Y * fh, vw = s.Viewport.Z * fw, vh = s.Viewport.W * fh;
    // Both ends are rounded from the same fractional edges, so neighbouring viewports meet without
    // gap or overlap. On a surface 101 wide, a left half ends at 50.5, which rounds to 51, and the
    // right half starts at 51 too.
    Rect clip{static_cast<int>(std::clamp(std::round(vx), 0.0f, fw)),
              static_cast<int>(std::clamp(std::round(vy), 0.0f, fh)),
              static_cast<int>(std::clamp(std::round(vx + vw), 0.0f, fw)),
              static_cast<int>(std::clamp(std::round(vy + vh), 0.0f, fh))};
    // An empty viewport returns before the clear, so the surface stays untouched.
    if (!(vw > 0) || !(vh > 0) || clip.X1 <= clip.X0 || clip.Y1 <= clip.Y0) return 0;

    auto& color = *surface.Color;
    auto& depth = *surface.Depth;
    const std::size_t rowStart = static_cast<std::size_t>(clip.X0),
                      rowLength = static_cast<std::size_t>(clip.X1 - clip.X0);
    std::uint8_t pattern[4] = {s.ClearColor.R, s.ClearColor.G, s.ClearColor.B, s.ClearColor.A};
    std::uint32_t packed;
    std::memcpy(&packed, pattern, 4);
    // Fill one row, then copy it to the others.
    const std::uint8_t* firstRow = nullptr;
    const float* firstDepth = nullptr;
    for (int y = clip.Y0; y < clip.Y1; ++y) {
        const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.Width) + rowStart;
        if (s.Clear == CameraClear::Color) {
            std::uint8_t* row = color.data() + first * 4;
            if (firstRow == nullptr) {
                for (std::size_t i = 0; i < rowLength; ++i) std::memcpy(row + i * 4, &packed, 4);
                firstRow = row;
            } else {
                std::memcpy(row, firstRow, rowLength * 4);
            }
        }
        // Any mode but None resets depth, while colour is reset only for Color. A depth of 1 is
        // the farthest value DrawOne accepts, so the first surface drawn at a pixel passes.
        if (s.Clear != CameraClear::None) {
            float* row = depth.data() + first;
            if (firstDepth == nullptr) {
                std::fill_n(row, rowLength, 1.0f);
                firstDepth = row;
            } else {
                std::memcpy(row, firstDepth, rowLength * sizeof(float));
            }
        }
    }
    const Matrix4 viewProjection = Multiply(ProjectionOf(s, vw / vh), ViewOf(s));
    int calls = 0;
    for (const GraphicsState::Draw* d : draws) {
        if (d->Data->Indices.empty()) continue;
        // Counts draws submitted, even if none of their pixels turn out to be visible.
        ++calls;
        DrawOne(*d, viewProjection, surface, clip, vx, vy, vw, vh, s.Orthographic);
    }
    return calls;
}

void SoftwareRenderer::DrawOne(const GraphicsState::Draw& draw, const Matrix4& viewProjection, Surface& surface,
                               Rect clip, float viewX, float viewY, float viewW, float viewH, bool orthographic) const {
    const GraphicsState::MeshSnapshot& mesh = *draw.Data;
    const GraphicsState::Material& material = *draw.Settings;
    // Id 0 means no texture. A failed lookup or a texture without pixels is treated the same way,
    // leaving vertex colour times tint.
    const GraphicsState::Texture* texture = material.MainTexture != 0 ? lookup(material.MainTexture) : nullptr;
    if (texture != nullptr && texture->Pixels.empty()) texture = nullptr;
    const Float4 tint = material.Tint();
    const bool lit = material.Kind == GraphicsState::Shader::Textured;
    // Lit draws overwrite colour and write depth; the others blend over what is there and leave
    // depth alone.
    const bool blend = !lit;
    const bool onPixelEdges = orthographic && !lit;
    const Matrix4 mvp = Multiply(viewProjection, draw.Transform);

    struct Vertex {
        // X and Y are in surface pixels and Z is depth from 0 to 1. InvW is kept for the
        // perspective correction of the other attributes.
        float X, Y, Z, InvW;
        Color4 C;
        float U, V;
    };
    auto vertex = [&](std::uint32_t i) {
        const Float3& p = mesh.Positions[i];
        Float4 clipPos = Transform(mvp, {p.X, p.Y, p.Z, 1});
        Vertex v{};
        // A zero W yields InvW 0, which the triangle loop rejects, so no division by zero reaches
        // the pixels.
        v.InvW = clipPos.W != 0 ? 1 / clipPos.W : 0;
        // Maps -1..1 onto the viewport: with viewX 0 and viewW 200, a projected 0 lands on pixel
        // position 100.
        v.X = viewX + (clipPos.X * v.InvW + 1) * 0.5f * viewW;
        v.Y = viewY + (clipPos.Y * v.InvW + 1) * 0.5f * viewH;
        if (onPixelEdges) v.X = SnapToPixelEdge(v.X), v.Y = SnapToPixelEdge(v.Y);
        v.Z = (clipPos.Z * v.InvW + 1) * 0.5f;
        // Starts as opaque white, so a mesh without vertex colours shows the tint alone.
        Color4 c;
        if (!mesh.Colors.empty()) {
            const Rgba8& k = mesh.Colors[i];
            c = {k.R * ByteScale, k.G * ByteScale, k.B * ByteScale, k.A * ByteScale};
        }
        c = {c.R * tint.X, c.G * tint.Y, c.B * tint.Z, c.A * tint.W};
        if (lit) {
            Float3 n = mesh.Normals.empty() ? Float3{0, 0, -1} : mesh.Normals[i];
            // The fourth component is 0 so that the transform's translation does not move the
            // normal. Its length is divided out below, as scaling may have changed it.
            Float4 wn = Transform(draw.Transform, {n.X, n.Y, n.Z, 0});
            float len = std::sqrt(wn.X * wn.X + wn.Y * wn.Y + wn.Z * wn.Z);
            float diffuse =
                len > 0 ? std::max(0.0f, (wn.X * LightToward.X + wn.Y * LightToward.Y + wn.Z * LightToward.Z) / len)
                        : 0;
            // Facing the light gives 1. At 60 degrees from it diffuse is 0.5, so light is 0.4 +
            // 0.6 * 0.5 = 0.7.
            float light = std::min(1.0f, Ambient + (1 - Ambient) * diffuse);
            c = {c.R * light, c.G * light, c.B * light, c.A};
        }
        v.C = c;
        if (!mesh.UVs.empty()) v.U = mesh.UVs[i].X, v.V = mesh.UVs[i].Y;
        return v;
    };

    auto& color = *surface.Color;
    auto& depth = *surface.Depth;
    const std::size_t stride = static_cast<std::size_t>(surface.Width);
    // Vertices snap to 1/256 of a pixel and edges are tested in integers, so two triangles that
    // share an edge cover each pixel on it exactly once, however the edge lies.
    constexpr float Sub = 256;
    // The clamp bounds coordinates to 256 million units, so the products of differences below,
    // about 2.6e17 at most, fit in 64 bits with room to spare.
    auto snap = [](float v) { return static_cast<std::int64_t>(std::lround(std::clamp(v, -1e6f, 1e6f) * Sub)); };
    // One or two indices left over at the end form no triangle and are ignored.
    for (std::size_t t = 0; t + 2 < mesh.Indices.size(); t += 3) {
        Vertex a = vertex(mesh.Indices[t]), b = vertex(mesh.Indices[t + 1]), c = vertex(mesh.Indices[t + 2]);
        // No clipping against the near plane: a triangle reaching behind the eye is skipped.
        if (!(a.InvW > 0) || !(b.InvW > 0) || !(c.InvW > 0)) continue;
        // An infinity or NaN in any coordinate makes the sum non-finite, so one test covers all
        // six.
        if (!std::isfinite(a.X + a.Y + b.X + b.Y + c.X + c.Y)) continue;
        std::int64_t ax = snap(a.X), ay = snap(a.Y), bx = snap(b.X), by = snap(b.Y), cx = snap(c.X), cy = snap(c.Y);
        // Twice the signed area in snapped units. Zero means the corners lie on one line, and
        // would make inverseArea divide by zero.
        std::int64_t area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        if (area == 0) continue;
        if (area < 0) {
            // Both windings are drawn. Exchanging b and c makes the area positive, as the inside
            // test expects; vertices and snapped positions swap together so that weights still
            // match their attributes.
            std::swap(b, c), std::swap(bx, cx), std::swap(by, cy);
            area = -area;
        }
        // Division truncates toward zero, so the box is widened a little; extra pixels just fail
        // the edge tests. Corners spanning 2560 to 5130 units give x0 = 9 and the exclusive end x1
        // = 22, before clipping.
        const int x0 = std::max<int>(clip.X0, static_cast<int>(std::min({ax, bx, cx}) / 256) - 1);
        const int x1 = std::min<int>(clip.X1, static_cast<int>(std::max({ax, bx, cx}) / 256) + 2);
        const int y0 = std::max<int>(clip.Y0, static_cast<int>(std::min({ay, by, cy}) / 256) - 1);
        const int y1 = std::min<int>(clip.Y1, static_cast<int>(std::max({ay, by, cy}) / 256) + 2);
        if (x0 >= x1 || y0 >= y1) continue;
        // Edge p->q: e(x, y) = (qx - px)(y - py) - (qy - py)(x - px); inside is e >= 0. Pixels exactly
        // on an edge belong to it only on its top or left side.
        struct Edge {
            // StepX is the change from one pixel to the next along a row; Row is the value at x0
            // in the current row.
            std::int64_t StepX, Row;
        };
        auto makeEdge = [&](std::int64_t px, std::int64_t py, std::int64_t qx, std::int64_t qy) {
            const std::int64_t dx = qx - px, dy = qy - py;
            // A neighbouring triangle runs along the shared edge in the opposite direction, so
            // exactly one of the two owns it. The other subtracts 1 below, turning a value of 0
            // into a miss.
            const bool owns = dy < 0 || (dy == 0 && dx > 0);
            // The added 128 is half a pixel, so coverage is tested at pixel centres.
            const std::int64_t sx = static_cast<std::int64_t>(x0) * 256 + 128,
                               sy = static_cast<std::int64_t>(y0) * 256 + 128;
            return Edge{-dy * 256, dx * (sy - py) - dy * (sx - px) - (owns ? 0 : 1)};
        };
        auto rowStep = [](std::int64_t px, std::int64_t qx) { return (qx - px) * 256; };
        // Each edge lies opposite the corner it is named after, so its value divided by the area
        // is that corner's weight.
        Edge ea = makeEdge(bx, by, cx, cy), eb = makeEdge(cx, cy, ax, ay), ec = makeEdge(ax, ay, bx, by);
        const std::int64_t ra = rowStep(bx, cx), rb = rowStep(cx, ax), rc = rowStep(ax, bx);
        const float inverseArea = 1.0f / static_cast<float>(area);
        // With equal W the screen weights are already right for all attributes, and the division
        // per pixel can be skipped.
        const bool affine = a.InvW == b.InvW && b.InvW == c.InvW;
        // Attributes as c + fa (a - c) + fb (b - c), in locals the stores below cannot alias.
        enum { R, G, B, A, U, V, Z, Count };
        const float av[Count] = {a.C.R, a.C.G, a.C.B, a.C.A, a.U, a.V, a.Z};
        const float bv[Count] = {b.C.R, b.C.G, b.C.B, b.C.A, b.U, b.V, b.Z};
        const float cv[Count] = {c.C.R, c.C.G, c.C.B, c.C.A, c.U, c.V, c.Z};
        float da[Count], db[Count];
        for (int k = 0; k < Count; ++k) da[k] = av[k] - cv[k], db[k] = bv[k] - cv[k];
        const float wA = a.InvW, wB = b.InvW, wC = c.InvW;
        std::uint8_t* const pixels = color.data();
        float* const depths = depth.data();
        for (int y = y0; y < y1; ++y, ea.Row += ra, eb.Row += rb, ec.Row += rc) {
            std::int64_t wa = ea.Row, wb = eb.Row, wc = ec.Row;
            std::size_t i = static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x0);
            for (int x = x0; x < x1; ++x, ++i, wa += ea.StepX, wb += eb.StepX, wc += ec.StepX) {
                // The sign bit of the combined value is set if any of the three is negative, so
                // one comparison tests all edges.
                if ((wa | wb | wc) < 0) continue;
                float fa = static_cast<float>(wa) * inverseArea, fb = static_cast<float>(wb) * inverseArea;
                const float z = cv[Z] + fa * da[Z] + fb * db[Z];
                // An equal depth passes, so of two draws at the same depth the later one lands on
                // top.
                if (z < 0 || z > 1 || z > depths[i]) continue;
                if (!affine) {
                    const float fc = 1 - fa - fb;
                    // Weights are scaled by 1/W and made to sum to 1 again. Halfway between a and
                    // b, with InvW 1 and 0.5, they become 2/3 and 1/3. Depth was taken before this
                    // step because it varies linearly on the screen.
                    const float pa = fa * wA, pb = fb * wB, sum = pa + pb + fc * wC;
                    fa = pa / sum, fb = pb / sum;
                }
                Color4 k{cv[R] + fa * da[R] + fb * db[R], cv[G] + fa * da[G] + fb * db[G],
                         cv[B] + fa * da[B] + fb * db[B], cv[A] + fa * da[A] + fb * db[A]};
                if (texture != nullptr) {
                    Color4 s = Sample(*texture, cv[U] + fa * da[U] + fb * db[U], cv[V] + fa * da[V] + fb * db[V]);
                    k = {k.R * s.R, k.G * s.G, k.B * s.B, k.A * s.A};
                }
                std::uint8_t* out = pixels + i * 4;
                if (blend) {
                    const float sa = std::clamp(k.A, 0.0f, 1.0f);
                    if (sa == 0) continue;
                    // Includes the byte scale, so stored bytes join the sum as 0 to 1. White at
                    // alpha 0.5 over black gives 128.
                    const float keep = (1 - sa) * ByteScale;
                    const std::uint8_t r = ToByte(k.R * sa + out[0] * keep), g = ToByte(k.G * sa + out[1] * keep),
                                       bl = ToByte(k.B * sa + out[2] * keep), al = ToByte(sa + out[3] * keep);
                    out[0] = r, out[1] = g, out[2] = bl, out[3] = al;
                } else {
                    out[0] = ToByte(k.R), out[1] = ToByte(k.G), out[2] = ToByte(k.B), out[3] = ToByte(k.A);
                    depths[i] = z;
                }
            }
        }
    }
}

}  // namespace Platform
