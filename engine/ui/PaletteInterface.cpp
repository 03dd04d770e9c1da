/*
 * Draws a list of colours as a grid of square cells into a single image and maps touches back to
 * colour indices by the same arithmetic. SetLayout derives the number of rows that fit, which
 * fixes the page size; until it has run with colours set, MaxRows is 0 and selecting only stores
 * the index. Selection decides the current page, and a change of page redraws the image. A
 * highlight frame is moved over the selected cell by changing its wrapper's padding. A press
 * remembers its colour index, which a later drag carries to HandleDrop.
 */
#include "engine/ui/PaletteInterface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/JexGame.h"
#include "engine/core/JexUtil.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexImage.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/Border.h"
#include "engine/ui/Dock.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

namespace {

// Division rounded up: 10 colours in 4 columns give (10 + 3) / 4 = 3 rows. A divisor of 0 or less
// gives 0.
int RoundUpDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

}  // namespace

PaletteInterface::PaletteInterface(int columns, int boxSize) : Columns(columns), boxSize(boxSize) {
    auto dock = std::make_shared<Dock>();
    colorImageElement = std::make_shared<ImageElement>();
    colorImageElement->Scale = 1;
    dock->Children().push_back(colorImageElement);
    highlightWrapper = std::make_shared<UIElementWrapper>();
    // Absolute alignment lets PlaceHighlight use the wrapper's padding as the position of the
    // frame.
    highlightWrapper->HorizontalAlignment = EHorizontalAlignment::Absolute;
    highlightWrapper->VerticalAlignment = EVerticalAlignment::Absolute;
    auto frame = std::make_shared<Border>(JexColor::White, JexUI::DefaultScale());
    frame->Width = static_cast<float>(boxSize);
    frame->Height = static_cast<float>(boxSize);
    frame->HorizontalAlignment = EHorizontalAlignment::Left;
    frame->VerticalAlignment = EVerticalAlignment::Top;
    highlightWrapper->SetChild(frame);
    dock->Children().push_back(highlightWrapper);
    children.push_back(dock);
    // No action can be set yet and MaxRows is 0, so this only stores index 0.
    SelectColorIndex(0, true);
}

const std::shared_ptr<JexImage>& PaletteInterface::ColorImage() const { return colorImageElement->Image(); }

// With preserveIndex the selection is kept without calling SelectColorAction; otherwise colour 0
// is selected and the action is called.
void PaletteInterface::SetColors(std::shared_ptr<const std::vector<JexColor>> newColors, bool preserveIndex) {
    int remembered = SelectedColorIndex;
    colors = std::move(newColors);
    // The image is redrawn here because SelectColorIndex redraws only when the page changes, and
    // new colours may leave the page at 0.
    if (MaxRows > 0) {
        SelectedColorIndex = 0;
        CurrentChunk = 0;
        UpdateColorImage();
    }
    // A kept index past the end of a shorter list falls back to its last colour.
    int index = preserveIndex ? std::clamp(remembered, 0, std::max(0, Count() - 1)) : 0;
    SelectColorIndex(index, !preserveIndex);
    JexGame::RequestLayout();
}

void PaletteInterface::PlaceHighlight() {
    const int k = ChunkSize();
    if (k <= 0) return;
    // The position within the page: with 4 columns, 3 rows and 16 pixel boxes, index 17 gives 17
    // mod 12 = 5, which is column 1, row 1, so both paddings are 16.
    int h = JexUtil::Mod(SelectedColorIndex, k);
    highlightWrapper->HorizontalPadding = static_cast<float>(boxSize * (h % Columns));
    highlightWrapper->VerticalPadding = static_cast<float>(boxSize * (h / Columns));
}

// The index is stored as given, without a range check. A negative one shows page 0.
void PaletteInterface::SelectColorIndex(int index, bool triggerAction) {
    SelectedColorIndex = index;
    if (MaxRows > 0) {
        int chunk = index >= 0 ? index / ChunkSize() : 0;
        if (chunk != CurrentChunk) {
            CurrentChunk = chunk;
            UpdateColorImage();
        }
        PlaceHighlight();
        JexGame::RequestLayout();
        UpdateContentLayout();
    }
    if (triggerAction && SelectColorAction) {
        // A copy is called, so the action may replace SelectColorAction while it runs.
        std::function<void(int)> action = SelectColorAction;
        action(index);
    }
}

