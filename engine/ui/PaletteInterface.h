#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/ui/VerticalStack.h"

namespace Jexora {

class Border;
class ImageElement;
class UIElementWrapper;

/// A list of colours as a grid of square swatches drawn into one image. A touch picks a colour;
/// double taps, holds and drags are reported, and a swatch can be dragged onto another cell.
/// More colours than fit the height given are split into pages (chunks) of whole rows.
class PaletteInterface : public VerticalStack {
public:
    using GestureAction = std::function<void(const JexGesture& gesture)>;

    PaletteInterface(int columns, int boxSize);

    void SetColors(std::shared_ptr<const std::vector<JexColor>> colors) { SetColors(std::move(colors), false); }
    void SetColors(std::shared_ptr<const std::vector<JexColor>> colors, bool preserveIndex);
    void SelectColorIndex(int index) { SelectColorIndex(index, true); }
    void SelectColorIndex(int index, bool triggerAction);
    /// Taken modulo the number of chunks; nothing with one chunk or before the first layout.
    void SetChunk(int chunk);
    void UpdateColorImage();
    /// Every pixel of the image's own rectangle becomes transparent, in its CPU copy.
    static void ClearColorData(JexImage& colorImage);

    int ImageWidth() const { return imageWidth; }
    int ImageHeight() const { return imageHeight; }
    const std::shared_ptr<JexImage>& ColorImage() const;
    const std::shared_ptr<UIElementWrapper>& Highlight() const { return highlightWrapper; }

    void SetLayout(const UILayout& given) override;
    bool HandleGesture(const JexGesture& gesture) override;
    bool HandleTouch(const JexTouch& touch) override;
    std::shared_ptr<UIElement> AcceptsDrop(const std::shared_ptr<UIElement>& dragElement, const std::any& dropObject,
                                           const JexTouch& touch) override;
    bool HandleDrop(const std::shared_ptr<UIElement>& dragElement, const std::any& dropObject,
                    const JexTouch& touch) override;

    int SelectedColorIndex = 0;
    int CurrentChunk = 0;
    int Columns;
    int MaxRows = 0;
    GestureAction DoubleTapAction;
    GestureAction HoldAction;
    std::function<void(int index)> SelectColorAction;
    std::function<bool(int index)> IsSpecialCheck;
    std::function<void(int from, int to)> DragDropAction;
    std::shared_ptr<JexImage> BaseImage;

private:
    int Count() const { return colors ? static_cast<int>(colors->size()) : 0; }
    int ChunkSize() const { return Columns * MaxRows; }
    /// The colour index of the cell under the point; -1 outside the grid's columns or above it.
    int IndexAt(JexMath::Vector2 point) const;
    void PlaceHighlight();

    std::shared_ptr<const std::vector<JexColor>> colors;
    std::shared_ptr<ImageElement> colorImageElement;
    int boxSize;
    int imageWidth = 0;
    int imageHeight = 0;
    std::shared_ptr<UIElementWrapper> highlightWrapper;
    int touchColorIndex = 0;
    int currentRowsPerChunk = 0;
};

}  // namespace Jexora
