/*
 * Checks an options menu whose rows are tied by name to the properties of a settings object. A key
 * press or touch changes a row, the row writes the property, and its value text follows. The
 * fixture registers the names, binds one row for each kind of value and shows the menu, so each
 * test starts from the same settings. The tests read both the settings and the texts, to catch one
 * changing without the other.
 */
#include <gtest/gtest.h>

#include "engine/core/JexUtil.h"
#include "engine/ui/ActionOptionsMenuItem.h"
#include "engine/ui/BooleanOptionsMenuItem.h"
#include "engine/ui/EnumerationOptionsMenuItem.h"
#include "engine/ui/IntegerOptionsMenuItem.h"
#include "engine/ui/OptionsMenu.h"
#include "engine/ui/OptionsMenuValueText.h"
#include "engine/ui/PercentOptionsMenuItem.h"
#include "engine/ui/TextBlock.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;
using Platform::Key;

namespace {

/// Settings reached by name: fields and a getter and setter pair.
class Settings {
public:
    float Volume = 0.95f;
    int Lives = 10;
    int Difficulty = 2;
    bool Muted = true;
    bool Fullscreen() const { return fullscreen; }
    void SetFullscreen(bool value) { fullscreen = value; }

    // The names are the strings the rows look up, and have to be registered before a row is made,
    // since a row with an unknown name raises in its constructor. Each fixture registers them
    // again.
    static void Register() {
        JexUtil::RegisterProperty("Volume", &Settings::Volume);
        JexUtil::RegisterProperty("Lives", &Settings::Lives);
        JexUtil::RegisterProperty("Difficulty", &Settings::Difficulty);
        JexUtil::RegisterProperty("Muted", &Settings::Muted);
        // The field is private, so this one is reached through its getter and setter.
        JexUtil::RegisterProperty("Fullscreen", &Settings::Fullscreen, &Settings::SetFullscreen);
    }

private:
    bool fullscreen = false;
};

struct MenuFixture : testing::Test {
    MenuFixture() {
        JexUI::SetDefaultScale(1);
        Settings::Register();
        // The target refers to the fixture's own settings, which are declared before the rows and
        // so outlive the fixture's pointers to them.
        auto target = JexUtil::PropertyTarget::Of(settings);
        volume = std::make_shared<PercentOptionsMenuItem>("Volume", target, "Volume");
        lives = std::make_shared<IntegerOptionsMenuItem>("Lives", target, "Lives");
        difficulty = std::make_shared<EnumerationOptionsMenuItem>("Difficulty", target, "Difficulty",
                                                                  std::vector<std::string>{"Easy", "Normal", "Hard"});
        muted = std::make_shared<BooleanOptionsMenuItem>("Music", target, "Muted", "On", "Off", true);
        fullscreen = std::make_shared<BooleanOptionsMenuItem>("Full screen", target, "Fullscreen", "Yes", "No", false);
        quit = std::make_shared<ActionOptionsMenuItem>("Quit", [this] { ++quits; });
        // Only volume and lives count their changes; the other rows leave this counter alone.
        volume->ValueChangedAction = [this] { ++changes; };
        lives->ValueChangedAction = [this] { ++changes; };
        // The order here gives the indices used with Select: volume is 0 and quit is 5.
        menu = std::make_shared<OptionsMenu>(OptionsMenu::ItemList{volume, lives, difficulty, muted, fullscreen, quit});
        h.Show(menu);
        h.Step();
    }
    void Select(int index) { menu->SelectIndex(index, false); }

    UIHarness h;
    Settings settings;
    std::shared_ptr<PercentOptionsMenuItem> volume;
    std::shared_ptr<IntegerOptionsMenuItem> lives;
    std::shared_ptr<EnumerationOptionsMenuItem> difficulty;
    std::shared_ptr<BooleanOptionsMenuItem> muted, fullscreen;
    std::shared_ptr<ActionOptionsMenuItem> quit;
    std::shared_ptr<OptionsMenu> menu;
    int changes = 0;
    int quits = 0;
};

}  // namespace