void PaletteInterface::SetChunk(int chunk) {
    // Before the first layout there are no chunks to count.
    if (MaxRows <= 0) return;
    int n = RoundUpDiv(Count(), ChunkSize());
    if (n <= 1) return;
    // Selects the first colour of the page and reports it. With 30 colours and 12 to a page there
    // are 3 pages: page 2 selects index 24, and page 3 wraps round to index 0.
    SelectColorIndex(JexUtil::Mod(chunk, n) * ChunkSize(), true);
}

void PaletteInterface::SetLayout(const UILayout& given) {
    if (!colors) {
        VerticalStack::SetLayout(given);
        return;
    }
    // At least one row, even when the height is less than a box: a height of 100 with 16 pixel
    // boxes gives 6 rows.
    MaxRows = std::max(1, TruncateToInt(given.Height / static_cast<float>(boxSize)));
    // The redraw comes before the content is measured, so that the height found below belongs to
    // the new image.
    if (std::min(RoundUpDiv(Count(), Columns), MaxRows) != currentRowsPerChunk) UpdateColorImage();
    float width = 0, height = 0;
    VerticalStack::GetContentSize(width, height);
    UILayout fitted = given;
    fitted.Height = height;
    PlaceHighlight();
    VerticalStack::SetLayout(fitted);
}

void PaletteInterface::ClearColorData(JexImage& colorImage) {
    for (int y = 0; y < colorImage.Height; ++y)
        for (int x = 0; x < colorImage.Width; ++x) colorImage.SetPixel(x, y, JexColor::Transparent);
}

void PaletteInterface::UpdateColorImage() {
    // The frame and the marker are measured against the scale itself, not a whole number of it.
    const float s = JexUI::DefaultScale();
    // Pixels below s or from far on form the black frame of a cell: a 16 pixel box at scale 2 has
    // far = 14, so pixels 0, 1, 14 and 15 are black.
    const float far = static_cast<float>(boxSize) - s;
    imageWidth = Columns * boxSize;
    const int rows = std::min(RoundUpDiv(Count(), Columns), MaxRows);
    currentRowsPerChunk = rows;
    imageHeight = rows * boxSize;
    if (imageWidth <= 0 || imageHeight <= 0) {
        colorImageElement->SetImage(nullptr);
        return;
    }

    std::shared_ptr<JexImage> image;
    if (BaseImage) {
        image = std::make_shared<JexImage>(BaseImage);
        // The image becomes a window on the corner of BaseImage with the largest coordinates: a
        // base 256 wide and a grid 64 wide give an XOffset of 192. The base has to be at least as
        // large as the grid, or the offsets turn negative.
        image->XOffset = BaseImage->ActualWidth() - imageWidth;
        image->YOffset = BaseImage->ActualHeight() - imageHeight;
        image->Width = imageWidth;
        image->Height = imageHeight;
    } else {
        image = colorImageElement->Image();
        // An image of our own that is large enough is used again with a smaller Width and Height.
        // One that has a BaseImage is neither reused nor destroyed here.
        if (image && !image->BaseImage && image->ActualWidth() >= imageWidth && image->ActualHeight() >= imageHeight) {
            image->Width = imageWidth;
            image->Height = imageHeight;
        } else {
            if (image && !image->BaseImage) image->Destroy();
            image = std::make_shared<JexImage>(imageWidth, imageHeight, true);
        }
    }
    image->CacheData();
    // Wipes the previous drawing, which would otherwise show through where the last page has fewer
    // colours than cells.
    ClearColorData(*image);

    const std::function<bool(int)> isSpecial = IsSpecialCheck;
    const int k = ChunkSize();
    const int first = CurrentChunk * k;
    // The last page may be short: 30 colours at 12 to a page give page 2 the indices 24 to 29.
    const int last = std::min(Count(), first + k);
    for (int i = first; i < last; ++i) {
        const JexColor color = (*colors)[static_cast<std::size_t>(i)];
        const bool special = isSpecial && isSpecial(i);
        const int h = i - first;
        const int x0 = boxSize * (h % Columns);
        const int y0 = boxSize * (h / Columns);
        for (int k2 = 0; k2 < boxSize; ++k2) {
            for (int j = 0; j < boxSize; ++j) {
                JexColor pixel = color;
                const auto x = static_cast<float>(j);
                const auto y = static_cast<float>(k2);
                if (x < s || x >= far || y < s || y >= far)
                    pixel = JexColor::Black;
                else if (special && x < 4 * s && y < 4 * s)
                    pixel = (j % 2) == (k2 % 2) ? JexColor::Black : JexColor::White;
                image->SetPixel(x0 + j, y0 + k2, pixel);
            }
        }
    }
    // The pixels so far went into the CPU copy; this passes them on to the image.
    image->UpdateImageData();
    image->Width = imageWidth;
    image->Height = imageHeight;
    colorImageElement->SetImage(image);
}

