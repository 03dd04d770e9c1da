// The widgets drawn by the desktop back end on real OpenGL ES: the colour picker, an options menu
// with a value editor, sliders, a palette, both lists and the file selector. With UI_RENDER_DIR
// set, every screen is also written there as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/JexUtil.h"
#include "engine/core/Truncate.h"
#include "engine/input/JoyTouchpad.h"
#include "engine/input/MouseCursor.h"
#include "engine/save/SimpleStorageManager.h"
#include "engine/ui/BooleanOptionsMenuItem.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dock.h"
#include "engine/ui/FileSelector.h"
#include "engine/ui/FlipList.h"
#include "engine/ui/HorizontalMultiSlider.h"
#include "engine/ui/HorizontalSlider.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/IFlipListItem.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/LeftRightValueEditor.h"
#include "engine/ui/OptionsMenu.h"
#include "engine/ui/PaletteInterface.h"
#include "engine/ui/PercentOptionsMenuItem.h"
#include "engine/ui/PopupGameState.h"
#include "engine/ui/SwipeList.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UIElementWrapper.h"
#include "engine/ui/UIGameState.h"
#include "engine/ui/VerticalPointer.h"
#include "engine/ui/VerticalStack.h"
#include "tests/engine/save/SaveTestFolder.h"
#include "tests/engine/ui/InterfaceRenderTest.h"

using namespace Jexora;

namespace {

using JexoraTest::Pixel;
using WidgetRender = JexoraTest::InterfaceRenderTest;

}  // namespace

namespace {

// A text card that a flip list can select. Selection shows as yellow text, which makes it visible
// to a test that counts pixels.
struct Card : TextBlock, IFlipListItem {
    explicit Card(const std::string& text) : TextBlock(text) {}
    bool IsSelected() const override { return selected; }
    void SetIsSelected(bool value) override {
        selected = value;
        TextColor = value ? JexColor::Yellow : JexColor::White;
    }
    bool selected = false;
};

// Plain settings for the menu to edit through properties registered by name.
struct Sound {
    float Volume = 0.7f;
    bool Music = true;
};

// Compares each colour channel with a tolerance and ignores alpha. Against 255, a value of 244
// passes and 243 does not.
bool Near(Pixel p, JexColor c) {
    return std::abs(p.R - c.R) < 12 && std::abs(p.G - c.G) < 12 && std::abs(p.B - c.B) < 12;
}

}  // namespace

TEST_F(WidgetRender, ColorPicker) {
    auto state = std::make_shared<PopupGameState>(Game().GetImage("PopupOutlineNinePatch"));
    // Gives the popup state an element of its own, over which the picker is then shown.
    state->SetElement(std::make_shared<UIElement>());
    Game().AddGameState("Picker", state);
    Game().SetGameState("Picker");
    auto picker = std::make_shared<ColorPicker>(256);
    picker->SetColor(JexColor(255, 128, 0));
    state->ShowPopup(picker);
    // Frames must run before the capture, since layout and drawing happen in them.
    Step(3);
    Capture("color-picker");
    // The swatch shows the colour; the square holds white, pure hue and black corners.
    EXPECT_GT(Count(0, 0, 1280, 720, [](Pixel p) { return Near(p, JexColor(255, 128, 0)); }), 20 * 20);
    // The swatch cannot satisfy this count, as its green is 128, so the red must come from another
    // part of the picker.
    EXPECT_GT(Count(0, 0, 1280, 720, [](Pixel p) { return p.R > 240 && p.G < 20 && p.B < 20; }), 20);
    // Yellow likewise needs green above 200, which rules out the swatch.
    EXPECT_GT(Count(0, 0, 1280, 720, [](Pixel p) { return p.R > 200 && p.G > 200 && p.B < 60; }), 50);
}

