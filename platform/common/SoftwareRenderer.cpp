#include "platform/common/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/common/CameraMath.h"

namespace Platform {
namespace {

struct Color4 {
    float R = 1, G = 1, B = 1, A = 1;
};

std::uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

int Wrapped(int i, int size, Wrap wrap) {
    if (wrap == Wrap::Repeat) {
        i %= size;
        return i < 0 ? i + size : i;
    }
    return std::clamp(i, 0, size - 1);
}

Color4 Texel(const GraphicsState::Texture& t, int x, int y) {
    const int w = t.Desc.Width, h = t.Desc.Height;
    x = Wrapped(x, w, t.Desc.Wrapping);
    y = Wrapped(y, h, t.Desc.Wrapping);
    const std::uint8_t* p = t.Pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

float FloorSafe(float v) {
    if (!std::isfinite(v)) return 0;
    return std::floor(std::clamp(v, -1e8f, 1e8f));
}

Color4 Sample(const GraphicsState::Texture& t, float u, float v) {
    const float w = static_cast<float>(t.Desc.Width), h = static_cast<float>(t.Desc.Height);
    if (t.Desc.Filtering == Filter::Point) {
        return Texel(t, static_cast<int>(FloorSafe(u * w)), static_cast<int>(FloorSafe(v * h)));
    }
    float x = u * w - 0.5f, y = v * h - 0.5f;
    float x0 = FloorSafe(x), y0 = FloorSafe(y);
    float fx = std::isfinite(x) ? x - x0 : 0, fy = std::isfinite(y) ? y - y0 : 0;
    int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
    Color4 a = Texel(t, ix, iy), b = Texel(t, ix + 1, iy), c = Texel(t, ix, iy + 1), d = Texel(t, ix + 1, iy + 1);
    auto mix = [&](float p, float q, float r, float s) {
        return (p * (1 - fx) + q * fx) * (1 - fy) + (r * (1 - fx) + s * fx) * fy;
    };
    return {mix(a.R, b.R, c.R, d.R), mix(a.G, b.G, c.G, d.G), mix(a.B, b.B, c.B, d.B), mix(a.A, b.A, c.A, d.A)};
}

// Direction toward the lit material's light, in world space (above and in front of the scene).
constexpr Float3 LightToward{0.267261f, 0.534522f, -0.801784f};
constexpr float Ambient = 0.4f;

}  // namespace

int SoftwareRenderer::DrawCamera(const GraphicsState::CameraRecord& camera, Surface& surface,
                                 const std::vector<const GraphicsState::Draw*>& draws) const {
    const CameraState& s = camera.State;
    const float fw = static_cast<float>(surface.Width), fh = static_cast<float>(surface.Height);
    const float vx = s.Viewport.X * fw, vy = s.Viewport.Y * fh, vw = s.Viewport.Z * fw, vh = s.Viewport.W * fh;
    Rect clip{static_cast<int>(std::clamp(std::round(vx), 0.0f, fw)),
              static_cast<int>(std::clamp(std::round(vy), 0.0f, fh)),
              static_cast<int>(std::clamp(std::round(vx + vw), 0.0f, fw)),
              static_cast<int>(std::clamp(std::round(vy + vh), 0.0f, fh))};
    if (!(vw > 0) || !(vh > 0) || clip.X1 <= clip.X0 || clip.Y1 <= clip.Y0) return 0;

    auto& color = *surface.Color;
    auto& depth = *surface.Depth;
    for (int y = clip.Y0; y < clip.Y1; ++y) {
        for (int x = clip.X0; x < clip.X1; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.Width) + x;
            if (s.Clear == CameraClear::Color) {
                color[i * 4] = s.ClearColor.R, color[i * 4 + 1] = s.ClearColor.G;
                color[i * 4 + 2] = s.ClearColor.B, color[i * 4 + 3] = s.ClearColor.A;
            }
            if (s.Clear != CameraClear::None) depth[i] = 1;
        }
    }
    const Matrix4 viewProjection = Multiply(ProjectionOf(s, vw / vh), ViewOf(s));
    int calls = 0;
    for (const GraphicsState::Draw* d : draws) {
        if (d->Data->Indices.empty()) continue;
        ++calls;
        DrawOne(*d, viewProjection, surface, clip, vx, vy, vw, vh);
    }
    return calls;
}

void SoftwareRenderer::DrawOne(const GraphicsState::Draw& draw, const Matrix4& viewProjection, Surface& surface,
                               Rect clip, float viewX, float viewY, float viewW, float viewH) const {
    const GraphicsState::MeshSnapshot& mesh = *draw.Data;
    const GraphicsState::Material& material = *draw.Settings;
    const GraphicsState::Texture* texture = material.MainTexture != 0 ? lookup(material.MainTexture) : nullptr;
    if (texture != nullptr && texture->Pixels.empty()) texture = nullptr;
    const Float4 tint = material.Tint();
    const bool lit = material.Kind == GraphicsState::Shader::Textured;
    const bool blend = !lit;
    const Matrix4 mvp = Multiply(viewProjection, draw.Transform);

    struct Vertex {
        float X, Y, Z, InvW;
        Color4 C;
        float U, V;
    };
    auto vertex = [&](std::uint32_t i) {
        const Float3& p = mesh.Positions[i];
        Float4 clipPos = Transform(mvp, {p.X, p.Y, p.Z, 1});
        Vertex v{};
        v.InvW = clipPos.W != 0 ? 1 / clipPos.W : 0;
        v.X = viewX + (clipPos.X * v.InvW + 1) * 0.5f * viewW;
        v.Y = viewY + (clipPos.Y * v.InvW + 1) * 0.5f * viewH;
        v.Z = (clipPos.Z * v.InvW + 1) * 0.5f;
        Color4 c;
        if (!mesh.Colors.empty()) {
            const Rgba8& k = mesh.Colors[i];
            c = {k.R / 255.0f, k.G / 255.0f, k.B / 255.0f, k.A / 255.0f};
        }
        c = {c.R * tint.X, c.G * tint.Y, c.B * tint.Z, c.A * tint.W};
        if (lit) {
            Float3 n = mesh.Normals.empty() ? Float3{0, 0, -1} : mesh.Normals[i];
            Float4 wn = Transform(draw.Transform, {n.X, n.Y, n.Z, 0});
            float len = std::sqrt(wn.X * wn.X + wn.Y * wn.Y + wn.Z * wn.Z);
            float diffuse = len > 0 ? std::max(0.0f, (wn.X * LightToward.X + wn.Y * LightToward.Y + wn.Z * LightToward.Z) / len) : 0;
            float light = std::min(1.0f, Ambient + (1 - Ambient) * diffuse);
            c = {c.R * light, c.G * light, c.B * light, c.A};
        }
        v.C = c;
        if (!mesh.UVs.empty()) v.U = mesh.UVs[i].X, v.V = mesh.UVs[i].Y;
        return v;
    };

    auto& color = *surface.Color;
    auto& depth = *surface.Depth;
    for (std::size_t t = 0; t + 2 < mesh.Indices.size(); t += 3) {
        Vertex a = vertex(mesh.Indices[t]), b = vertex(mesh.Indices[t + 1]), c = vertex(mesh.Indices[t + 2]);
        // No clipping against the near plane: a triangle reaching behind the eye is skipped.
        if (!(a.InvW > 0) || !(b.InvW > 0) || !(c.InvW > 0)) continue;
        float area = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
        if (!(std::fabs(area) > 0) || !std::isfinite(area)) continue;
        if (area < 0) std::swap(b, c), area = -area;
        float minX = std::min({a.X, b.X, c.X}), maxX = std::max({a.X, b.X, c.X});
        float minY = std::min({a.Y, b.Y, c.Y}), maxY = std::max({a.Y, b.Y, c.Y});
        int x0 = std::max(clip.X0, static_cast<int>(std::clamp(std::floor(minX), -1.0f, 1e6f)));
        int x1 = std::min(clip.X1, static_cast<int>(std::clamp(std::ceil(maxX), -1.0f, 1e6f)) + 1);
        int y0 = std::max(clip.Y0, static_cast<int>(std::clamp(std::floor(minY), -1.0f, 1e6f)));
        int y1 = std::min(clip.Y1, static_cast<int>(std::clamp(std::ceil(maxY), -1.0f, 1e6f)) + 1);
        // Edge functions with a top-left rule, so pixels on a shared edge are drawn once.
        auto edge = [](const Vertex& p, const Vertex& q, float x, float y) {
            return (q.X - p.X) * (y - p.Y) - (q.Y - p.Y) * (x - p.X);
        };
        auto owns = [](const Vertex& p, const Vertex& q) {
            float dy = q.Y - p.Y, dx = q.X - p.X;
            return dy < 0 || (dy == 0 && dx > 0);
        };
        const bool ownA = owns(b, c), ownB = owns(c, a), ownC = owns(a, b);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                float wa = edge(b, c, px, py), wb = edge(c, a, px, py), wc = edge(a, b, px, py);
                if (wa < 0 || wb < 0 || wc < 0) continue;
                if ((wa == 0 && !ownA) || (wb == 0 && !ownB) || (wc == 0 && !ownC)) continue;
                wa /= area, wb /= area, wc /= area;
                float z = wa * a.Z + wb * b.Z + wc * c.Z;
                if (z < 0 || z > 1) continue;
                std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.Width) + x;
                if (z > depth[i]) continue;
                float pa = wa * a.InvW, pb = wb * b.InvW, pc = wc * c.InvW, sum = pa + pb + pc;
                pa /= sum, pb /= sum, pc /= sum;
                Color4 k{pa * a.C.R + pb * b.C.R + pc * c.C.R, pa * a.C.G + pb * b.C.G + pc * c.C.G,
                         pa * a.C.B + pb * b.C.B + pc * c.C.B, pa * a.C.A + pb * b.C.A + pc * c.C.A};
                if (texture != nullptr) {
                    Color4 s = Sample(*texture, pa * a.U + pb * b.U + pc * c.U, pa * a.V + pb * b.V + pc * c.V);
                    k = {k.R * s.R, k.G * s.G, k.B * s.B, k.A * s.A};
                }
                std::uint8_t* out = color.data() + i * 4;
                if (blend) {
                    float sa = std::clamp(k.A, 0.0f, 1.0f);
                    out[0] = ToByte(k.R * sa + out[0] / 255.0f * (1 - sa));
                    out[1] = ToByte(k.G * sa + out[1] / 255.0f * (1 - sa));
                    out[2] = ToByte(k.B * sa + out[2] / 255.0f * (1 - sa));
                    out[3] = ToByte(sa + out[3] / 255.0f * (1 - sa));
                } else {
                    out[0] = ToByte(k.R), out[1] = ToByte(k.G), out[2] = ToByte(k.B), out[3] = ToByte(k.A);
                    depth[i] = z;
                }
            }
        }
    }
}

}  // namespace Platform
