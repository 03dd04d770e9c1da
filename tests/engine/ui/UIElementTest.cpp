/*
 * Checks the base element without any real widget: how alignment, padding and size become a
 * content rectangle, how rectangles treat their edges, what a draw records, and when visibility
 * and input callbacks run. Layout tests hand an element its rectangle directly, while the drawing
 * test swaps in a recording context and inspects the draws it collected.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "tests/engine/input/EngineHarness.h"
#include "tests/engine/ui/RecordingContext.h"

using namespace Jexora;
using namespace Jexora::Testing;

namespace {

// One row of the layout table: the alignment and sizes that go in, then the content rectangle and
// outer width that must come out.
struct LayoutCase {
    EHorizontalAlignment Alignment;
    float FixedWidth, Padding, ContentWidth;
    float ExpectedX, ExpectedWidth, ExpectedOuterWidth;
};

// Reports a chosen content size, so that a layout case does not depend on fonts or images.
class Sized : public UIElement {
public:
    explicit Sized(float width = 0, float height = 0) : width(width), height(height) {}
    void GetContentSize(float& w, float& h) override {
        w = width;
        h = height;
    }
    float width, height;
};

}  // namespace

TEST(UIElement, HorizontalLayoutByAlignment) {
    // Layouts of width 300 (fixed-size case) or 200 at x 0; the vertical axis follows the same table.
    const LayoutCase cases[] = {
        {EHorizontalAlignment::Left, 0, 7, 0, 7, 286, 14},        // fills its layout less padding
        {EHorizontalAlignment::Center, 0, 7, 0, 7, 286, 14},      // the same when it has no size
        {EHorizontalAlignment::Right, 100, 10, 0, 210, 80, 100},  // the fixed size holds the padding
        {EHorizontalAlignment::Center, 0, 30, 50, 125, 50, 110},  // centred in the whole layout
        {EHorizontalAlignment::Stretch, 100, 10, 50, 10, 280, 100},
        {EHorizontalAlignment::Absolute, 0, 10, 50, 10, 290, 50},  // padding is an offset
    };
    for (const LayoutCase& c : cases) {
        auto element = std::make_shared<Sized>(c.ContentWidth, 5);
        element->HorizontalAlignment = c.Alignment;
        element->HorizontalPadding = c.Padding;
        element->Width = c.FixedWidth;
        // With 300 to fill, the Right case ends at 300 - 10 = 290 and is 100 - 2 * 10 = 80 wide,
        // so it starts at 210. The centred content of 50 starts at (300 - 50) / 2 = 125.
        element->SetLayout(UILayout({0, 0}, 300, 40));
        SCOPED_TRACE(static_cast<int>(c.Alignment));
        EXPECT_FLOAT_EQ(element->ContentLayout().Offset.X, c.ExpectedX);
        EXPECT_FLOAT_EQ(element->ContentLayout().Width, c.ExpectedWidth);
        EXPECT_EQ(element->InputLayout(), element->ContentLayout());
        float w = 0, h = 0;
        element->GetSize(w, h);
        // The outer width comes from the element's own sizes and not from the layout: a fixed
        // width wins, otherwise content plus padding on both sides, as in 50 + 2 * 30 = 110.
        // Absolute leaves the padding out and gives 50.
        EXPECT_FLOAT_EQ(w, c.ExpectedOuterWidth);
    }
}

TEST(UIElement, LayoutRectangleEdges) {
    UILayout box({0, 0}, 10, 10);
    EXPECT_TRUE(box.ContainsPoint({0, 0}));
    EXPECT_TRUE(box.ContainsPoint({9.9f, 9.9f}));
    // The right edge is outside for points, so a point on the border of two adjoining boxes
    // belongs to one of them.
    EXPECT_FALSE(box.ContainsPoint({10, 5}));
    // Intersection is looser: boxes that merely share an edge at x = 10 do intersect.
    EXPECT_TRUE(box.Intersects(UILayout({10, 0}, 5, 5)));
    EXPECT_FALSE(box.Intersects(UILayout({10.5f, 0}, 5, 5)));
    EXPECT_EQ(UILayout({1, 2}, 3, 4).ToString(), JexMath::Vector2(1, 2).ToString() + " 3:4");
}

TEST(UIElement, DrawIdsAndBackgroundOpacity) {
    EngineHarness h;
    auto context = std::make_shared<RecordingContext>();
    h.Game().SetUIGraphicsContext(context);

    auto hidden = std::make_shared<UIElement>();
    hidden->SetVisible(false);
    hidden->BackgroundColor = JexColor::Red;
    auto shown = std::make_shared<UIElement>();
    shown->BackgroundColor = JexColor(0, 0, 255, 255);
    shown->SetAlpha(0.5f);
    shown->HorizontalPadding = 2;
    shown->SetLayout(UILayout({10, 20}, 30, 40, 0.5f));

    // The counter is shared by all elements, so it is set here to make the ids predictable.
    UIElement::CurrentID = 2;
    hidden->Draw();
    shown->Draw();
    EXPECT_EQ(hidden->ID, 2);
    EXPECT_EQ(shown->ID, 3);
    ASSERT_EQ(context->Draws.size(), 1u);  // the hidden one takes an id but draws nothing
    const RecordedDraw& background = context->Draws[0];
    // Element alpha and layout opacity multiply: 255 * 0.5 * 0.5 = 63.75, cut to 63.
    EXPECT_EQ(background.Color, JexColor(0, 0, 255, 63));
    // The background covers the whole layout; the padding of 2 does not shrink it.
    EXPECT_EQ(background.Destination, JexMath::Rectangle(10, 20, 30, 40));
    // The depth is the element's id, so elements drawn later get a higher depth.
    EXPECT_EQ(background.Depth, 3);
}

TEST(UIElement, VisibilityAndActions) {
    struct Counting : UIElement {
        void VisibilityChanged() override { ++changes; }
        int changes = 0;
    };
    auto element = std::make_shared<Counting>();
    // Elements start visible, so this changes nothing and must not notify.
    element->SetVisible(true);
    element->SetVisible(false);
    EXPECT_EQ(element->changes, 1);

    int presses = 0;
    element->PressAction = [&](UIElement&) { ++presses; };
    // The action runs even though the touch is reported as not handled.
    EXPECT_FALSE(element->HandleTouch(JexTouch({0, 0}, EJexTouchState::Pressed, 1)));
    EXPECT_EQ(presses, 1);

    // An action that drops the last owner of its element runs to its end.
    std::shared_ptr<UIElement> owner = std::make_shared<UIElement>();
    std::weak_ptr<UIElement> watch = owner;
    bool ran = false;
    owner->ClickAction = [&](UIElement&) {
        owner.reset();
        ran = true;
    };
    JexGesture tap;
    tap.GestureType = EJexGestureType::Tap;
    // Borrows a strong reference just long enough to get the raw pointer. It must be gone before
    // the gesture, or the action would not be dropping the last owner.
    std::shared_ptr<UIElement> keep = watch.lock();
    UIElement* raw = keep.get();
    keep.reset();
    EXPECT_TRUE(raw->HandleGesture(tap));
    EXPECT_TRUE(ran);
    // The element may be kept alive during the call, but nothing may hold it afterwards.
    EXPECT_TRUE(watch.expired());
}
