/*
 * Checks how the containers and frames place their children, pass on input and draw, mostly with
 * boxes of fixed size whose positions can be worked out by hand. Layout tests set a container's
 * layout and then read the layouts its children received, so a changed property shows only after
 * SetLayout is called again. Input tests use children that record or count what reaches them, some
 * of which change the list while it is being walked. Drawing is checked through a recording
 * context that keeps the source and destination of each piece.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/graphics/JexImage.h"
#include "engine/ui/AbsoluteElementWrapper.h"
#include "engine/ui/Border.h"
#include "engine/ui/ContextUIElementWrapper.h"
#include "engine/ui/Dock.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/HorizontalWrapPanel.h"
#include "engine/ui/NinePatch.h"
#include "engine/ui/OverlayStack.h"
#include "engine/ui/SizeToContentWrapper.h"
#include "engine/ui/VerticalStack.h"
#include "tests/engine/input/EngineHarness.h"
#include "tests/engine/ui/RecordingContext.h"

using namespace Jexora;
using namespace Jexora::Testing;

namespace {

// With both sizes fixed, the expected positions below follow from these numbers alone.
std::shared_ptr<UIElement> Box(float width, float height) {
    auto box = std::make_shared<UIElement>();
    box->Width = width;
    box->Height = height;
    return box;
}

std::vector<float> Ys(ListUIElement& list) {
    std::vector<float> ys;
    for (auto& child : list.Children()) ys.push_back(child->Layout().Offset.Y);
    return ys;
}

std::vector<float> Heights(ListUIElement& list) {
    std::vector<float> heights;
    for (auto& child : list.Children()) heights.push_back(child->Layout().Height);
    return heights;
}

}  // namespace

TEST(Containers, VerticalStackSharesSpareHeight) {
    auto stack = std::make_shared<VerticalStack>();
    stack->VerticalAlignment = EVerticalAlignment::Stretch;  // a content area of the whole 100
    stack->ChildSpacing = 5;
    for (float height : {10.0f, 20.0f, 30.0f}) stack->Children().push_back(Box(50, height));
    stack->SetLayout(UILayout({0, 0}, 100, 100));
    // Each child starts after the one before plus the spacing: 10 + 5 = 15, then 15 + 20 + 5 = 40.
    EXPECT_EQ(Ys(*stack), (std::vector<float>{0, 15, 40}));
    EXPECT_EQ(Heights(*stack), (std::vector<float>{10, 20, 30}));

    // The children use 60 and the two gaps 10, which leaves 30 spare. The greedy child takes all
    // of it, 20 + 30 = 50, and moves the last one to 10 + 5 + 50 + 5 = 70.
    stack->Children()[1]->Greedy = true;
    stack->SetLayout(UILayout({0, 0}, 100, 100));
    EXPECT_EQ(Heights(*stack), (std::vector<float>{10, 50, 30}));
    EXPECT_EQ(Ys(*stack)[2], 70);

    stack->ChildrenEqualSize = true;
    stack->SetLayout(UILayout({0, 0}, 100, 100));
    // Equal slots divide the whole 100 by three, so the third starts at 2 x 33.33.
    EXPECT_NEAR(Ys(*stack)[2], 66.67f, 0.01f);

    // An invisible last child still leaves the spacing after the last visible one.
    stack->ChildrenEqualSize = false;
    stack->Children()[1]->Greedy = false;
    stack->Children()[2]->SetVisible(false);
    float w = 0, h = 0;
    stack->GetContentSize(w, h);
    EXPECT_EQ(h, 10 + 5 + 20 + 5);
}

TEST(Containers, HorizontalStackAndWrapPanel) {
    auto row = std::make_shared<HorizontalStack>();
    row->HorizontalAlignment = EHorizontalAlignment::Stretch;
    row->ChildSpacing = 4;
    row->ChildrenEqualSize = true;
    row->Children() = {Box(10, 5), Box(10, 5)};
    row->SetLayout(UILayout({0, 0}, 100, 20));
    // Half of 100 is 50, and the spacing of 4 comes on top of it.
    EXPECT_EQ(row->Children()[1]->Layout().Offset.X, 54);  // equal shares keep the spacing

    auto panel = std::make_shared<HorizontalWrapPanel>();
    panel->Width = 100;
    // 60 + 60 is wider than 100, so the second box opens a new line; the third fits beside it, as
    // 60 + 30 = 90. Two lines of 10 make the height of 20.
    panel->Children() = {Box(60, 10), Box(60, 10), Box(30, 10)};
    float w = 0, h = 0;
    panel->GetContentSize(w, h);
    EXPECT_EQ(h, 20);
    panel->SetLayout(UILayout({0, 0}, 100, 100));
    EXPECT_EQ(panel->Children()[1]->Layout().Offset, JexMath::Vector2(0, 10));
    EXPECT_EQ(panel->Children()[2]->Layout().Offset, JexMath::Vector2(60, 10));
}

TEST(Containers, RoutingFrontChildFirstAndSurvivingChanges) {
    EngineHarness h;
    auto dock = std::make_shared<Dock>();
    auto back = std::make_shared<RecordingElement>();
    auto front = std::make_shared<RecordingElement>();
    dock->Children() = {back, front};
    // Even with this on, the last child in the list is offered the touch first.
    dock->DrawInReverse = true;
    dock->SetLayout(UILayout({0, 0}, 50, 50));
    JexTouch touch({5, 5}, EJexTouchState::Pressed, 1);
    EXPECT_TRUE(dock->HandleTouch(touch));
    EXPECT_EQ(front->Touches.size(), 1u);
    EXPECT_TRUE(back->Touches.empty());
    // A child that declines a touch lets it go on to the one behind; until then the front child
    // kept it to itself.
    front->Handles = false;
    dock->HandleTouch(touch);
    EXPECT_EQ(back->Touches.size(), 1u);
    EXPECT_FALSE(dock->HandleTouch(JexTouch({60, 5}, EJexTouchState::Pressed, 1)));  // outside both

    // A child that removes itself and its neighbour while input is walked.
    struct Leaving : UIElement {
        // Holds a reference to the list it sits in, so that list must outlive it.
        explicit Leaving(ListUIElement& list) : list(list) {}
        void HandleInput(JexInputManager&) override {
            ++handled;
            // Drops the list's own pointers to its children, including the one to this element
            // while its method is still running. The test's shared pointer keeps it alive.
            list.Children().clear();
        }
        ListUIElement& list;
        int handled = 0;
    };
    auto leaving = std::make_shared<Leaving>(*dock);
    // The leaving child is last, so the walk reaches it first and then finds the list empty, with
    // two children not yet visited.
    dock->Children() = {std::make_shared<UIElement>(), std::make_shared<UIElement>(), leaving};
    dock->HandleInput(h.Input());
    EXPECT_EQ(leaving->handled, 1);
    EXPECT_TRUE(dock->Children().empty());
}

TEST(Containers, InputWalkEndsWhenTheListChangesOrAChildFailsAnInvalidOperation) {
    EngineHarness h;
    auto dock = std::make_shared<Dock>();
    // A child that counts its input and then runs its action on the list.
    struct Acting : UIElement {
        void HandleInput(JexInputManager&) override {
            ++handled;
            if (act) act();
        }
        std::function<void()> act;
        int handled = 0;
    };
    auto a = std::make_shared<Acting>();
    auto b = std::make_shared<Acting>();
    auto c = std::make_shared<Acting>();
    // Sets the counts to zero and rebuilds the list each time, since the action before may have
    // changed it. Only the front child c is given an action; an empty one makes it just count.
    auto walk = [&](std::function<void()> act) {
        a->handled = b->handled = c->handled = 0;
        c->act = std::move(act);
        dock->Children() = {a, b, c};
        dock->HandleInput(h.Input());
    };

    // The front child takes out the back one: it must not be walked again in its place.
    walk([&] { dock->Children().erase(dock->Children().begin()); });
    EXPECT_EQ(c->handled, 1);
    EXPECT_EQ(b->handled, 0);
    // The front child adds one at the back: nobody is skipped over or reached twice; the walk ends.
    walk([&] { dock->Children().insert(dock->Children().begin(), std::make_shared<UIElement>()); });
    EXPECT_EQ(c->handled, 1);
    EXPECT_EQ(b->handled + a->handled, 0);
    // A list changed in place, same length, ends it too.
    walk([&] { dock->Children()[0] = std::make_shared<UIElement>(); });
    EXPECT_EQ(b->handled, 0);

    // An InvalidOperation from a child ends the walk quietly, without reaching the children behind
    // it; other exceptions, like the runtime_error below, go through to the caller.
    walk([] { throw InvalidOperation("list changed"); });
    EXPECT_EQ(b->handled + a->handled, 0);
    c->act = [] { throw std::runtime_error("broken child"); };
    EXPECT_THROW(dock->HandleInput(h.Input()), std::runtime_error);

    // Unchanged, every visible child gets the input once, front first.
    walk(nullptr);
    EXPECT_EQ(a->handled + b->handled + c->handled, 3);
}

TEST(Frames, NinePatchPieces) {
    EngineHarness h;
    auto context = std::make_shared<RecordingContext>();
    h.Game().SetUIGraphicsContext(context);
    auto image = std::make_shared<JexImage>(24, 24);
    // Borders of 8 cut the 24-pixel image into nine pieces of 8 x 8.
    auto frame = std::make_shared<NinePatch>(image, 8, 8, true);
    frame->SetLayout(UILayout({10, 20}, 100, 40, 0.5f));
    frame->Draw();
    ASSERT_EQ(context->Draws.size(), 9u);
    // Corners keep their size and the middle stretches: 100 - 2 x 8 = 84 wide from x 10 + 8. The
    // lower right corner starts at 10 + 100 - 8 = 102 and 20 + 40 - 8 = 52.
    EXPECT_EQ(context->Draws[1].Destination, JexMath::Rectangle(18, 20, 84, 8));  // um
    EXPECT_EQ(context->Draws[1].Source, JexMath::Rectangle(8, 0, 8, 8));
    EXPECT_EQ(context->Draws[8].Destination, JexMath::Rectangle(102, 52, 8, 8));  // lr
    // The layout's 0.5 becomes alpha 127, as 127.5 is rounded down.
    EXPECT_EQ(context->Draws[0].Color.A, 127);

    // The default 6 x 6 button frame: middle pieces of width 0 still draw.
    context->Draws.clear();
    auto button = std::make_shared<NinePatch>(JexUI::DefaultUnpressedNinePatch);
    button->SetLayout(UILayout({0, 0}, 30, 30));
    button->Draw();
    ASSERT_EQ(context->Draws.size(), 9u);
    EXPECT_EQ(context->Draws[1].Source.Width, 0);

    // A frame may be built without an image; the error comes only when the image is needed.
    auto empty = std::make_shared<NinePatch>(std::shared_ptr<JexImage>());
    EXPECT_THROW(empty->UpdateImage(), InvalidOperation);
}

TEST(Frames, BorderAndWrappers) {
    auto inner = std::make_shared<UIElement>();
    auto border = std::make_shared<Border>(JexColor::Red, 2);
    border->HorizontalAlignment = EHorizontalAlignment::Stretch;
    border->VerticalAlignment = EVerticalAlignment::Stretch;
    border->SetChild(inner);
    border->SetLayout(UILayout({0, 0}, 100, 50));
    // Two pixels go on each side, so 100 x 50 leaves 96 x 46.
    EXPECT_EQ(inner->Layout(), UILayout({2, 2}, 96, 46));

    auto fit = std::make_shared<SizeToContentWrapper>();
    fit->SetChild(Box(50, 10));
    fit->HorizontalAlignment = EHorizontalAlignment::Right;
    fit->SetLayout(UILayout({0, 0}, 300, 100));
    // The wrapper shrinks to its child's 50 and then aligns itself: 300 - 50 = 250.
    EXPECT_EQ(fit->Layout().Offset.X, 250);
    EXPECT_EQ(fit->Layout().Width, 50);

    auto placed = std::make_shared<AbsoluteElementWrapper>();
    placed->XOffset = 7;
    placed->SetChild(std::make_shared<UIElement>());
    placed->SetLayout(UILayout({0, 0}, 300, 100));
    // The offset moves the child without shrinking it, so it keeps the full width of 300 and ends
    // at 307.
    EXPECT_EQ(placed->Child()->Layout(), UILayout({7, 0}, 300, 100));

    OverlayStack overlays;
    overlays.PushElement(Box(1, 1));
    overlays.PopElement();
    EXPECT_EQ(overlays.Child(), nullptr);
    EXPECT_THROW(overlays.PopElement(), InvalidOperation);
}

TEST(Frames, ContextPopupStaysInsideItsLayout) {
    EngineHarness h;
    auto opensLeft = std::make_shared<ContextUIElementWrapper>(JexMath::Vector2(950, 10));
    opensLeft->SetChild(Box(100, 20));
    opensLeft->SetLayout(UILayout({0, 0}, 1000, 500));
    // 950 + 100 runs past 1000: the popup ends at the anchor instead.
    EXPECT_EQ(opensLeft->HorizontalPadding, 850);
    EXPECT_EQ(opensLeft->ContentLayout().Offset.X, 850);

    auto tooWide = std::make_shared<ContextUIElementWrapper>(JexMath::Vector2(10, 10));
    tooWide->SetChild(Box(2000, 20));
    tooWide->SetLayout(UILayout({0, 0}, 1000, 500));
    // Neither side has room: 10 + 2000 runs past 1000, and ending at the anchor would start at 10
    // - 2000. The padding stops at 0 instead of going negative.
    EXPECT_EQ(tooWide->HorizontalPadding, 0);
    // Pressing outside does not close it (no popup state is needed for that).
    EXPECT_FALSE(tooWide->HandleTouch(JexTouch({5, 400}, EJexTouchState::Pressed, 1)));
}
