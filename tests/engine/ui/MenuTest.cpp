/*
 * Works the list menu and the menu of several rows by keyboard, touch, mouse and pad, and checks
 * the selection, the highlight, the sounds and the actions run. A fixture builds a list menu whose
 * entries log their number. Boxes that record their calls stand in for entries in the row menu.
 * Input goes through the harness, so each press takes the same path through the interface as in a
 * running game.
 */
#include <gtest/gtest.h>

#include "engine/ui/GameMenu.h"
#include "engine/ui/GameMenuItem.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/IUISelectable.h"
#include "engine/ui/MenuTextButton.h"
#include "engine/ui/MultiRowMenu.h"
#include "engine/ui/TextTouchButton.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;
using Platform::Key;

namespace {

// Each entry's action captures the fixture's address and its own number, so the fixture must stay
// where it was built while the menu is in use.
struct MenuFixture {
    explicit MenuFixture(int count) {
        for (int i = 0; i < count; ++i)
            Items.push_back(
                std::make_shared<GameMenuItem>("Entry " + std::to_string(i), [this, i] { Log.push_back(i); }));
        Menu = GameMenu::Create(Items, nullptr);
        h.Show(Menu);
        h.Step();
        // Clears last, so that sounds made while the menu was built and shown do not count.
        h.ClearSounds();
    }
    std::shared_ptr<MenuTextButton> Button(int i) {
        // An item only refers weakly to its button. The result is null once the button is gone, so
        // take it while the menu still holds the entry.
        return std::dynamic_pointer_cast<MenuTextButton>(Items[static_cast<std::size_t>(i)]->UIElement.lock());
    }
    // Reads the highlight from the text colour, so it checks what is shown and not just the stored
    // index.
    bool Highlighted(int i) { return Button(i)->TextButton()->TextColor() == Menu->TextHighlightColor; }

    UIHarness h;
    GameMenu::ItemList Items;
    std::shared_ptr<GameMenu> Menu;
    std::vector<int> Log;
};

// The least a row menu can hold: a fixed size so that it can be touched, and a record of the calls
// it gets.
class Box : public UIElement, public IUISelectable {
public:
    Box() {
        Width = 40;
        Height = 20;
    }
    void SetIsHighLighted(bool value) override { Lit = value; }
    void Select() override { ++Selected; }
    bool Lit = false;
    int Selected = 0;
};

}  // namespace

TEST(GameMenu, NavigationSkipsHiddenEntriesAndWraps) {
    MenuFixture f(5);
    f.Button(2)->SetVisible(false);
    f.Menu->SelectIndex(1, false);
    f.h.ClearSounds();
    f.h.Tap(Key::Down);
    // Down from 1 passes over the hidden entry 2 and lands on 3, with a single sound for the whole
    // move.
    EXPECT_EQ(f.Menu->SelectedIndex(), 3);
    EXPECT_EQ(f.h.Played("MenuMove"), 1);
    EXPECT_TRUE(f.Highlighted(3));
    EXPECT_FALSE(f.Highlighted(1));
    f.Menu->SelectIndex(4, false);
    f.h.Tap(Key::Down);
    EXPECT_EQ(f.Menu->SelectedIndex(), 0);
    f.h.Tap(Key::Up);
    EXPECT_EQ(f.Menu->SelectedIndex(), 4);
}

TEST(GameMenu, NavigationEndsWhenEveryEntryIsHidden) {
    MenuFixture f(3);
    for (int i = 0; i < 3; ++i) f.Button(i)->SetVisible(false);
    f.h.Tap(Key::Down);
    f.h.Tap(Key::Up);
    // With nothing to land on, the search has to stop by itself, keep the old index and stay
    // silent.
    EXPECT_EQ(f.Menu->SelectedIndex(), 0);
    EXPECT_EQ(f.h.Played("MenuMove"), 0);
}

TEST(GameMenu, DefaultSelectionHighlightsSilently) {
    UIHarness h;
    h.ClearSounds();
    GameMenu::ItemList items;
    for (int i = 0; i < 3; ++i) items.push_back(std::make_shared<GameMenuItem>("E", nullptr));
    auto menu = GameMenu::Create(items, nullptr, 2);
    EXPECT_EQ(menu->SelectedIndex(), 2);
    auto button = std::dynamic_pointer_cast<MenuTextButton>(items[2]->UIElement.lock());
    EXPECT_EQ(button->TextButton()->TextColor(), GameMenu::DefaultTextHighlightColor);
    EXPECT_EQ(h.Played("MenuMove"), 0);
}

