#pragma once

#include <string>
#include <vector>

#include "tools/content/Artwork.h"
#include "tools/content/Bitmap.h"

namespace BrolloContent {

/// Places enlarged sprites on sheets of at most 2048 x 2048, in rows, tallest first; a sheet that runs
/// out of room continues on "<Name>2", "<Name>3" and so on. Sprites lie `Gap` pixels apart, and each
/// one's edge pixels are repeated once into the gap around it.
class SheetPacker {
public:
    static constexpr int MaxSize = 2048;
    static constexpr int Gap = 2;

    struct Placement {
        const Artwork* Art = nullptr;
        int X = 0, Y = 0, Width = 0, Height = 0;
    };
    struct Sheet {
        std::string Name;
        std::string Family;  // the name without the number of a continuation sheet
        Bitmap Picture;
        std::vector<Placement> Sprites;  // in source order
        bool HasMask = false;
        bool RequireReadable = false;
    };

    /// `arts` are the sprites packed under one name, in source order.
    static std::vector<Sheet> Pack(const std::string& family, const std::vector<const Artwork*>& arts);
};

}  // namespace BrolloContent