TEST_F(MenuFixture, RowsWriteTheirPropertiesAndShowThem) {
    h.Tap(Key::Right);
    // A step up from 0.95 ends at the maximum, and the step down from there is 0.1, to 0.9.
    EXPECT_FLOAT_EQ(settings.Volume, 1.0f);
    EXPECT_EQ(volume->ValueText()->Text(), "100%");
    h.Tap(Key::Left);
    EXPECT_FLOAT_EQ(settings.Volume, 0.9f);
    EXPECT_EQ(volume->ValueText()->Text(), "90%");
    // Both values are exact in binary, so 12.5 and 37.5 are true halves. They go to the even
    // number: 12 and 38.
    for (auto [value, shown] : {std::pair{0.125f, "12%"}, std::pair{0.375f, "38%"}}) {
        settings.Volume = value;
        // The setting was written behind the row's back, so the rows are told to read their
        // properties again.
        menu->UpdateBindings();
        EXPECT_EQ(volume->ValueText()->Text(), shown);
    }

    Select(1);
    h.ClearSounds();
    const int before = changes;
    h.Tap(Key::Right);  // at the maximum already
    EXPECT_EQ(settings.Lives, 10);
    EXPECT_EQ(h.Played("MenuSelect"), 1);
    // The press still plays the sound and reports a change although the value stays at 10. The
    // earlier count is taken off because the volume row has added to it.
    EXPECT_EQ(changes, before + 1);

    Select(2);
    h.Tap(Key::Right);
    // The last of the three names wraps round to the first, and Left goes back from 0 to 2.
    EXPECT_EQ(settings.Difficulty, 0);
    EXPECT_EQ(difficulty->ValueText()->Text(), "Easy");
    h.Tap(Key::Left);
    EXPECT_EQ(settings.Difficulty, 2);

    Select(3);
    EXPECT_EQ(muted->ValueText()->Text(), "Off");  // inverted: true shows the second text
    h.Tap(Key::Enter);
    EXPECT_FALSE(settings.Muted);
    EXPECT_EQ(muted->ValueText()->Text(), "On");

    Select(4);
    h.Tap(Key::Left);
    // Left turns a yes or no row over just as Enter does, so a false value becomes true.
    EXPECT_TRUE(settings.Fullscreen());
    EXPECT_EQ(fullscreen->ValueText()->Text(), "Yes");

    Select(5);
    h.Tap(Key::Enter);
    EXPECT_EQ(quits, 1);
}

TEST_F(MenuFixture, ContinuousPercentFollowsTheStick) {
    volume->IsContinuous = true;
    settings.Volume = 0.5f;
    h.platform.KeyDown(Key::Right);  // the move axis fully right for half a second
    h.Step(30);
    h.platform.KeyUp(Key::Right);
    h.Step();
    // Half a second adds 0.1, a rate of 0.2 a second. It counts from the 0.5 written above, not
    // from the 0.95 the row first showed.
    EXPECT_NEAR(settings.Volume, 0.6f, 0.01f);
}

TEST_F(MenuFixture, SelectionHighlightsAndSounds) {
    h.ClearSounds();
    h.Tap(Key::Down);
    EXPECT_EQ(menu->SelectedIndex(), 1);
    EXPECT_EQ(h.Played("MenuMove"), 1);
    EXPECT_EQ(lives->NameTextBlock()->TextColor, OptionsMenuItem::ItemHighlightColor);
    // The row that lost the selection must get its plain colour back.
    EXPECT_EQ(volume->NameTextBlock()->TextColor, OptionsMenuItem::TextColor);

    h.Tap(difficulty->ContentLayout().Center());
    EXPECT_EQ(menu->SelectedIndex(), 2);
    EXPECT_EQ(h.Played("MenuMove"), 1);  // touching selects without the sound

    menu->SetMenuItems({quit});  // fewer rows than the old index
    // The old index 2 does not exist in a list of one, so the selection returns to the first row.
    EXPECT_EQ(menu->SelectedIndex(), 0);
    EXPECT_THROW(menu->SetMenuItems({}), ArgumentError);
}

TEST_F(MenuFixture, AValueCellActsOnlyForAPressLiftedOnIt) {
    Select(2);
    h.Step();
    const JexMath::Vector2 cell = difficulty->ValueText()->ContentLayout().Center();
    const JexMath::Vector2 away = cell + JexMath::Vector2{0, 300};
    // Presses on the cell but lifts 300 below it, which must leave the setting alone.
    h.Drag(cell, away);
    h.Step(2);
    EXPECT_EQ(settings.Difficulty, 2);
    h.Tap(cell);
    // The tap on the same point does change it, which shows that the drag began on the cell.
    // Either direction of change will do.
    EXPECT_NE(settings.Difficulty, 2);
}

TEST_F(MenuFixture, WrongPropertiesRaise) {
    auto target = JexUtil::PropertyTarget::Of(settings);
    // Lives is registered but is an int, which a percent row cannot use. Speed is not registered
    // at all, hence the different error.
    EXPECT_THROW(PercentOptionsMenuItem("x", target, "Lives"), InvalidOperation);
    EXPECT_THROW(PercentOptionsMenuItem("x", target, "Speed"), LookupError);
    settings.Difficulty = 7;
    // Three names cover the values 0 to 2, so 7 has no text to show and raises when the row reads
    // it.
    EXPECT_THROW(difficulty->UpdateBinding(), ArgumentError);
}
