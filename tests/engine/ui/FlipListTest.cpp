/*
 * Checks a list that scrolls sideways in a ring, moved by touch, by key and by direct calls.
 * Offset is where the view is and DesiredOffset is where it glides to over the following steps; a
 * flick sets the goal, while a drag moves both together. Five cards of 100 overflow the usual 250
 * width, and a width of 600 gives the case where nothing can scroll.
 */
#include <gtest/gtest.h>

#include "engine/ui/FlipList.h"
#include "engine/ui/IFlipListItem.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;

namespace {

struct Card : UIElement, IFlipListItem {
    bool IsSelected() const override { return selected; }
    void SetIsSelected(bool value) override { selected = value; }
    bool selected = false;
};

/// Five cards 100 wide in a 250-wide list at x 0.
std::shared_ptr<FlipList> FiveCards(UIHarness& h, float width = 250) {
    auto list = std::make_shared<FlipList>(100);
    list->Width = width;
    list->Height = 50;
    for (int i = 0; i < 5; ++i) list->Children().push_back(std::make_shared<Card>());
    h.Show(list);
    h.Step();
    return list;
}

}  // namespace

TEST(FlipListTest, CircularLayoutAndGlide) {
    UIHarness h;
    auto list = FiveCards(h);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list->Children()[i]->Layout().Offset.X, 100 * i);
    list->SwipeLeft();
    // One card back from 0 would be -100, so the offset first jumps a full lap of 5 * 100. The
    // view looks the same and can then glide down from 500 to 400.
    EXPECT_EQ(list->Offset(), 500);
    EXPECT_EQ(list->DesiredOffset(), 400);
    h.Step();
    EXPECT_FLOAT_EQ(list->Offset(), 460);
    EXPECT_FLOAT_EQ(list->Children()[4]->Layout().Offset.X, -60);
    // Card 0 wraps round to the right of card 4: 0 - 460 + 500 = 40.
    EXPECT_FLOAT_EQ(list->Children()[0]->Layout().Offset.X, 40);
    h.Step(20);
    EXPECT_EQ(list->Offset(), 400);
    EXPECT_TRUE(dynamic_cast<Card&>(*list->Children()[0]).selected);
}

TEST(FlipListTest, ReleaseSnapsToTheNearestChild) {
    UIHarness h;
    auto list = FiveCards(h);
    JexTouch release({10, 10}, EJexTouchState::Released, 1);
    // The tie at 150 goes to the lower offset.
    for (auto [offset, target] : {std::pair{149.0f, 100.0f}, std::pair{151.0f, 200.0f}, std::pair{150.0f, 100.0f}}) {
        list->SetOffset(offset);
        list->HandleTouch(release);
        EXPECT_EQ(list->DesiredOffset(), target) << offset;
    }
}

TEST(FlipListTest, KeysSelectAlsoWhenEverythingFits) {
    UIHarness h;
    auto list = FiveCards(h, 600);
    // A width of 600 holds all 500 of the cards, so a drag does nothing, but keys still move the
    // selection: Right to 1, Left to 0, Left again round to 4.
    EXPECT_FALSE(list->CanMove());
    JexGesture drag;
    drag.GestureType = EJexGestureType::Drag;
    drag.Delta = {-50, 0};
    list->HandleGesture(drag);
    EXPECT_EQ(list->Offset(), 0);
    h.Tap(Platform::Key::Right);
    EXPECT_EQ(list->SelectedIndex(), 1);
    h.Tap(Platform::Key::Left);
    h.Tap(Platform::Key::Left);
    EXPECT_EQ(list->SelectedIndex(), 4);
    EXPECT_THROW(list->SetSelectedIndex(7), ArgumentError);
}

TEST(FlipListTest, EmptyListIgnoresKeys) {
    UIHarness h;
    auto list = std::make_shared<FlipList>(100);
    h.Show(list);
    h.Step();
    h.Tap(Platform::Key::Right);
    h.Tap(Platform::Key::Left);
    EXPECT_EQ(list->SelectedIndex(), 0);
}

TEST(FlipListTest, FlicksFlipOneChildAndDragsFollow) {
    UIHarness h;
    auto list = FiveCards(h);
    JexGesture flick;
    flick.GestureType = EJexGestureType::Flick;
    // 300 is three cards wide, yet a flick moves a single card, and its small vertical part does
    // not matter.
    flick.Delta = {-300, 10};
    EXPECT_TRUE(list->HandleGesture(flick));
    EXPECT_EQ(list->DesiredOffset(), 100);
    EXPECT_EQ(list->SelectedIndex(), 1);
    JexGesture drag;
    drag.GestureType = EJexGestureType::Drag;
    drag.Delta = {30, 0};
    // Jumps to the flick's goal so that the drag starts from rest: 100 - 30 = 70.
    list->SetOffset(100);
    EXPECT_TRUE(list->HandleGesture(drag));
    EXPECT_EQ(list->Offset(), 70);
    EXPECT_EQ(list->DesiredOffset(), 70);
}
