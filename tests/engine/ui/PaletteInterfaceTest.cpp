/*
 * Drives a palette of 8 columns with 16-pixel swatches through its public calls, then checks the
 * chunk arithmetic, the pixels painted into its image and the indexes that touches and drops
 * resolve to. The fixture sets the UI scale to 2 and lays the 20 colours out from the origin, so
 * touch positions and image pixels share one coordinate system. The selection callback appends to
 * a list that the touch test clears before it presses.
 */
#include <gtest/gtest.h>

#include "engine/graphics/JexImage.h"
#include "engine/ui/PaletteInterface.h"
#include "engine/ui/UIElementWrapper.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;

namespace {

// Colour i is (10 i, 255 - 10 i, 128), so no two entries are equal and a wrong index shows up as a
// wrong pixel. The channels stay within 0 to 255 up to n = 26.
std::shared_ptr<std::vector<JexColor>> Colors(int n) {
    auto colors = std::make_shared<std::vector<JexColor>>();
    for (int i = 0; i < n; ++i) colors->push_back(JexColor(i * 10, 255 - i * 10, 128));
    return colors;
}

struct PaletteFixture : testing::Test {
    PaletteFixture() {
        JexUI::SetDefaultScale(2);
        palette->SelectColorAction = [this](int i) { selected.push_back(i); };
        palette->SetColors(Colors(20));
        palette->SetLayout(UILayout({0, 0}, 300, 40));
    }
    // The centre of a cell. Cell(3, 1) is (56, 24), which the palette must read as index 1 * 8 + 3
    // = 11. This holds only while the layout starts at (0, 0).
    JexMath::Vector2 Cell(int column, int row) { return {column * 16.0f + 8, row * 16.0f + 8}; }
    UIHarness h;
    std::shared_ptr<PaletteInterface> palette = std::make_shared<PaletteInterface>(8, 16);
    std::vector<int> selected;
};

}  // namespace

TEST_F(PaletteFixture, ChunksOfWholeRows) {
    // A height of 40 holds two whole 16-pixel rows, and the 8 pixels left over are not used.
    EXPECT_EQ(palette->MaxRows, 2);
    EXPECT_EQ(palette->ImageWidth(), 128);
    EXPECT_EQ(palette->ImageHeight(), 32);
    // A chunk is 8 * 2 = 16 colours, so index 17 is column 1, row 0 of chunk 1. That chunk has
    // just four colours, yet the image keeps its full two rows.
    palette->SelectColorIndex(17);
    EXPECT_EQ(palette->CurrentChunk, 1);
    EXPECT_EQ(palette->Highlight()->HorizontalPadding, 16);
    EXPECT_EQ(palette->Highlight()->VerticalPadding, 0);
    EXPECT_EQ(palette->ImageHeight(), 32);
    // Chunk numbers wrap: with two chunks, -1 means chunk 1, whose first colour is 16, and 2 means
    // chunk 0.
    palette->SetChunk(-1);
    EXPECT_EQ(palette->SelectedColorIndex, 16);
    palette->SetChunk(2);
    EXPECT_EQ(palette->SelectedColorIndex, 0);

    // Less than one row of height still gives one row, which keeps the chunk size above zero.
    palette->SetLayout(UILayout({0, 0}, 300, 5));
    EXPECT_EQ(palette->MaxRows, 1);

    auto single = std::make_shared<PaletteInterface>(8, 16);
    single->SetChunk(3);  // before the first layout: nothing, and no division by zero
    single->SetColors(Colors(4));
    single->SetLayout(UILayout({0, 0}, 300, 40));
    single->SetChunk(-1);
    EXPECT_EQ(single->SelectedColorIndex, 0);
}

