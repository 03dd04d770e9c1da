#pragma once
#include <memory>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "platform/Graphics.h"

namespace Jexora {

class JexImage;

/// Makes images from code and reads and writes pixels of plain colour arrays, where pixel (x, y)
/// of an array of the given width is entry x + width * y.
class JexImageGen {
public:
    JexImageGen() = default;

    /// Throws ArgumentError outside the array.
    static void SetTexturePixel(std::vector<JexColor>& colors, int width, int x, int y, JexColor color);
    static void SetTexturePixel(std::vector<Platform::Rgba8>& colors, int width, int x, int y, JexColor color);
    static JexColor GetTexturePixel(const std::vector<JexColor>& colors, int width, int x, int y);
    static JexColor GetTexturePixel(const std::vector<Platform::Rgba8>& colors, int width, int x, int y);

    static std::shared_ptr<JexImage> CreateSinglePixelImage(JexColor color);
    static std::shared_ptr<JexImage> CreateRectangleImage(int width, int height, JexColor outlineColor,
                                                          JexColor fillColor);
    static std::shared_ptr<JexImage> CreateRectangleImage(int width, int height, JexColor outlineColor,
                                                          int outlineWidth, JexColor fillColor);
    /// gridWidth x gridHeight square cells of gridSize pixels; cell (i, j) is color2 when i + j is odd.
    static std::shared_ptr<JexImage> CreateGridImage(int gridSize, int gridWidth, int gridHeight, JexColor color1,
                                                     JexColor color2);
    /// Every decimationFactor-th pixel of the source in both directions; the factor must be at least 1.
    static std::shared_ptr<JexImage> GetPixelatedImage(const JexImage& sourceImage, int decimationFactor);
};

}  // namespace Jexora
