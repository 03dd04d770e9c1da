/*
 * Builds the benchmark sprite sheet in memory, so no image file has to be loaded. SheetPixels
 * computes the bytes, SheetImage turns them into an engine image with the rows reversed, and
 * CellImages cuts such an image into one image per cell.
 */
#include "benchmarks/SpriteSheet.h"

#include "engine/graphics/JexImage.h"

namespace Bench {

std::vector<std::uint8_t> SheetPixels() {
    const int side = Cell * SheetCells;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side * 4));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Cells count row by row: the pixel at x 10, y 12 lies in cell 1 * 8 + 1 = 9, whose
            // inner colour is (98, 228, 36). At the last cell, 63, the channels reach 206, 66 and
            // 252, so none of them wraps a byte.
            const int cell = (y / Cell) * SheetCells + x / Cell;
            const bool frame = x % Cell == 0 || y % Cell == 0 || x % Cell == Cell - 1 || y % Cell == Cell - 1;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * side + static_cast<std::size_t>(x)) * 4];
            p[0] = frame ? 30 : static_cast<std::uint8_t>(80 + cell * 2);
            p[1] = frame ? 30 : static_cast<std::uint8_t>(255 - cell * 3);
            p[2] = frame ? 30 : static_cast<std::uint8_t>(cell * 4);
            p[3] = 255;
        }
    return rgba;
}

std::shared_ptr<Jexora::JexImage> SheetImage() {
    const int side = Cell * SheetCells;
    const std::vector<std::uint8_t> topDown = SheetPixels();
    auto colors = std::make_shared<Jexora::JexImage::EngineColorData>();
    // The engine keeps rows from the bottom.
    for (int y = side - 1; y >= 0; --y)
        for (int x = 0; x < side; ++x) {
            const std::uint8_t* p = &topDown[(static_cast<std::size_t>(y) * side + static_cast<std::size_t>(x)) * 4];
            colors->push_back({p[0], p[1], p[2], p[3]});
        }
    return Jexora::JexImage::FromColorData(colors, side, side);
}

std::vector<std::shared_ptr<Jexora::JexImage>> CellImages(const std::shared_ptr<Jexora::JexImage>& sheet) {
    std::vector<std::shared_ptr<Jexora::JexImage>> cells;
    for (int cell = 0; cell < SheetCells * SheetCells; ++cell) {
        auto image = std::make_shared<Jexora::JexImage>(sheet);
        image->Width = image->Height = Cell;
        // Cell 9 gets offsets (8, 8): the remainder gives the column, the quotient the row.
        image->XOffset = (cell % SheetCells) * Cell;
        image->YOffset = (cell / SheetCells) * Cell;
        cells.push_back(image);
    }
    return cells;
}

}  // namespace Bench
