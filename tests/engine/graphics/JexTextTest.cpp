/*
 * Checks how a text measures itself, formats numbers and draws, using a font of equal 5 x 7
 * glyphs. A text takes the game's default font when it is constructed, so the fixture installs one
 * before a test makes any. Changes to content or scale show in Width and Height at once, with no
 * separate measuring call.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/graphics/JexDummyImage.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexFontGlyph.h"
#include "engine/graphics/JexText.h"
#include "tests/engine/graphics/SceneTest.h"

using Jexora::JexColor;
using Jexora::JexText;

namespace {

class JexTextTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Glyphs 5 wide and 7 high, one pixel apart.
        std::vector<Jexora::JexFontGlyph> glyphs;
        for (char c : std::string(" abcdefghijklmnopqrstuvwxyz0123456789.-:{}|"))
            glyphs.push_back({static_cast<std::uint16_t>(c), 0, 0, 5, 7});
        font = std::make_shared<Jexora::JexFont>(std::make_shared<Jexora::JexDummyImage>(8, 8), glyphs);
        font->Spacing = 1;
        game->DefaultFont = font;
    }

    std::shared_ptr<Jexora::JexFont> font;
};

}  // namespace

TEST_F(JexTextTest, MeasuresAfterEveryChange) {
    JexText text("ab");
    EXPECT_EQ(text.Font(), font);
    // Every glyph adds its width and the spacing, the last one included: 2 * (5 + 1) = 12.
    EXPECT_EQ(text.Width, 12);
    EXPECT_EQ(text.Height, 7);
    text.SetScale(2);
    EXPECT_EQ(text.Width, 24);
    // Clear sets both sizes to 0, whereas SetText measures a line, which at scale 2 is 7 * 2 = 14
    // high.
    text.Clear();
    EXPECT_EQ(text.Width, 0);
    EXPECT_EQ(text.Height, 0);
    text.SetText("");
    EXPECT_EQ(text.Width, 0);
    EXPECT_EQ(text.Height, 14);
    text.Append('c');
    EXPECT_EQ(text.Width, 12);

    // Without a font, appended text is kept but not measured, so Width stays at the 12 of a single
    // c.
    text.SetFont(nullptr);
    text.Append("def");
    EXPECT_EQ(text.Width, 12);
    EXPECT_EQ(text.Text(), "cdef");
}

TEST_F(JexTextTest, AppendsNumbersAndFormats) {
    JexText text;
    text.Append(42);
    text.Append(' ');
    text.Append(7, 3);
    text.Append(' ');
    text.Append(3.14159f, 2);
    text.Append(' ');
    text.Append(-1.5f, 1);
    EXPECT_EQ(text.Text(), "42 007 3.14 -2.5");

    text.SetText("");
    // A width of 4 pads on the left, -3 pads on the right, D3 fills with zeros, and doubled braces
    // print one.
    text.AppendFormat("{0}:{1,4}|{1,-3}|{2:D3}|{3:F1}|{{x}}", "a", 12, 5, 2.25);
    EXPECT_EQ(text.Text(), "a:  12|12 |005|2.2|{x}");
    EXPECT_THROW(text.AppendFormat("{1}", 1), Jexora::FormatError);
    EXPECT_THROW(text.AppendFormat("{0", 1), Jexora::FormatError);

    JexText wide;
    // Taking the font away lets the test append characters for which it has no glyphs.
    wide.SetFont(nullptr);
    wide.Append(U'\u00e9');
    wide.Append(U'\U0001F600');
    // Length counts UTF-16 units: one for the first character and a surrogate pair for the second.
    // Text returns UTF-8, here 2 + 4 bytes.
    EXPECT_EQ(wide.Length(), 3u);
    EXPECT_EQ(wide.Text(), "\xc3\xa9\xf0\x9f\x98\x80");
}

TEST_F(JexTextTest, DrawsThroughTheScene) {
    auto text = std::make_shared<JexText>("ab");
    text->SetScene(scene);
    text->X = 4.9f;
    text->Y = 1.2f;
    text->Color = JexColor::Red;
    text->Depth = 0.1f;
    scene->SetCameraX(10.5f);
    text->Draw();
    text->DrawAbsolute = true;
    text->Draw();
    text->Visible = false;
    text->Draw();
    ASSERT_EQ(scene->Texts.size(), 2u);
    EXPECT_EQ(scene->Texts[0].Value, "ab");
    EXPECT_EQ(scene->Texts[0].X, 4);
    EXPECT_EQ(scene->Texts[0].Y, 1);
    EXPECT_EQ(scene->Texts[0].Color, JexColor::Red);
    // Position and camera are truncated separately: 4 + 10 = 14, where the truncated sum of 4.9
    // and 10.5 would be 15.
    EXPECT_EQ(scene->Texts[1].X, 14);
}
