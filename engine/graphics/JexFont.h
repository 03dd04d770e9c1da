#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/JexFontGlyph.h"

namespace Jexora {

class Jex2DGraphicsContext;
class JexImage;
struct JexColor;

/// A bitmap font: one image holds the glyphs, and each character is drawn as the cell its glyph
/// names. Glyphs come from scanning a magenta-framed image, from a ready table, or (in
/// JexFixedWidthFont) from the built-in 8 x 8 layout. Text is UTF-8; each code point is one glyph.
class JexFont {
public:
    using GlyphTable = std::unordered_map<int, JexFontGlyph>;

    /// An empty font: no image, no glyphs.
    JexFont();
    /// Scans the image for its glyphs; with freeData the pixel copy made for the scan is dropped.
    explicit JexFont(std::shared_ptr<JexImage> image, bool freeData = true);
    /// A font over a ready glyph table; the row height is the first glyph's height.
    JexFont(std::shared_ptr<JexImage> image, std::span<const JexFontGlyph> glyphTable);

    /// Extra advance after every glyph, in unscaled pixels (negative tightens).
    float Spacing = 0;
    /// Extra space after every line, unscaled.
    float LineSpacing = 0;
    /// Nominal text height offered to layout code.
    float TextHeight = 0;
    /// A fixed-width font falls back to its space for every missing character.
    bool IsFixedWidth = false;

    const std::shared_ptr<JexImage>& FontImage() const { return fontImage; }
    int RowHeight() const { return rowHeight; }
    const GlyphTable& Glyphs() const { return glyphs; }
    void SetGlyphs(GlyphTable table) { glyphs = std::move(table); }
    /// The vertical step of a line that holds no glyph, as a fraction of the row height.
    void SetEmptyLinePercent(float fraction);

    /// Reads the glyph cells of a magenta-framed font image.
    void LoadGlyphs();
    /// True when the font image's pixel is exactly opaque magenta (255, 0, 255, 255).
    bool IsEdge(int x, int y) const;
    /// The glyph for a character, with the fallbacks of missing characters; throws LookupError when
    /// even the fallback glyph is missing.
    const JexFontGlyph& GetGlyph(char32_t character) const;

    /// Measures at the user interface's default scale.
    void MeasureString(std::string_view text, float& width, float& height) const;
    void MeasureString(std::string_view text, float scale, float& width, float& height) const;
    void DrawString(std::string_view text, Jex2DGraphicsContext& context, float x, float y, float depth,
                    const JexColor& color, float scale) const;

    /// Narrows every glyph from first to last (inclusive) to its ink.
    void TightenGlyphs(char32_t first, char32_t last);
    void TightenGlyph(char32_t character);
    /// Fonts are not written back; kept so callers can ask for it.
    void SaveXml(std::string_view fileName) const {}

protected:
    void SetImageAndSize(std::shared_ptr<JexImage> image);
    void SetRowHeight(int height);

    int glyphCount = 95;
    std::shared_ptr<JexImage> fontImage;
    GlyphTable glyphs;
    int rowHeight = 0;
    int width = 0;
    int height = 0;
    float emptyRowHeight = 0;

private:
    const JexFontGlyph* FindGlyph(char32_t character) const;
};

}  // namespace Jexora
