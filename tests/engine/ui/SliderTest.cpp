/*
 * Checks the horizontal, vertical and multi-knob sliders by sending touches and gestures straight
 * to them and reading back levels, layouts and reports. With a scale of 1, an 8-pixel knob and a
 * 200-pixel track starting at x 100, a level is (x - 100) / 200. A press has to come before the
 * drags, since a slider without capture ignores them.
 */
#include <gtest/gtest.h>

#include "engine/graphics/JexImage.h"
#include "engine/ui/HorizontalMultiSlider.h"
#include "engine/ui/HorizontalSlider.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/VerticalSlider.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;

namespace {

/// A fixed 8 x 8 knob image, so the arithmetic reads plainly.
struct SliderFixture : testing::Test {
    SliderFixture() {
        JexUI::SetDefaultScale(1);
        h.Game().AddImage("HorizontalSlider", std::make_shared<JexImage>(8, 8));
        h.Game().AddImage("VerticalSlider", std::make_shared<JexImage>(8, 8));
    }
    /// Lays the element out 200 wide (content area) at x 100.
    void Place(const std::shared_ptr<UIElement>& slider, float padding) {
        // Widens the box by the padding on both sides, so the content stays at 100 to 300. Padding
        // 4 gives a box from 96 to 304.
        slider->SetLayout(UILayout({100 - padding, 100}, 200 + 2 * padding, 40));
        h.Show(slider);
    }
    JexTouch Touch(float x, EJexTouchState state) { return JexTouch({x, 120}, state, 1); }
    JexGesture Drag(float x) {
        JexGesture g;
        g.GestureType = EJexGestureType::Drag;
        g.Position = {x, 120};
        return g;
    }
    UIHarness h;
};

}  // namespace

TEST_F(SliderFixture, KnobSitsCentredOnTheLevel) {
    auto slider = std::make_shared<HorizontalSlider>();
    Place(slider, 4);
    EXPECT_EQ(slider->ContentLayout().Width, 200);
    slider->SetLevel(0.5f);
    // Half of 200 is 100, less half a knob: 100 + 100 - 4 = 196.
    EXPECT_EQ(slider->Knob()->ContentLayout().Offset.X, 100 + 96);
    slider->SetLevel(0);
    EXPECT_EQ(slider->Knob()->ContentLayout().Offset.X, 100 - 4);
    EXPECT_EQ(slider->InputLayout().Offset.X, 96);  // widened by half a knob
    EXPECT_EQ(slider->InputLayout().Width, 208);
}

TEST_F(SliderFixture, PressJumpsDragMovesAndReports) {
    auto slider = std::make_shared<HorizontalSlider>();
    slider->InvertLevel = true;
    std::vector<float> reported;
    slider->ChangeAction = [&](float level) { reported.push_back(level); };
    Place(slider, 4);
    slider->SetLevel(0.3f);
    EXPECT_TRUE(reported.empty());  // SetLevel never reports

    EXPECT_TRUE(slider->HandleTouch(Touch(100, EJexTouchState::Pressed)));
    EXPECT_EQ(reported.back(), 1);  // the left end, inverted
    EXPECT_TRUE(slider->HandleGesture(Drag(150)));
    // x 150 is a quarter of the way along, and inverted that is 1 - 0.25 = 0.75. Positions beyond
    // either end clamp to 1 and 0.
    EXPECT_FLOAT_EQ(reported.back(), 0.75f);
    slider->HandleGesture(Drag(-500));
    EXPECT_EQ(reported.back(), 1);
    slider->HandleGesture(Drag(900));
    EXPECT_EQ(reported.back(), 0);

    // A lost touch ends the drag like a release.
    slider->HandleTouch(Touch(900, EJexTouchState::Invalid));
    EXPECT_FALSE(slider->HaveCapture());
    const std::size_t count = reported.size();
    // Without the capture the drag is refused and nothing is reported.
    EXPECT_FALSE(slider->HandleGesture(Drag(120)));
    EXPECT_EQ(reported.size(), count);
}

TEST_F(SliderFixture, VerticalSliderLengthensItsTouchArea) {
    auto slider = std::make_shared<VerticalSlider>();
    slider->SetLayout(UILayout({100, 100}, 40, 208));
    // Half a knob is kept free at each end, 208 - 2 * 4 = 200, while the touch area still spans
    // all 208.
    EXPECT_EQ(slider->ContentLayout().Height, 200);
    EXPECT_EQ(slider->InputLayout().Offset.Y, 100);
    EXPECT_EQ(slider->InputLayout().Height, 208);
}

TEST_F(SliderFixture, StackedKnobsHandTheDragToTheSideDraggedTo) {
    auto slider = std::make_shared<HorizontalMultiSlider>(2);
    std::vector<std::pair<int, float>> reported;
    slider->ChangeAction = [&](int i, float level) { reported.emplace_back(i, level); };
    Place(slider, 0);
    slider->SetLevel(0, 0.5f);
    slider->SetLevel(1, 0.5f);
    slider->HandleTouch(Touch(200, EJexTouchState::Pressed));
    EXPECT_EQ(slider->ActiveSlider(), 1);  // a tie goes to the later knob
    // Knob 1 cannot go left past knob 0, so a first move to the left hands the drag to knob 0.
    slider->HandleGesture(Drag(190));
    EXPECT_EQ(slider->ActiveSlider(), 0);
    slider->HandleGesture(Drag(180));
    EXPECT_FLOAT_EQ(slider->Level(0), 0.4f);
    EXPECT_FLOAT_EQ(slider->Level(1), 0.5f);

    // Once it has slid, a knob dragged into its neighbour stops there and stays active.
    slider->HandleGesture(Drag(260));
    // x 260 alone would mean 0.8, but knob 1 stands at 0.5.
    EXPECT_FLOAT_EQ(slider->Level(0), 0.5f);
    EXPECT_EQ(slider->ActiveSlider(), 0);
    EXPECT_EQ(reported.back().first, 0);
    slider->HandleTouch(Touch(260, EJexTouchState::Released));

    // Knob 1 moves first to make room for knob 0.
    slider->SetLevel(1, 1);
    slider->SetLevel(0, 1);
    slider->HandleTouch(Touch(300, EJexTouchState::Pressed));
    // At the far end only the earlier knob can still move, so picking the later one would leave
    // both stuck.
    EXPECT_EQ(slider->ActiveSlider(), 0);  // stacked at the far end: the earlier knob
    EXPECT_THROW(HorizontalMultiSlider(0), ArgumentError);
}
