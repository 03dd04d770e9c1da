/*
 * Converts colours between bytes, unit floats, text and hue, saturation and value, and mixes them.
 * Channel arithmetic runs in float and returns to bytes through the truncating helpers. HSVLerp
 * joins GetHSV and FromHSV, whose hue units differ: the first yields a fraction of a turn, the
 * second takes degrees. The text readers throw FormatError for malformed digits.
 */
#include "engine/graphics/JexColor.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/ILerpable.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexColorConverter.h"

namespace Jexora {

static_assert(ILerpable<JexColor>, "gradients blend colours");

namespace {

// Attached here, where every user of colours links it, so that property tools find it by type.
[[maybe_unused]] const bool converterAttached =
    JexTypeConverter::Attach(typeid(JexColor), std::make_shared<JexColorConverter>());

// Scales 0..1 to 0..255, so 0.5 becomes 127.5 before the conversion to a byte.
std::uint8_t Channel(float value) { return TruncateToByte(value * 255.0f); }

std::string_view TrimSpace(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::uint8_t ParseHexPair(std::string_view pair, std::string_view text) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    // The end check is needed because from_chars stops at the first bad character without an
    // error: "1g" would otherwise read as 1.
    if (error != std::errc() || end != pair.data() + pair.size())
        throw FormatError("JexColor::FromHex: \"" + std::string(text) + "\" is not hexadecimal");
    return static_cast<std::uint8_t>(value);
}

std::uint8_t ParseByte(std::string_view part, std::string_view text) {
    std::string_view digits = TrimSpace(part);
    // from_chars accepts no plus sign, so a single leading one is dropped here; a minus sign fails
    // because value is unsigned.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    unsigned value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    // The range test must precede the cast, which would turn 300 into 44.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value > 255)
        throw FormatError("JexColor::Parse: \"" + std::string(text) + "\" is not four bytes R, G, B, A");
    return static_cast<std::uint8_t>(value);
}

}  // namespace

JexColor::JexColor(float r, float g, float b) : R(Channel(r)), G(Channel(g)), B(Channel(b)), A(255) {}

JexColor::JexColor(float r, float g, float b, float a) : R(Channel(r)), G(Channel(g)), B(Channel(b)), A(Channel(a)) {}

JexColor::JexColor(const JexMath::Vector3& rgb) : JexColor(rgb.X, rgb.Y, rgb.Z) {}

// Scales R, G and B but keeps alpha, so a factor of 0.5 darkens the colour without making it more
// transparent.
JexColor operator*(JexColor color, float factor) {
    return {TruncateToByte(static_cast<float>(color.R) * factor), TruncateToByte(static_cast<float>(color.G) * factor),
            TruncateToByte(static_cast<float>(color.B) * factor), color.A};
}

JexColor JexColor::FromHex(std::string_view text) {
    std::string_view hex = text;
    while (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    // The length is taken after the leading # signs are gone. A wrong length gives Transparent
    // without an error, while six characters that are not all hexadecimal digits throw.
    if (hex.size() != 6) return Transparent;
    return {ParseHexPair(hex.substr(0, 2), text), ParseHexPair(hex.substr(2, 2), text),
            ParseHexPair(hex.substr(4, 2), text), std::uint8_t{255}};
}

JexColor JexColor::Parse(std::string_view text) {
    std::uint8_t channels[4] = {};
    std::string_view rest = text;
    for (int i = 0; i < 4; ++i) {
        std::size_t comma = rest.find(',');
        bool last = comma == std::string_view::npos;
        // Only the fourth part may lack a comma after it, so "1, 2, 3" throws at its third part.
        if (last && i < 3)
            throw FormatError("JexColor::Parse: \"" + std::string(text) + "\" is not four bytes R, G, B, A");
        channels[i] = ParseByte(rest.substr(0, comma), text);
        rest = last ? std::string_view() : rest.substr(comma + 1);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

JexColor JexColor::FromNonPremultiplied(JexColor color) {
    // An alpha of 51 gives a factor of 0.2, which takes a channel of 200 to about 40.
    float alpha = static_cast<float>(color.A) / 255.0f;
    return {TruncateToByte(static_cast<float>(color.R) * alpha), TruncateToByte(static_cast<float>(color.G) * alpha),
            TruncateToByte(static_cast<float>(color.B) * alpha), color.A};
}

JexColor JexColor::FromHSV(double hue, double saturation, double value) {
    double r = 0, g = 0, b = 0;
    if (saturation == 0) {
        r = g = b = value;
    } else {
        // Splits the hue into a sector i of 60 degrees and a position f within it. Hue 90 gives i
        // = 1 and f = 0.5; at full saturation and value p is 0 and q is 0.5, so the result is
        // (0.5, 1, 0). Sectors 0 to 5 cover hues from 0 up to, but not including, 360.
        double hh = hue / 60.0;
        double i = std::floor(hh);
        double f = hh - i;
        double p = value * (1.0 - saturation);
        double q = value * (1.0 - saturation * f);
        double t = value * (1.0 - saturation * (1.0 - f));
        // i is compared as a double so that NaN and huge hues fall to the black case.
        if (i == 0) {
            r = value, g = t, b = p;
        } else if (i == 1) {
            r = q, g = value, b = p;
        } else if (i == 2) {
            r = p, g = value, b = t;
        } else if (i == 3) {
            r = p, g = q, b = value;
        } else if (i == 4) {
            r = t, g = p, b = value;
        } else if (i == 5) {
            r = value, g = p, b = q;
        }
    }
    return {Channel(static_cast<float>(r)), Channel(static_cast<float>(g)), Channel(static_cast<float>(b)),
            std::uint8_t{255}};
}

JexColor JexColor::Lerp(JexColor color1, JexColor color2, float lerp) {
    auto channel = [lerp](std::uint8_t a, std::uint8_t b) {
        // Floats let the difference be negative: 200 to 100 at 0.25 gives 175.
        float from = a, to = b;
        return TruncateToByte(from + (to - from) * lerp);
    };
    return {channel(color1.R, color2.R), channel(color1.G, color2.G), channel(color1.B, color2.B),
            channel(color1.A, color2.A)};
}

JexColor JexColor::HSVLerp(JexColor color1, JexColor color2, float lerp) {
    float h1, s1, v1, h2, s2, v2;
    color1.GetHSV(h1, s1, v1);
    color2.GetHSV(h2, s2, v2);
    // Hue is interpolated directly, not the shorter way round the circle: halfway from 0.9 to 0.1
    // is 0.5.
    float h = h1 + (h2 - h1) * lerp;
    float s = s1 + (s2 - s1) * lerp;
    float v = v1 + (v2 - v1) * lerp;
    // The factor stays below 360 so that a hue of 1 lands in sector 5 of FromHSV, which has no
    // sector for 360. The result is opaque whatever the alphas of the inputs.
    return FromHSV(h * 359.9f, s, v);
}

JexColor JexColor::Blend(JexColor source, JexColor destination) {
    float a = static_cast<float>(source.A) / 255.0f;
    auto channel = [a](std::uint8_t s, std::uint8_t d) {
        return TruncateToByte(a * static_cast<float>(s) + (1.0f - a) * static_cast<float>(d));
    };
    // Source alpha 51 over destination alpha 100 gives 0.8 * 100 + 51, or 131. The cap at 255
    // comes before the narrowing cast.
    float alpha = (1.0f - a) * static_cast<float>(destination.A) + static_cast<float>(source.A);
    return {channel(source.R, destination.R), channel(source.G, destination.G), channel(source.B, destination.B),
            static_cast<std::uint8_t>(std::min(255, TruncateToInt(alpha)))};
}

JexColor JexColor::MultiplyAlpha(float factor) const {
    return {R, G, B, TruncateToByte(static_cast<float>(A) * factor)};
}

void JexColor::GetHSV(float& hue, float& saturation, float& value) const {
    float r = R / 255.0f, g = G / 255.0f, b = B / 255.0f;
    float max = std::max(r, std::max(g, b));
    float min = std::min(r, std::min(g, b));
    float delta = max - min;
    value = max;
    // A grey has no hue, and leaving here also avoids dividing by delta, or by max for black.
    if (delta == 0) {
        hue = 0;
        saturation = 0;
        return;
    }
    saturation = delta / max;
    // Each term runs from 0.5 for the largest channel to 2/3 for the smallest, so a difference of
    // two shifts the hue by at most a sixth of a turn from 0, 1/3 or 2/3.
    float dR = ((max - r) / 6.0f + delta / 2.0f) / delta;
    float dG = ((max - g) / 6.0f + delta / 2.0f) / delta;
    float dB = ((max - b) / 6.0f + delta / 2.0f) / delta;
    // Exact comparison works because max is a copy of one of the three values.
    if (r == max) {
        hue = dB - dG;
    } else if (g == max) {
        hue = 0.33333334f + dR - dB;
    } else {
        hue = 0.6666667f + dG - dR;
    }
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives about -0.083, which wraps to
    // 0.917, or 330 degrees.
    if (hue < 0) hue += 1;
    if (hue > 1) hue -= 1;
}

JexMath::Vector3 JexColor::ToVector3() const { return {R / 255.0f, G / 255.0f, B / 255.0f}; }

JexMath::Vector4 JexColor::ToVector4() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }

// Parse trims the spaces after the commas, so it reads this text back to the same colour.
std::string JexColor::ToString() const {
    return std::to_string(R) + ", " + std::to_string(G) + ", " + std::to_string(B) + ", " + std::to_string(A);
}

}  // namespace Jexora
