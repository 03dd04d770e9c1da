#include <gtest/gtest.h>

#include "engine/graphics/JexImage.h"
#include "engine/ui/PaletteInterface.h"
#include "engine/ui/UIElementWrapper.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;

namespace {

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
    JexMath::Vector2 Cell(int column, int row) { return {column * 16.0f + 8, row * 16.0f + 8}; }
    UIHarness h;
    std::shared_ptr<PaletteInterface> palette = std::make_shared<PaletteInterface>(8, 16);
    std::vector<int> selected;
};

}  // namespace

TEST_F(PaletteFixture, ChunksOfWholeRows) {
    EXPECT_EQ(palette->MaxRows, 2);
    EXPECT_EQ(palette->ImageWidth(), 128);
    EXPECT_EQ(palette->ImageHeight(), 32);
    palette->SelectColorIndex(17);
    EXPECT_EQ(palette->CurrentChunk, 1);
    EXPECT_EQ(palette->Highlight()->HorizontalPadding, 16);
    EXPECT_EQ(palette->Highlight()->VerticalPadding, 0);
    EXPECT_EQ(palette->ImageHeight(), 32);
    palette->SetChunk(-1);
    EXPECT_EQ(palette->SelectedColorIndex, 16);
    palette->SetChunk(2);
    EXPECT_EQ(palette->SelectedColorIndex, 0);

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
    palette->IsSpecialCheck = [](int i) { return i == 1; };
    palette->UpdateColorImage();
    const JexImage& image = *palette->ColorImage();
    EXPECT_EQ(image.GetPixel(0, 0), JexColor::Black);
    EXPECT_EQ(image.GetPixel(1, 1), JexColor::Black);
    EXPECT_EQ(image.GetPixel(2, 2), (*Colors(20))[0]);
    EXPECT_EQ(image.GetPixel(15, 8), JexColor::Black);
    // The marker on colour 1: pixels 2 to 7 of its swatch, black where x and y are both even or odd.
    EXPECT_EQ(image.GetPixel(16 + 2, 2), JexColor::Black);
    EXPECT_EQ(image.GetPixel(16 + 3, 2), JexColor::White);
    EXPECT_EQ(image.GetPixel(16 + 7, 7), JexColor::Black);
    EXPECT_EQ(image.GetPixel(16 + 8, 2), (*Colors(20))[1]);
    EXPECT_EQ(image.GetPixel(20, 20).A, (*Colors(20))[9].A);
}

TEST_F(PaletteFixture, TouchesSelectAndPreservedIndexesClamp) {
    selected.clear();
    EXPECT_TRUE(palette->HandleTouch(JexTouch(Cell(3, 1), EJexTouchState::Pressed, 1)));
    EXPECT_EQ(selected, std::vector<int>{11});
    EXPECT_FALSE(palette->HandleTouch(JexTouch({200, 8}, EJexTouchState::Pressed, 1)));  // right of the columns
    palette->SelectColorIndex(15, false);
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

    EXPECT_EQ(palette->AcceptsDrop(palette, std::any(2), JexTouch()), palette);
    EXPECT_EQ(palette->AcceptsDrop(std::make_shared<UIElement>(), std::any(2), JexTouch()), nullptr);
    EXPECT_TRUE(palette->HandleDrop(palette, std::any(2), JexTouch(Cell(5, 0), EJexTouchState::Released, 1)));
    EXPECT_FALSE(palette->HandleDrop(palette, std::any(2), JexTouch({200, 8}, EJexTouchState::Released, 1)));
    EXPECT_FALSE(
        palette->HandleDrop(palette, std::any(2), JexTouch(Cell(7, 2), EJexTouchState::Released, 1)));  // cell 23 of 20
    EXPECT_EQ(drops, (std::vector<std::pair<int, int>>{{2, 5}}));
}