TEST(GameMenu, SelectRunsActionsInOrderAndBackNeedsAnExitAction) {
    MenuFixture f(2);
    std::vector<std::string> order;
    f.Items[0]->SetSelectAction([&] { order.push_back("select"); });
    f.Items[0]->AfterExitAction = [&] { order.push_back("after"); };
    f.h.Tap(Key::Escape);  // no exit action: nothing
    f.h.Tap(Key::Enter);
    EXPECT_EQ(order, (std::vector<std::string>{"select", "after"}));
    EXPECT_EQ(f.h.Played("MenuSelect"), 1);

    order.clear();
    f.Menu->ExitAction = [&] { order.push_back("exit"); };
    f.Items[0]->ExitOnSelect = true;
    f.h.Tap(Key::Enter);
    // The menu's exit runs between the two actions of the entry, so the after action can count on
    // the exit having run.
    EXPECT_EQ(order, (std::vector<std::string>{"select", "exit", "after"}));
    order.clear();
    f.h.ClearSounds();
    f.h.Tap(Key::Escape);
    EXPECT_EQ(order, (std::vector<std::string>{"exit"}));
    EXPECT_EQ(f.h.Played("MenuBack"), 1);
}

TEST(GameMenu, TouchMouseAndPadPickEntriesOncePerPress) {
    MenuFixture f(4);
    int pad = f.h.platform.PlugPad("Test Pad");
    f.h.Step();
    f.h.Tap(f.Button(3)->ContentLayout().Center());
    EXPECT_EQ(f.Log, (std::vector<int>{3}));
    EXPECT_TRUE(f.Highlighted(0));  // touch leaves the keyboard selection alone
    EXPECT_EQ(f.Menu->SelectedIndex(), 0);
    f.h.Click(f.Button(2)->ContentLayout().Center());
    f.h.Tap(pad, Platform::Pad::A);
    // Extra frames give a press that is handled twice time to show up in the log.
    f.h.Step(3);
    // The pad picks the selected entry, which is still 0, so neither the touch nor the click on
    // other entries has moved the selection.
    EXPECT_EQ(f.Log, (std::vector<int>{3, 2, 0}));
}

// An action replaces the menu's entries while the press on one of them is still being handled, so
// that button has to outlast its own call.
TEST(GameMenu, AnEntryThatRebuildsItsMenuRunsClean) {
    MenuFixture f(2);
    int rebuilt = 0;
    auto rebuild = [&] {
        ++rebuilt;
        f.Menu->SetMenuItems({std::make_shared<GameMenuItem>("New", nullptr)}, 0);
    };
    f.Items[0]->SetSelectAction(rebuild);
    f.Items[1]->SetSelectAction(rebuild);
    std::weak_ptr<GameMenuButton> old = f.Items[1]->UIElement;
    f.h.Tap(f.Button(1)->ContentLayout().Center());
    // Lets go of the fixture's items and steps once more, so that nothing but a leftover owner
    // could keep the old button alive.
    f.Items.clear();
    f.h.Step();
    EXPECT_EQ(rebuilt, 1);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(f.Menu->Children().size(), 1u);
}

TEST(MultiRowMenu, MovesAcrossRowsWrapsAndSkipsEmptyRows) {
    UIHarness h;
    auto menu = std::make_shared<MultiRowMenu>();
    std::vector<std::vector<std::shared_ptr<Box>>> boxes;
    // One row is left empty on purpose; the other three hold 3 + 2 + 3 = 8 boxes.
    for (int count : {3, 2, 0, 3}) {
        menu->StartRow();
        boxes.emplace_back();
        for (int i = 0; i < count; ++i) {
            boxes.back().push_back(std::make_shared<Box>());
            menu->AddMenuItem(boxes.back().back());
        }
    }
    h.Show(menu);
    h.Step();
    auto at = [&](int row, int index) { return menu->SelectedRowNumber() == row && menu->SelectedRowIndex() == index; };
    h.Tap(Key::Right);
    h.Tap(Key::Right);
    h.Tap(Key::Right);
    // Three moves from the first box go to index 1, then 2, then over the row's end to the first
    // box of row 1.
    EXPECT_TRUE(at(1, 0));
    EXPECT_TRUE(boxes[1][0]->Lit);
    EXPECT_FALSE(boxes[0][2]->Lit);
    h.Tap(Key::Down);  // the empty row is passed over
    EXPECT_EQ(menu->SelectedRowNumber(), 3);
    menu->SetVisible(false);
    menu->SetVisible(true);
    h.Step();
    // Eight steps are one for each box, so the lap ends where it began. Row 3 at the end shows
    // that hiding and showing the menu kept the selection.
    for (int i = 0; i < 8; ++i) h.Tap(Key::Left);  // a whole lap comes back
    EXPECT_EQ(menu->SelectedRowNumber(), 3);

    h.Tap(boxes[0][1]->ContentLayout().Center());
    EXPECT_TRUE(at(0, 1));
    // A touch selects the box and runs it at once; Enter then runs the same box a second time.
    EXPECT_EQ(boxes[0][1]->Selected, 1);
    h.Tap(Key::Enter);
    EXPECT_EQ(boxes[0][1]->Selected, 2);

    for (auto& row : boxes)
        for (auto& box : row) box->SetVisible(false);
    h.Tap(Key::Right);  // all hidden: the search ends
    EXPECT_TRUE(at(0, 1));
    // An item needs a row to go into, so adding one before StartRow raises.
    EXPECT_THROW(std::make_shared<MultiRowMenu>()->AddMenuItem(std::make_shared<Box>()), InvalidOperation);
}