TEST_F(PaletteFixture, SwatchesHaveFramesAndMarkers) {
    // The frame covers the pixels below S from the top-left and from boxSize - S on; the marker
    // the pixels inside the frame below 4 S. At S 1.5 that is 2 pixels top-left, 1 bottom-right,
    // and a marker from pixel 2 to 5.
    struct Case {
        float scale;
        int frame, farFrame, markerEnd;
    };
    const JexColor first = (*Colors(20))[0], second = (*Colors(20))[1];
    for (Case c : {Case{2, 2, 14, 8}, Case{1.5f, 2, 15, 6}}) {
        JexUI::SetDefaultScale(c.scale);
        palette->IsSpecialCheck = [](int i) { return i == 1; };
        // Repaints after both the scale and the predicate have changed, since the image read below
        // has to reflect them.
        palette->UpdateColorImage();
        const JexImage& image = *palette->ColorImage();
        for (int i = 0; i < 16; ++i) {
            const bool framed = i < c.frame || i >= c.farFrame;
            EXPECT_EQ(image.GetPixel(i, i), framed ? JexColor::Black : first) << c.scale << " at " << i;
            EXPECT_EQ(image.GetPixel(i, 8), framed ? JexColor::Black : first) << c.scale << " at " << i;
        }
        // The marker on colour 1: black where x and y are both even or both odd.
        for (int i = c.frame; i < 16 - c.frame; ++i) {
            const JexColor expected =
                i < c.markerEnd ? (i % 2 == c.frame % 2 ? JexColor::Black : JexColor::White) : second;
            EXPECT_EQ(image.GetPixel(16 + i, c.frame), expected) << c.scale << " at " << i;
        }
        // One step down the diagonal both coordinates are odd, which tells a checkerboard from
        // vertical stripes.
        EXPECT_EQ(image.GetPixel(16 + c.frame + 1, c.frame + 1), JexColor::Black) << c.scale;
    }
}

TEST_F(PaletteFixture, TouchesSelectAndPreservedIndexesClamp) {
    selected.clear();
    EXPECT_TRUE(palette->HandleTouch(JexTouch(Cell(3, 1), EJexTouchState::Pressed, 1)));
    EXPECT_EQ(selected, std::vector<int>{11});
    // The layout is 300 wide but the swatches end at 8 * 16 = 128.
    EXPECT_FALSE(palette->HandleTouch(JexTouch({200, 8}, EJexTouchState::Pressed, 1)));  // right of the columns
    palette->SelectColorIndex(15, false);
    // Index 15 no longer exists among five colours, so the preserved selection falls to the last
    // one, 4.
    palette->SetColors(Colors(5), true);
    EXPECT_EQ(palette->SelectedColorIndex, 4);
}

TEST_F(PaletteFixture, DragsBeginPastTheirThresholdAndDropsNeedAColour) {
    std::vector<std::pair<int, int>> drops;
    palette->DragDropAction = [&](int from, int to) { drops.emplace_back(from, to); };
    h.Show(palette);
    palette->HandleTouch(JexTouch(Cell(2, 0), EJexTouchState::Pressed, 1));
    JexGesture drag;
    drag.GestureType = EJexGestureType::Drag;
    drag.StartPosition = Cell(2, 0);
    drag.Position = {Cell(2, 0).X + 19, Cell(2, 0).Y};  // 10 x S is 20
    drag.TouchID = 1;
    palette->HandleGesture(drag);
    EXPECT_FALSE(h.UI().InDrag());
    drag.Position.X += 2;
    palette->HandleGesture(drag);
    EXPECT_TRUE(h.UI().InDrag());

    // The payload is the index of the dragged colour. The palette accepts it from itself and
    // refuses another source element.
    EXPECT_EQ(palette->AcceptsDrop(palette, std::any(2), JexTouch()), palette);
    EXPECT_EQ(palette->AcceptsDrop(std::make_shared<UIElement>(), std::any(2), JexTouch()), nullptr);
    EXPECT_TRUE(palette->HandleDrop(palette, std::any(2), JexTouch(Cell(5, 0), EJexTouchState::Released, 1)));
    EXPECT_FALSE(palette->HandleDrop(palette, std::any(2), JexTouch({200, 8}, EJexTouchState::Released, 1)));
    EXPECT_FALSE(
        palette->HandleDrop(palette, std::any(2), JexTouch(Cell(7, 2), EJexTouchState::Released, 1)));  // cell 23 of 20
    EXPECT_EQ(drops, (std::vector<std::pair<int, int>>{{2, 5}}));
}
