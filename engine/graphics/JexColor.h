#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "platform/Graphics.h"

namespace Jexora {

/// The engine's one colour value: four straight-alpha bytes in the order R, G, B, A, the same bytes
/// the platform's RGBA colour holds. Channel arithmetic truncates toward zero and wraps through the
/// low byte.
struct JexColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    static const JexColor White;
    static const JexColor Black;
    static const JexColor Red;
    static const JexColor Green;
    static const JexColor Blue;
    static const JexColor Yellow;
    static const JexColor Orange;
    static const JexColor Transparent;

    constexpr JexColor() = default;
    constexpr JexColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) : R(r), G(g), B(b), A(255) {}
    constexpr JexColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : R(r), G(g), B(b), A(a) {}
    // Integer channels keep their low byte. Mixing float and integer arguments is ambiguous on
    // purpose: the two scales (0..1 and 0..255) must not be confused silently.
    constexpr JexColor(int r, int g, int b) : R(Low(r)), G(Low(g)), B(Low(b)), A(255) {}
    constexpr JexColor(int r, int g, int b, int a) : R(Low(r)), G(Low(g)), B(Low(b)), A(Low(a)) {}
    JexColor(float r, float g, float b);
    JexColor(float r, float g, float b, float a);
    JexColor(double r, double g, double b)
        : JexColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)) {}
    JexColor(double r, double g, double b, double a)
        : JexColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)) {}
    explicit JexColor(const JexMath::Vector3& rgb);

    /// Removes every leading "#"; exactly six hexadecimal digits RRGGBB give an opaque colour, any
    /// other length gives Transparent. A pair that is not hexadecimal throws FormatError.
    static JexColor FromHex(std::string_view text);
    /// Reads "R, G, B, A" (the ToString form): at least four comma-separated decimal bytes, white
    /// space allowed around each; parts beyond the fourth are ignored. Anything else throws FormatError.
    static JexColor Parse(std::string_view text);
    static constexpr JexColor FromNativeColor(Platform::Rgba8 color) { return {color.R, color.G, color.B, color.A}; }
    static JexColor FromNonPremultiplied(JexColor color);
    /// Hue in degrees [0, 360), saturation and value in 0..1; other hues give opaque black.
    static JexColor FromHSV(double hue, double saturation, double value);
    static JexColor Lerp(JexColor color1, JexColor color2, float lerp);
    /// Interpolates hue, saturation and value; the result is always opaque.
    static JexColor HSVLerp(JexColor color1, JexColor color2, float lerp);
    /// Source over destination with the source's alpha.
    static JexColor Blend(JexColor source, JexColor destination);

    JexColor LerpTo(JexColor end, float lerp) const { return Lerp(*this, end, lerp); }
    JexColor MultiplyAlpha(float factor) const;
    /// Hue (as a fraction of a full turn), saturation and value, all in 0..1.
    void GetHSV(float& hue, float& saturation, float& value) const;
    JexMath::Vector3 ToVector3() const;
    JexMath::Vector4 ToVector4() const;
    constexpr Platform::Rgba8 ToNativeColor() const { return {R, G, B, A}; }
    /// "R, G, B, A" in decimal, e.g. "255, 165, 0, 255".
    std::string ToString() const;

    constexpr std::uint32_t PackedValue() const {
        return static_cast<std::uint32_t>(R) | (static_cast<std::uint32_t>(G) << 8) |
               (static_cast<std::uint32_t>(B) << 16) | (static_cast<std::uint32_t>(A) << 24);
    }
    constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(PackedValue()); }

    friend constexpr bool operator==(const JexColor&, const JexColor&) = default;
    /// R, G and B times the factor, truncated; alpha unchanged.
    friend JexColor operator*(JexColor color, float factor);
    /// Each channel, alpha included, is (a * b) >> 8, so White * White is 254 everywhere.
    friend constexpr JexColor operator*(JexColor a, JexColor b) {
        return {static_cast<std::uint8_t>((a.R * b.R) >> 8), static_cast<std::uint8_t>((a.G * b.G) >> 8),
                static_cast<std::uint8_t>((a.B * b.B) >> 8), static_cast<std::uint8_t>((a.A * b.A) >> 8)};
    }

private:
    static constexpr std::uint8_t Low(int value) { return static_cast<std::uint8_t>(value & 0xFF); }
};

inline constexpr JexColor JexColor::White{255, 255, 255, 255};
inline constexpr JexColor JexColor::Black{0, 0, 0, 255};
inline constexpr JexColor JexColor::Red{255, 0, 0, 255};
inline constexpr JexColor JexColor::Green{0, 255, 0, 255};
inline constexpr JexColor JexColor::Blue{0, 0, 255, 255};
inline constexpr JexColor JexColor::Yellow{255, 255, 0, 255};
inline constexpr JexColor JexColor::Orange{255, 165, 0, 255};
inline constexpr JexColor JexColor::Transparent{0, 0, 0, 0};

static_assert(sizeof(JexColor) == 4 && sizeof(Platform::Rgba8) == 4, "colours are four bytes, R G B A");

}  // namespace Jexora

template <>
struct std::hash<Jexora::JexColor> {
    std::size_t operator()(const Jexora::JexColor& color) const noexcept { return color.PackedValue(); }
};
