/*
 * Checks an arrow editor for a number from three sides: values set by code, arrows pressed by
 * touch, and text typed in. Each path ends in the same stored value, which is rounded and kept in
 * range, and the tests compare it with the text on screen. The arrow and keyboard tests show the
 * editor in a harness and step frames, since layout and input take effect there.
 */
#include <gtest/gtest.h>

#include "engine/ui/ImageTouchButton.h"
#include "engine/ui/LeftRightValueEditor.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextTouchButton.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;

namespace {

// The value is a button while the editor can be edited and a plain text block otherwise, so both
// kinds are tried.
std::string Shown(const LeftRightValueEditor& editor) {
    if (auto button = std::dynamic_pointer_cast<TextTouchButton>(editor.ValueElement())) return button->Text();
    return std::dynamic_pointer_cast<TextBlock>(editor.ValueElement())->Text();
}

}  // namespace

TEST(LeftRightValueEditorTest, ValuesKeepThreeDecimalsHalvesToEven) {
    UIHarness h;
    LeftRightValueEditor editor("Volume");
    struct Case {
        float set, stored;
        const char* shown;
    };
    // Storage rounds to thousandths: 0.0015 is 1.5 thousandths and goes to 2, while 2.5 also goes
    // to 2. The text has two decimals, so 0.995 is kept as it is but reads 1.00. The values 7 and
    // -3 end at the limits of the default range, 0 to 1.
    for (Case c : {Case{0.995f, 0.995f, "1.00"}, Case{0.0005f, 0, "0.00"}, Case{0.0015f, 0.002f, "0.00"},
                   Case{0.0025f, 0.002f, "0.00"}, Case{7, 1, "1.00"}, Case{-3, 0, "0.00"}}) {
        editor.SetValue(c.set);
        EXPECT_FLOAT_EQ(editor.Value(), c.stored) << c.set;
        EXPECT_EQ(Shown(editor), c.shown) << c.set;
    }
}

TEST(LeftRightValueEditorTest, ArrowsStepRepeatAndWrap) {
    UIHarness h;
    JexUI::SetDefaultScale(1);
    auto editor = std::make_shared<LeftRightValueEditor>("Level");
    editor->IntAlign = true;
    editor->MaxValue = 255;
    editor->WrapAround = true;
    std::vector<float> updates;
    editor->UpdateAction = [&](float v) { updates.push_back(v); };
    h.Show(editor);
    // The arrows need a layout before their centres can be read.
    h.Step();
    const JexMath::Vector2 left = editor->LeftButton()->ContentLayout().Center();
    const JexMath::Vector2 right = editor->RightButton()->ContentLayout().Center();

    h.Tap(left);
    EXPECT_EQ(editor->Value(), 254);  // -1 + 255
    EXPECT_TRUE(editor->WasChanged());
    // Reading the flag clears it, so a second call finds nothing new.
    EXPECT_FALSE(editor->WasChanged());
    EXPECT_EQ(Shown(*editor), "254");
    EXPECT_FALSE(updates.empty());
    editor->SetValue(255);
    h.Tap(right);
    EXPECT_EQ(editor->Value(), 1);  // 256 - 255

    // Held for a second at 60 frames a second: one step, then one per frame after 0.4 s.
    editor->WrapAround = false;
    editor->SetValue(100);
    h.TouchDown(1, left);
    h.Step(61);
    h.TouchUp(1, left);
    h.Step();
    const float steps = 100 - editor->Value();
    // At 60 frames a second 0.4 s is 24 frames, which leaves about 37 of the 61 for repeats. The
    // bounds allow a few frames either way.
    EXPECT_GE(steps, 34);
    EXPECT_LE(steps, 39);

    editor->SetValue(0);
    h.Tap(left);
    EXPECT_EQ(editor->Value(), 0);  // clamped in the same frame
    EXPECT_TRUE(editor->WasChanged());
}

TEST(LeftRightValueEditorTest, TypedValuesThatDoNotParseChangeNothing) {
    UIHarness h;
    auto editor = std::make_shared<LeftRightValueEditor>(std::shared_ptr<UIElement>());
    editor->SetIsEditable(true);
    EXPECT_TRUE(editor->IsEditable());
    editor->SetValue(0.5f);
    // Text after a number, as in 0.3x, spoils the whole entry, and nan is refused although number
    // parsers commonly accept it.
    for (const char* typed : {"abc", "nan", "NaN", "0.3x", ""}) {
        editor->TypedValue(typed);
        EXPECT_FLOAT_EQ(editor->Value(), 0.5f) << typed;
    }
    editor->TypedValue("7");
    // 7 does parse, so it is brought down to the maximum of 1 instead of being ignored.
    EXPECT_FLOAT_EQ(editor->Value(), 1);
    editor->TypedValue(" 0.25 ");
    EXPECT_FLOAT_EQ(editor->Value(), 0.25f);
    EXPECT_FALSE(editor->WasChanged());  // typing is no arrow

    // Through the keyboard: the value button opens it with the value as its text.
    h.Show(editor);
    h.Step();
    editor->EditValue();
    EXPECT_EQ(h.platform.Input().TextEntryText(), "0.25");
    h.platform.FinishTextEntry("0.75");
    h.Step();
    EXPECT_FLOAT_EQ(editor->Value(), 0.75f);
    editor->SetIsEditable(false);
    // Leaving edit mode changes the kind of value element, and the new one must show the current
    // value.
    EXPECT_EQ(Shown(*editor), "0.75");
}
