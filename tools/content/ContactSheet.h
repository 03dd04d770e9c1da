#pragma once

#include <string>
#include <vector>

#include "tools/content/Artwork.h"
#include "tools/content/Bitmap.h"

namespace BrolloContent {

/// A picture to review art by: every cell of every picture of a topic, enlarged on a checker ground and
/// labelled in the game's own font, either with its name, size and sequences or with a number only (for
/// someone who is to say what each picture shows without being told).
class ContactSheet {
public:
    /// Screen pixels per art pixel of large pictures; small ones are shown twice as large.
    static constexpr int Zoom = 4;

    static Bitmap Render(const std::vector<const Artwork*>& arts, const Artwork* labelFont);
    /// The pictures in the order given, each labelled with its number, counting from `firstNumber`.
    static Bitmap RenderNumbered(const std::vector<const Artwork*>& arts, const Artwork* labelFont, int firstNumber);
    /// Draws text with a proportional font's picture and glyph table, enlarged `scale` times.
    static int DrawText(Bitmap& target, const Artwork& font, const std::string& text, int x, int y, int scale);

private:
    static Bitmap RenderLabelled(const std::vector<const Artwork*>& arts,
                                 const std::vector<std::vector<std::string>>& labels, const Artwork* labelFont);
};

}  // namespace BrolloContent
