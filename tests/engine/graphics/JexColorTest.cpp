/*
 * Pins down the exact arithmetic and text forms of JexColor, whose four byte channels are mostly
 * truncated rather than rounded. Constructors and products let large values wrap through the low
 * byte, while Parse rejects them. The type converter is looked up by type and must agree with
 * Parse and ToString, and HSV is checked in both directions. Many expected numbers look one too
 * small or oddly small; they are the rule being kept.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Errors.h"
#include "engine/core/JexTypeConverter.h"
#include "engine/graphics/JexColor.h"
#include "engine/graphics/JexColorConverter.h"

using Jexora::JexColor;

namespace {

void ExpectColor(JexColor actual, int r, int g, int b, int a) {
    EXPECT_EQ(actual.R, r);
    EXPECT_EQ(actual.G, g);
    EXPECT_EQ(actual.B, b);
    EXPECT_EQ(actual.A, a);
}

}  // namespace

TEST(JexColorTest, ConstructorsWrapThroughTheLowByte) {
    ExpectColor(JexColor(), 0, 0, 0, 0);
    ExpectColor(JexColor(1, 2, 3), 1, 2, 3, 255);
    // 256 keeps low byte 0, -1 and 511 keep 255, and 300 - 256 = 44.
    ExpectColor(JexColor(256, -1, 511, 300), 0, 255, 255, 44);
    ExpectColor(JexColor(1.0f, 0.5f, 0.0f), 255, 127, 0, 255);
    ExpectColor(JexColor(2.0f, 0.5f, 0.0f, 0.5f), 254, 127, 0, 127);
    ExpectColor(JexColor(JexMath::Vector3(0.2f, 0.4f, 1.0f)), 51, 102, 255, 255);
    float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN becomes 0. Values beyond the integer range saturate before the low byte is taken: the
    // largest int ends in 255, the smallest in 0.
    ExpectColor(JexColor(nan, 1e30f, -1e30f), 0, 255, 0, 255);
}

TEST(JexColorTest, NamedColoursHaveTheirWords) {
    EXPECT_EQ(JexColor::White.PackedValue(), 0xFFFFFFFFu);
    EXPECT_EQ(JexColor::Black.PackedValue(), 0xFF000000u);
    // Red sits in the lowest byte and alpha in the highest, so the hex digits read alpha, blue,
    // green, red.
    EXPECT_EQ(JexColor::Red.PackedValue(), 0xFF0000FFu);
    EXPECT_EQ(JexColor::Green.PackedValue(), 0xFF00FF00u);
    EXPECT_EQ(JexColor::Blue.PackedValue(), 0xFFFF0000u);
    EXPECT_EQ(JexColor::Yellow.PackedValue(), 0xFF00FFFFu);
    EXPECT_EQ(JexColor::Orange.PackedValue(), 0xFF00A5FFu);
    EXPECT_EQ(JexColor::Transparent.PackedValue(), 0u);
    EXPECT_EQ(JexColor::FromNativeColor(JexColor::Orange.ToNativeColor()), JexColor::Orange);
    EXPECT_NE(std::hash<JexColor>()(JexColor::Red), std::hash<JexColor>()(JexColor::Blue));
}

TEST(JexColorTest, ProductsTruncate) {
    // 255 * 255 = 65025, and 65025 / 256 is cut to 254, so multiplying by white darkens slightly.
    ExpectColor(JexColor::White * JexColor::White, 254, 254, 254, 254);
    ExpectColor(JexColor(255, 100, 3, 200) * 0.5f, 127, 50, 1, 200);
    // Scaling by a number leaves alpha alone and does not clamp: 200 * 2 = 400 wraps to 144.
    ExpectColor(JexColor(200, 100, 0, 10) * 2.0f, 144, 200, 0, 10);
    ExpectColor(JexColor::White.MultiplyAlpha(0.5f), 255, 255, 255, 127);
    // Colour channels are scaled by the alpha: 200 * 128 / 255 = 100.4, cut to 100; alpha itself
    // stays.
    ExpectColor(JexColor::FromNonPremultiplied(JexColor(200, 100, 50, 128)), 100, 50, 25, 128);
}

TEST(JexColorTest, LerpAndBlend) {
    ExpectColor(JexColor::Lerp(JexColor::Black, JexColor::White, 0.5f), 127, 127, 127, 255);
    // The amount is not limited to 0..1: at 2.0 red reaches 400 and wraps to 144.
    ExpectColor(JexColor::Lerp(JexColor::Black, JexColor(200, 0, 0, 255), 2.0f), 144, 0, 0, 255);
    ExpectColor(JexColor::Black.LerpTo(JexColor::White, 0.25f), 63, 63, 63, 255);
    JexColor destination(10, 20, 30, 40);
    // At alpha 0 the destination comes back whole, its own alpha of 40 included; at 255 the source
    // replaces it.
    ExpectColor(JexColor::Blend(JexColor(200, 200, 200, 0), destination), 10, 20, 30, 40);
    ExpectColor(JexColor::Blend(JexColor(200, 100, 50, 255), destination), 200, 100, 50, 255);
    ExpectColor(JexColor::Blend(JexColor(255, 255, 255, 255), JexColor::White), 255, 255, 255, 255);
}

TEST(JexColorTest, HexAndText) {
    ExpectColor(JexColor::FromHex("#FF8000"), 255, 128, 0, 255);
    // Leading '#' signs are all dropped and case does not matter. Another length than six digits
    // gives Transparent, whereas a bad digit throws.
    ExpectColor(JexColor::FromHex("##ff8000"), 255, 128, 0, 255);
    EXPECT_EQ(JexColor::FromHex("FFF"), JexColor::Transparent);
    EXPECT_EQ(JexColor::FromHex("FF8000FF"), JexColor::Transparent);
    EXPECT_THROW(JexColor::FromHex("GG0000"), Jexora::FormatError);

    EXPECT_EQ(JexColor::Parse("255, 0, 0, 255"), JexColor::Red);
    EXPECT_EQ(JexColor::Red.ToString(), "255, 0, 0, 255");
    EXPECT_EQ(JexColor::Orange.ToString(), "255, 165, 0, 255");
    EXPECT_EQ(JexColor::Parse(JexColor::Orange.ToString()), JexColor::Orange);
    // Blanks around numbers and fields after the fourth are ignored.
    ExpectColor(JexColor::Parse(" 1 ,2,\t3 , 4 ,junk"), 1, 2, 3, 4);
    // Too few fields, an empty field, a non-number and values outside 0..255 all fail; nothing
    // wraps here as it does in the constructor.
    for (const char* bad : {"1, 2, 3", "1, 2, x, 4", "1, 2, 256, 4", "1, 2, -3, 4", "", "1,,2,3"})
        EXPECT_THROW(JexColor::Parse(bad), Jexora::FormatError) << bad;
}

TEST(JexColorTest, TheConverterReadsAndWritesTheTextForm) {
    const Jexora::JexTypeConverter* converter = Jexora::JexTypeConverter::For(typeid(JexColor));
    // This must stop the test on failure, because every later line goes through the pointer.
    ASSERT_NE(dynamic_cast<const Jexora::JexColorConverter*>(converter), nullptr) << "attached to JexColor";
    const std::any context;
    const std::locale& culture = std::locale::classic();

    for (const std::type_index text : {std::type_index(typeid(std::string)), std::type_index(typeid(std::string_view)),
                                       std::type_index(typeid(const char*))})
        EXPECT_TRUE(converter->CanConvertFrom(context, text)) << text.name();
    EXPECT_FALSE(converter->CanConvertFrom(context, typeid(int)));
    EXPECT_FALSE(converter->CanConvertFrom(context, typeid(JexColor)));

    // A std::any keeps the exact type it was given, so each text type is a case of its own. The
    // last also carries a surplus fifth field.
    for (const std::any& text :
         {std::any(std::string("255, 165, 0, 255")), std::any(std::string_view(" 255,165, 0,255")),
          std::any(static_cast<const char*>("255, 165, 0, 255, 9"))})
        EXPECT_EQ(std::any_cast<JexColor>(converter->ConvertFrom(context, culture, text)), JexColor::Orange);
    const std::any written = converter->ConvertTo(context, culture, JexColor::Orange, typeid(std::string));
    EXPECT_EQ(std::any_cast<std::string>(written), "255, 165, 0, 255");
    EXPECT_EQ(std::any_cast<JexColor>(converter->ConvertFrom(context, culture, written)), JexColor::Orange);
    // To its own type a value passes through the base converter unchanged.
    EXPECT_EQ(std::any_cast<JexColor>(converter->ConvertTo(context, culture, JexColor::Red, typeid(JexColor))),
              JexColor::Red);

    // Text of another form fails as Parse fails; other kinds of value the base converter refuses.
    for (const char* bad : {"1, 2, 3", "1, 2, 256, 4", "red", ""})
        EXPECT_THROW(converter->ConvertFrom(context, culture, std::string(bad)), Jexora::FormatError) << bad;
    // A null text pointer counts as badly formed text, not as an unsupported kind of value.
    EXPECT_THROW(converter->ConvertFrom(context, culture, static_cast<const char*>(nullptr)), Jexora::FormatError);
    EXPECT_THROW(converter->ConvertFrom(context, culture, 42), Jexora::NotSupported);
    EXPECT_THROW(converter->ConvertFrom(context, culture, JexColor::Red), Jexora::NotSupported);
    EXPECT_THROW(converter->ConvertTo(context, culture, JexColor::Red, typeid(int)), Jexora::NotSupported);
    EXPECT_THROW(converter->ConvertTo(context, culture, 7, typeid(std::string)), Jexora::NotSupported);
    EXPECT_EQ(Jexora::JexTypeConverter::For(typeid(int)), nullptr);
}

TEST(JexColorTest, HsvConversions) {
    struct Case {
        double hue, saturation, value;
        JexColor expected;
    };
    // Hue is in degrees from 0 up to but not including 360. The values 360, -1 and NaN match no
    // sector and give black. Without saturation the hue is irrelevant: 0.5 * 255 = 127.5 is cut to
    // 127.
    const Case cases[] = {
        {0, 1, 1, JexColor::Red},
        {120, 1, 1, JexColor::Green},
        {240, 1, 1, JexColor::Blue},
        {360, 1, 1, JexColor::Black},
        {-1, 1, 1, JexColor::Black},
        {200, 0, 0.5, JexColor(127, 127, 127, 255)},
        {std::numeric_limits<double>::quiet_NaN(), 1, 1, JexColor::Black},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JexColor::FromHSV(c.hue, c.saturation, c.value), c.expected) << c.hue << " " << c.saturation;

    // Starting at -1 makes an output that is left unset fail the checks.
    float h = -1, s = -1, v = -1;
    JexColor(90, 90, 90).GetHSV(h, s, v);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 0);
    EXPECT_FLOAT_EQ(v, 90 / 255.0f);
    JexColor::Blue.GetHSV(h, s, v);
    // GetHSV reports hue as a fraction of the circle, 240 / 360, unlike the degrees FromHSV takes,
    // so HSVLerp has to convert.
    EXPECT_NEAR(h, 0.6667f, 1e-4f);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(v, 1);

    // Through HSV the ends stay themselves (with the 359.9 scaling), and the result is opaque.
    EXPECT_EQ(JexColor::HSVLerp(JexColor::Red, JexColor::Blue, 0), JexColor::Red);
    // Halfway between hue 0 and 1/3 is 1/6, and 1/6 * 359.9 is just under 60 degrees: red is still
    // full and green slightly short of it. The input alpha of 10 is dropped.
    JexColor middle = JexColor::HSVLerp(JexColor(255, 0, 0, 10), JexColor(0, 255, 0, 10), 0.5f);
    EXPECT_EQ(middle.A, 255);
    EXPECT_EQ(middle.R, 255);
    EXPECT_GT(middle.G, 250);
    EXPECT_EQ(middle.B, 0);
}

TEST(JexColorTest, VectorForms) {
    JexMath::Vector4 v = JexColor(255, 0, 51, 102).ToVector4();
    EXPECT_FLOAT_EQ(v.X, 1);
    EXPECT_FLOAT_EQ(v.Y, 0);
    EXPECT_FLOAT_EQ(v.Z, 0.2f);
    EXPECT_FLOAT_EQ(v.W, 0.4f);
    EXPECT_FLOAT_EQ(JexColor(0, 255, 0).ToVector3().Y, 1);
}