TEST_F(WidgetRender, MenuEditorSlidersPaletteAndLists) {
    // Static, so that the object still exists after the test body returns, when a game state may
    // still hold menu items bound to it.
    static Sound sound;
    // Registered before the menu is built, because the items refer to these properties by name.
    JexUtil::RegisterProperty("Volume", &Sound::Volume);
    JexUtil::RegisterProperty("Music", &Sound::Music);
    auto target = JexUtil::PropertyTarget::Of(sound);
    auto menu = std::make_shared<OptionsMenu>(
        OptionsMenu::ItemList{std::make_shared<PercentOptionsMenuItem>("Volume", target, "Volume"),
                              std::make_shared<BooleanOptionsMenuItem>("Music", target, "Music", "On", "Off", false)});
    menu->HorizontalAlignment = EHorizontalAlignment::Stretch;

    auto editor = std::make_shared<LeftRightValueEditor>("Speed");
    editor->SetValue(0.42f);
    editor->HorizontalAlignment = EHorizontalAlignment::Stretch;

    auto slider = std::make_shared<HorizontalSlider>();
    slider->HorizontalAlignment = EHorizontalAlignment::Stretch;
    slider->SetLevel(0.25f);
    auto multi = std::make_shared<HorizontalMultiSlider>(3);
    multi->HorizontalAlignment = EHorizontalAlignment::Stretch;
    // Gives the three handles distinct levels: 0.2, 0.5 and 0.8.
    for (int i = 0; i < 3; ++i) multi->SetLevel(i, 0.2f + 0.3f * static_cast<float>(i));

    auto palette = std::make_shared<PaletteInterface>(8, 24);
    auto colors = std::make_shared<std::vector<JexColor>>();
    // Sixteen hues in steps of 22.5 degrees run from 0 to 337.5, so red does not come round a
    // second time.
    for (int i = 0; i < 16; ++i) colors->push_back(JexColor::FromHSV(i * 22.5, 1.0, 1.0));
    palette->IsSpecialCheck = [](int i) { return i == 3; };
    palette->SetColors(colors);
    // Sixteen colours, eight to a row, make two rows of 24.
    palette->Height = 48;

    auto left = std::make_shared<VerticalStack>();
    left->ChildSpacing = 16;
    // The stretched children take their width from this column. With the row's padding of 40 it
    // spans x 40 to 600, and the pixel counts below rely on those bounds.
    left->Width = 560;
    for (const std::shared_ptr<UIElement>& e :
         std::initializer_list<std::shared_ptr<UIElement>>{menu, editor, slider, multi, palette})
        left->Children().push_back(e);

    auto list = std::make_shared<SwipeList>();
    auto items = std::make_shared<SwipeList::ItemList>();
    for (const char* name : {"Meadow", "Barn", "Attic", "Cellar", "Orchard", "Pond"})
        items->emplace_back(std::string(name));
    list->SetItems(items);
    list->Width = 400;
    list->Height = 300;
    auto flip = std::make_shared<FlipList>(200);
    flip->Width = 500;
    flip->Height = 80;
    // The list's children must be selectable, hence cards and not plain text blocks.
    for (const char* name : {"One", "Two", "Three", "Four"}) flip->Children().push_back(std::make_shared<Card>(name));
    auto pointer = std::make_shared<VerticalPointer>();
    pointer->Height = 200;
    pointer->SetLevel(0.5f);
    auto right = std::make_shared<VerticalStack>();
    right->ChildSpacing = 16;
    right->Children().push_back(list);
    right->Children().push_back(flip);
    right->Children().push_back(pointer);

    auto padImage = std::make_shared<ImageElement>("ColorPickerCursor");
    padImage->Scale = 4;
    padImage->HorizontalAlignment = EHorizontalAlignment::Right;
    padImage->VerticalAlignment = EVerticalAlignment::Bottom;
    auto pad = std::make_shared<JoyTouchpad>();
    // The pad refers to the image but the image is also added to the root below, so both share one
    // element.
    pad->PadImage = padImage;

    auto row = std::make_shared<HorizontalStack>();
    row->ChildSpacing = 40;
    row->HorizontalPadding = 40;
    row->VerticalPadding = 40;
    row->Children().push_back(left);
    row->Children().push_back(right);
    auto root = std::make_shared<Dock>();
    // The row fills the dock, and the image and pad are added after it as layers of the same
    // screen.
    root->Children().push_back(row);
    root->Children().push_back(padImage);
    root->Children().push_back(pad);
    Game().AddGameState("Widgets", std::make_shared<UIGameState>(root));
    Game().SetGameState("Widgets");
    Game().MouseCursor = std::make_shared<MouseCursor>("ColorPickerCursor", JexColor::White, 1);
    Step(3);
    Capture("widgets");
    EXPECT_GT(Count(0, 0, 1280, 720, [](Pixel p) { return p.R > 200 && p.G > 200 && p.B < 60; }), 50);    // highlights
    // Colour 11, at hue 247.5, is about (32, 0, 255) and passes. Colour 10, at 225, has green near
    // 64 and colour 12, at 270, has red near 128, so neither counts.
    EXPECT_GT(Count(40, 300, 600, 720, [](Pixel p) { return p.B > 200 && p.R < 60 && p.G < 60; }), 100);  // blue swatch
    // Starts at x = 600, to the right of the left column, so white text in the menu cannot make up
    // for a missing list.
    EXPECT_GT(Count(600, 0, 1280, 720, White), 200);  // list rows and cards
    const UILayout grid = palette->ContentLayout();   // the selection frame: 4 x 24 white pixels
    // The layout is in floats and is cut to whole pixels for counting. A full frame gives 4 * 24 =
    // 96 white pixels, so 90 leaves room for a few lost at the edges.
    EXPECT_GE(Count(TruncateToInt(grid.Offset.X), TruncateToInt(grid.Offset.Y), TruncateToInt(grid.Right()),
                    TruncateToInt(grid.Bottom()), White),
              90);
}

TEST_F(WidgetRender, FileSelector) {
    // Declared first, so it is destroyed after the selector and the other locals of this test.
    SaveTestFolder folder;
    // Creates Levels along with Forest, before the two files are written into it.
    std::filesystem::create_directories(folder.Path / "Levels" / "Forest");
    folder.Write("Levels/meadow.lvl", "m");
    folder.Write("Levels/barn.lvl", "b");
    // Set before the selector gets its root path, since "Levels" is relative to this storage
    // folder.
    Game().StorageManager = std::make_shared<SimpleStorageManager>(folder.Path.string());
    // An empty state to lie beneath the selector, which is pushed on top and does not replace it.
    Game().AddGameState("Home", std::make_shared<UIGameState>(std::make_shared<UIElement>()));
    Game().SetGameState("Home");
    auto selector = std::make_shared<FileSelector>("Choose a level", true);
    selector->SetIsSaveMode(true);
    selector->SetRootPath("Levels");
    Game().AddGameState("Files", selector);
    Game().PushGameState("Files");
    Step(3);
    Capture("file-selector");
    // Folders are listed along with files: Forest, meadow and barn make three.
    EXPECT_EQ(selector->Files().size(), 3u);
    // An exact match, so blended pixels do not count. The grey must cover over 100000 of the 1280
    // * 720 = 921600 pixels, which takes a large panel and not just a border.
    EXPECT_GT(Count(0, 0, 1280, 720, [](Pixel p) { return p.R == 100 && p.G == 100 && p.B == 100; }), 100000);
    // White pixels stand for the text, so a panel drawn without its title and entries would fail
    // here.
    EXPECT_GT(Count(0, 0, 1280, 720, White), 300);
}
