#pragma once

#include <string>
#include <vector>

#include "tools/content/Artwork.h"
#include "tools/content/Palette.h"
#include "tools/content/SourceFile.h"

namespace BrolloContent {

/// The ".backdrop" sources: named tiles and room pictures built from fills, grids, stamps and repeats.
/// Tiles are shared by every backdrop, so all sources are read before any picture is made. The pictures
/// stay at one art pixel to the pixel (the game scales them as it draws them) and all go on one sheet,
/// so that the rooms the camera sees at once are drawn from one texture.
class BackdropSet {
public:
    static constexpr const char* SheetName = "Backdrops";

    void Read(const SourceFile& file, const Palette& palette, const std::string& topic);
    std::vector<Artwork> Render() const;

    struct Tile {
        std::string Name, File;
        int Line = 0;
        Bitmap Picture;
    };

private:
    struct Step {
        enum class Kind { Fill, Stamp, Repeat, Grid } What = Kind::Fill;
        std::string File, TileName;
        int Line = 0;
        int X = 0, Y = 0, W = 0, H = 0;
        bool Flip = false;
        Rgba Colour;
        Bitmap Picture;
    };
    struct Backdrop {
        Artwork Art;
        int Width = 0, Height = 0;
        std::vector<Step> Steps;
    };

    const Tile& FindTile(const Step& step) const;

    std::vector<Tile> tiles;
    std::vector<Backdrop> backdrops;
};

}  // namespace BrolloContent
