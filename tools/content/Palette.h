#pragma once

#include <string>
#include <vector>

#include "tools/content/Bitmap.h"
#include "tools/content/SourceFile.h"

namespace BrolloContent {

/// The one shared palette: each colour has a one-character key for grids and a name for fills.
class Palette {
public:
    struct Colour {
        char Key = 0;
        std::string Name;
        Rgba Value;
        int Line = 0;
    };

    /// Lines "KEY NAME #rrggbb" or "#rrggbbaa"; '.' is reserved for transparent.
    static Palette Parse(const SourceFile& file);

    const Colour* FindKey(char key) const;
    const Colour* FindName(const std::string& name) const;
    /// The colour of a grid character; '.' is transparent.
    Rgba KeyColour(char key, const SourceFile& file, int line) const;
    Rgba NamedColour(const std::string& name, const SourceFile& file, int line) const;

    std::vector<Colour> Colours;
};

}  // namespace BrolloContent