int PaletteInterface::IndexAt(JexMath::Vector2 point) const {
    float dx = std::trunc(point.X - contentLayout.Offset.X);
    float dy = std::trunc(point.Y - contentLayout.Offset.Y);
    // Written as negated comparisons so that a NaN coordinate is rejected too.
    if (!(dx >= 0) || !(dy >= 0) || boxSize <= 0) return -1;
    int column = TruncateToInt(dx) / boxSize;
    int row = TruncateToInt(dy) / boxSize;
    if (column >= Columns) return -1;
    // With 4 columns, 3 rows and 16 pixel boxes, a point 20 across and 40 down is column 1, row 2:
    // index 9 on page 0 and 1 + 4 * (2 + 3) = 21 on page 1. The result may lie past the last
    // colour, so callers compare it with Count().
    return column + Columns * (row + CurrentChunk * MaxRows);
}

// Only the press selects, but later states of a touch over a colour are consumed as well.
bool PaletteInterface::HandleTouch(const JexTouch& touch) {
    int index = colors ? IndexAt(touch.Position) : -1;
    if (index < 0 || index >= Count()) return VerticalStack::HandleTouch(touch);
    if (touch.TouchState == EJexTouchState::Pressed) {
        touchColorIndex = index;
        if (JexGame::Instance) JexGame::Instance->PlaySound("MenuSelect");
        SelectColorIndex(index, true);
    }
    return true;
}

bool PaletteInterface::HandleGesture(const JexGesture& gesture) {
    int index = colors ? IndexAt(gesture.Position) : -1;
    if (index < 0 || index >= Count()) return false;
    std::shared_ptr<JexUI> ui = JexGame::Instance ? JexGame::Instance->UserInterface() : nullptr;
    const bool dragging = ui && ui->InDrag();
    switch (gesture.GestureType) {
        case EJexGestureType::Drag:
            if (!dragging && DragDropAction &&
                JexMath::Vector2::Distance(gesture.Position, gesture.StartPosition) > 10 * JexUI::DefaultScale())
                BeginDrag(gesture.TouchID, std::any(touchColorIndex), nullptr);
            break;
        case EJexGestureType::Hold:
            if (HoldAction && !dragging) {
                GestureAction action = HoldAction;
                action(gesture);
            }
            break;
        case EJexGestureType::DoubleTap:
            if (DoubleTapAction) {
                GestureAction action = DoubleTapAction;
                action(gesture);
            }
            break;
        default:
            break;
    }
    return true;
}

std::shared_ptr<UIElement> PaletteInterface::AcceptsDrop(const std::shared_ptr<UIElement>& dragElement,
                                                         const std::any& dropObject, const JexTouch& touch) {
    // Only drags that began in this palette are accepted.
    if (dragElement.get() == this) return shared_from_this();
    return nullptr;
}

bool PaletteInterface::HandleDrop(const std::shared_ptr<UIElement>& dragElement, const std::any& dropObject,
                                  const JexTouch& touch) {
    // The pointer form of any_cast gives null for another payload type instead of throwing.
    const int* from = std::any_cast<int>(&dropObject);
    int to = colors ? IndexAt(touch.Position) : -1;
    // A drop beside the grid or past the last colour names no colour: the drag is cancelled.
    if (from == nullptr || to < 0 || to >= Count() || !DragDropAction) return false;
    std::function<void(int, int)> action = DragDropAction;
    action(*from, to);
    return true;
}

}  // namespace Jexora
