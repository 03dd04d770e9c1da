/*
 * Packs the pictures of one family onto as few rows as a simple greedy pass finds, then paints
 * them. Pack works in two stages: it first gives every picture a spot and records how far each
 * sheet is filled, then creates the sheets at just that size and draws. Pictures are placed by
 * size but drawn in source order, with spots indexed by source position to link the two stages.
 */
#include "tools/content/SheetPacker.h"

#include <algorithm>
#include <stdexcept>

namespace BrolloContent {

namespace {

/// Repeats the edge pixels of the picture at (x, y) one pixel out into the gap around it, so that a
/// sample that lands a hair outside the picture, as one on its very edge may when it is drawn scaled
/// or at a fractional position, still takes its own colour and never its neighbour's or the gap's.
void ExtrudeEdges(Bitmap& sheet, int x, int y, int width, int height) {
    // The loop covers the picture and a frame one pixel wide. Clamping finds the nearest picture
    // pixel, so a corner of the frame copies the corner of the picture. Frame pixels beyond the
    // sheet are dropped. With a Gap of 2, neighbours each fill their own pixel: a picture 10 wide
    // at 0 writes column 10, and the next, at 12, writes column 11.
    for (int py = y - 1; py <= y + height; ++py) {
        for (int px = x - 1; px <= x + width; ++px) {
            bool inside = px >= x && px < x + width && py >= y && py < y + height;
            if (inside || px < 0 || py < 0 || px >= sheet.Width || py >= sheet.Height) continue;
            sheet.Set(px, py, sheet.At(std::clamp(px, x, x + width - 1), std::clamp(py, y, y + height - 1)));
        }
    }
}

}  // namespace

std::vector<SheetPacker::Sheet> SheetPacker::Pack(const std::string& family, const std::vector<const Artwork*>& arts) {
    struct Item {
        size_t Order;
        const Artwork* Art;
        Bitmap Picture;
    };
    std::vector<Item> items;
    for (size_t i = 0; i < arts.size(); ++i) {
        Bitmap picture = arts[i]->Compose().Enlarged(arts[i]->Scale);
        // The placement below counts on this limit: a picture that passes it fits at the corner of
        // a new sheet.
        if (picture.Width > MaxSize || picture.Height > MaxSize)
            throw std::runtime_error(arts[i]->File + ":" + std::to_string(arts[i]->Line) + ": " + arts[i]->Name +
                                     " is larger than a sheet when enlarged");
        items.push_back({i, arts[i], std::move(picture)});
    }
    std::vector<size_t> order(items.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices and leaves items in source order. Similar heights share a row and waste less
    // space, and the stable sort keeps pictures of equal size in source order, so the same input
    // gives the same sheets.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (items[a].Picture.Height != items[b].Picture.Height)
            return items[a].Picture.Height > items[b].Picture.Height;
        return items[a].Picture.Width > items[b].Picture.Width;
    });

    struct Spot {
        size_t Sheet;
        int X, Y;
    };
    std::vector<Spot> spots(items.size());
    size_t sheetIndex = 0;
    int x = 0, y = 0, rowHeight = 0;
    // One sheet exists from the start, so an empty list still yields a single sheet, 1 x 1 in
    // size.
    std::vector<std::pair<int, int>> extents(1, {0, 0});
    for (size_t i : order) {
        const Bitmap& p = items[i].Picture;
        // Three pictures 1000 wide go to x = 0 and x = 1002, and then, as 2004 + 1000 exceeds
        // 2048, to x = 0 of the next row.
        if (x > 0 && x + p.Width > MaxSize) {
            x = 0;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        // Tested after the row break, since that is what moves y down. Earlier sheets are not
        // revisited, even if a smaller picture would still fit there.
        if (y + p.Height > MaxSize) {
            ++sheetIndex;
            extents.push_back({0, 0});
            x = y = rowHeight = 0;
        }
        spots[i] = {sheetIndex, x, y};
        // The extents leave out the trailing gap, so a sheet ends flush with its outermost
        // pictures.
        extents[sheetIndex].first = std::max(extents[sheetIndex].first, x + p.Width);
        extents[sheetIndex].second = std::max(extents[sheetIndex].second, y + p.Height);
        x += p.Width + Gap;
        rowHeight = std::max(rowHeight, p.Height);
    }
    std::vector<Sheet> sheets(extents.size());
    for (size_t s = 0; s < sheets.size(); ++s) {
        sheets[s].Family = family;
        sheets[s].Name = s == 0 ? family : family + std::to_string(s + 1);
        sheets[s].Picture = Bitmap(std::max(1, extents[s].first), std::max(1, extents[s].second));
    }
    for (size_t i = 0; i < items.size(); ++i) {
        Sheet& sheet = sheets[spots[i].Sheet];
        sheet.Picture.Draw(items[i].Picture, spots[i].X, spots[i].Y, false);
        ExtrudeEdges(sheet.Picture, spots[i].X, spots[i].Y, items[i].Picture.Width, items[i].Picture.Height);
        sheet.Sprites.push_back(
            {items[i].Art, spots[i].X, spots[i].Y, items[i].Picture.Width, items[i].Picture.Height});
    }
    return sheets;
}

}  // namespace BrolloContent
