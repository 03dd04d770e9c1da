/*
 * Drives a list of ten rows, each 20 high, through a window 50 high and checks the scroll offset,
 * the visible rows and the callbacks. The fixture sets sizes and items first, then shows the list
 * and steps a frame, so each test starts from a list that has been laid out.
 */
#include <gtest/gtest.h>

#include "engine/ui/SwipeList.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;

namespace {

std::shared_ptr<SwipeList::ItemList> Rows(int n) {
    auto items = std::make_shared<SwipeList::ItemList>();
    for (int i = 0; i < n; ++i) items->emplace_back(std::string("Row ") + std::to_string(i));
    return items;
}

struct ListFixture : testing::Test {
    ListFixture() {
        list->ItemHeight = 20;
        list->Width = 300;
        list->Height = 50;
        list->SetItems(Rows(10));
        list->SelectAction = [this](int i) { selected.push_back(i); };
        list->HoldAction = [this](int i) { held.push_back(i); };
        h.Show(list);
        h.Step();
    }
    // A point inside row i, halfway down it, allowing for scrolling: at offset 0, row 1 lies 20 +
    // 10 = 30 below the content's top.
    JexMath::Vector2 RowPoint(int i) { return {20, list->ContentLayout().Offset.Y + 20 * i + 10 - list->Offset()}; }
    UIHarness h;
    std::shared_ptr<SwipeList> list = std::make_shared<SwipeList>();
    std::vector<int> selected, held;
};

}  // namespace

TEST_F(ListFixture, PagingSnapsToRows) {
    EXPECT_EQ(list->FirstVisibleItem(), 0);
    // A row that is partly shown counts: 50 holds rows 0 and 1 and half of row 2.
    EXPECT_EQ(list->LastVisibleItem(), 2);
    list->LastItem();
    // Paging aligns a row with the top, so this passes the drag limit of 150 and stops at row 8.
    EXPECT_EQ(list->Offset(), 160);
    list->FirstItem();
    list->NextItem();
    EXPECT_EQ(list->Offset(), 20);
    list->PreviousItem();
    EXPECT_EQ(list->Offset(), 0);
    list->NextPage();
    // A page is the whole rows that fit: 50 / 20 gives 2, hence 40.
    EXPECT_EQ(list->Offset(), 40);
    list->SetItems(Rows(3));
    EXPECT_EQ(list->Offset(), 0);
}

TEST_F(ListFixture, TapsAndHoldsReportRows) {
    h.Tap(RowPoint(2));
    EXPECT_EQ(selected, std::vector<int>{2});
    list->SetItems(Rows(1));
    h.Step();
    h.Tap(RowPoint(2));  // below the last row
    EXPECT_EQ(selected, std::vector<int>{2});
    JexGesture hold;
    hold.GestureType = EJexGestureType::Hold;
    hold.Position = RowPoint(0);
    EXPECT_TRUE(list->HandleGesture(hold));
    // Five above the top is row -0.25, which plain truncation would turn into row 0. The gesture
    // is still handled, but no row is reported.
    hold.Position.Y = list->ContentLayout().Offset.Y - 5;  // above row 0
    EXPECT_TRUE(list->HandleGesture(hold));
    EXPECT_EQ(held, std::vector<int>{0});
}

TEST_F(ListFixture, DragsScrollAndDrawingClamps) {
    JexGesture drag;
    drag.GestureType = EJexGestureType::Drag;
    drag.Delta = {0, -70};
    list->HandleGesture(drag);
    // Dragging up scrolls down by the same distance, without snapping to a row.
    EXPECT_EQ(list->Offset(), 70);
    drag.Delta = {0, -1000};
    list->HandleGesture(drag);
    h.Step();
    EXPECT_EQ(list->Offset(), 150);  // 10 rows of 20 less the 50 shown
    EXPECT_EQ(list->LastVisibleItem(), 9);
}
