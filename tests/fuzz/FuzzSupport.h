#pragma once
// What the fuzz targets that read pictures share: small pictures made here, a graphics context that
// only counts, and the use of a font that every target which makes fonts puts them to.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexColor.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexImage.h"
#include "platform/Image.h"

namespace FuzzSupport {

/// Counts what is drawn; the glyph rectangles come straight from the input.
class CountingContext : public Jexora::Jex2DGraphicsContext {
public:
    using Jexora::Jex2DGraphicsContext::DrawImage;
    void DrawImage(const Jexora::JexImage&, float, float, float, JexMath::Rectangle, Jexora::JexColor, float,
                   JexMath::SpriteEffects) override {
        ++Draws;
    }
    int Draws = 0;
};

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> SolidPng(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height) * 4, 0xFF);
    return Platform::EncodePng(width, height, rgba, Platform::RowOrder::TopDown);
}

/// A scannable font picture, 65 x 37: cells 3 x 5 inside a magenta grid one pixel thick, 16 to a
/// row, ink in each cell's middle column.
inline std::vector<std::uint8_t> FramedFontPng() {
    constexpr int CellWidth = 3, CellHeight = 5, PerRow = 16;
    constexpr int Width = 1 + PerRow * (CellWidth + 1), Height = 1 + 6 * (CellHeight + 1);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(Width * Height * 4);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const bool grid = x % (CellWidth + 1) == 0 || y % (CellHeight + 1) == 0;
            const bool ink = !grid && x % (CellWidth + 1) == 2;
            const Jexora::JexColor color = grid  ? Jexora::JexColor(255, 0, 255, 255)
                                           : ink ? Jexora::JexColor(10, 20, 30, 255)
                                                 : Jexora::JexColor(0, 0, 0, 0);
            rgba.insert(rgba.end(), {color.R, color.G, color.B, color.A});
        }
    }
    return Platform::EncodePng(Width, Height, rgba, Platform::RowOrder::TopDown);
}

/// Measures and draws every printable character, a few beyond, damaged UTF-8 and line breaks. A
/// missing glyph or a font without a picture may only throw the engine's lookup and state errors.
inline void Exercise(const Jexora::JexFont& font, Jexora::Jex2DGraphicsContext& context) {
    std::vector<std::string> texts = {"\n", "A\n\nB", "\xE2\x88\x92\xE2\x80\x99\xE3\x80\x80", "\xFF\xC3",
                                      "\xF0\x9F\x98"};
    for (char c = 32; c < 127; ++c) texts.push_back(std::string(1, c));
    for (const std::string& text : texts) {
        try {
            float width = 0, height = 0;
            font.MeasureString(text, 2, width, height);
            font.DrawString(text, context, 0, 0, 0, Jexora::JexColor::White, 2);
        } catch (const Jexora::LookupError&) {
        } catch (const Jexora::InvalidOperation&) {
        }
    }
}

}  // namespace FuzzSupport
