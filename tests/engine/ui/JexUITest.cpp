/*
 * Drives the interface root through touches, gestures and draws, and checks which element each one
 * reaches. Recording elements keep what they receive, so a test can compare the lists of the
 * active element with those of an element that holds a capture. Drags build on the same touch
 * path: the source starts one under a touch id, and later touches with that id move, drop or end
 * it. The last test covers the stack of active elements and the layout flag that a draw clears.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/graphics/JexImage.h"
#include "tests/engine/input/EngineHarness.h"
#include "tests/engine/ui/RecordingContext.h"

using namespace Jexora;
using namespace Jexora::Testing;
using S = EJexTouchState;

namespace {

JexTouch Touch(int id, S state, JexMath::Vector2 at = {5, 5}) { return JexTouch(at, state, id); }

JexGesture Gesture(int id) {
    JexGesture gesture;
    gesture.TouchID = id;
    return gesture;
}

// One type plays both ends of a drag, so a test can tell from the counters whether source or
// target was called.
struct Dropping : RecordingElement {
    std::shared_ptr<UIElement> AcceptsDrop(const std::shared_ptr<UIElement>&, const std::any&,
                                           const JexTouch&) override {
        // A drop is accepted by naming the element that will receive it; null refuses.
        return Accept ? weak_from_this().lock() : nullptr;
    }
    bool HandleDrop(const std::shared_ptr<UIElement>&, const std::any& object, const JexTouch&) override {
        // The cast throws for anything but an int, so drags in these tests must carry one.
        Dropped = std::any_cast<int>(object);
        return true;
    }
    void HandleDragCompleted(const std::any&) override { ++completed; }
    void HandleDragCancelled(const std::any&) override { ++cancelled; }
    bool Accept = true;
    int Dropped = 0, completed = 0, cancelled = 0;
};

}  // namespace

TEST(JexUI, CapturesEndWithTheirTouch) {
    EngineHarness h;
    JexUI& ui = h.UI();
    auto active = std::make_shared<RecordingElement>();
    auto holder = std::make_shared<RecordingElement>();
    h.Show(active);
    // The holder is never shown, so what it records can only come through its capture.
    holder->CaptureTouch(4);
    EXPECT_TRUE(holder->HaveTouchCapture);
    ui.HandleTouch(Touch(4, S::Moved));
    ui.HandleTouch(Touch(4, S::Released));
    ui.HandleTouch(Touch(4, S::Pressed));  // the next touch with that id is no longer captured
    EXPECT_EQ(holder->TouchStates(), (std::vector<S>{S::Moved, S::Released}));
    EXPECT_EQ(active->TouchStates(), (std::vector<S>{S::Pressed}));

    // With no active element the touch is dropped, and so is its capture.
    holder->CaptureTouch(5);
    ui.ActiveInputUIElement = nullptr;
    EXPECT_FALSE(ui.HandleTouch(Touch(5, S::Released)));
    ui.ActiveInputUIElement = active;
    ui.HandleTouch(Touch(5, S::Pressed));
    EXPECT_EQ(active->TouchStates(), (std::vector<S>{S::Pressed, S::Pressed}));
}

TEST(JexUI, GesturesGoToCapturesFirst) {
    EngineHarness h;
    JexUI& ui = h.UI();
    auto active = std::make_shared<RecordingElement>();
    auto holder = std::make_shared<RecordingElement>();
    h.Show(active);
    holder->CaptureTouch(1);
    EXPECT_TRUE(ui.HandleGesture(Gesture(2)));  // offered to the holder of touch 1, which takes it
    EXPECT_EQ(holder->Gestures.size(), 1u);
    EXPECT_TRUE(active->Gestures.empty());
    holder->Handles = false;
    // The holder records this gesture too but refuses it, so it passes on to the active element.
    ui.HandleGesture(Gesture(2));
    EXPECT_EQ(active->Gestures.size(), 1u);
    holder->ReleaseTouch();
    EXPECT_FALSE(holder->HaveTouchCapture);
    ui.HandleGesture(Gesture(1));
    // The holder's two are the one it took and the one it refused. After the release it gets no
    // more, not even for touch 1.
    EXPECT_EQ(holder->Gestures.size(), 2u);
    EXPECT_EQ(active->Gestures.size(), 2u);
}

TEST(JexUI, DragAndDrop) {
    EngineHarness h;
    JexUI& ui = h.UI();
    auto context = std::make_shared<RecordingContext>();
    h.Game().SetUIGraphicsContext(context);
    auto target = std::make_shared<Dropping>();
    auto source = std::make_shared<Dropping>();
    h.Show(target);
    auto image = std::make_shared<JexImage>(4, 4);
    source->BeginDrag(3, 42, image, 1, 2);
    EXPECT_TRUE(ui.InDrag());
    ui.Draw();
    EXPECT_TRUE(context->Draws.empty());  // the touch has not moved yet
    // The image is drawn at the touch plus the offset given to BeginDrag, with the fraction cut:
    // 10.7 + 1 gives 11 and 20.2 + 2 gives 22. Rounding the touch first would give 12 for X.
    ui.HandleTouch(Touch(3, S::Moved, {10.7f, 20.2f}));
    ui.Draw();
    ASSERT_EQ(context->Draws.size(), 1u);
    EXPECT_EQ(context->Draws[0].X, 11);
    EXPECT_EQ(context->Draws[0].Y, 22);
    EXPECT_TRUE(ui.HandleTouch(Touch(3, S::Released)));
    EXPECT_FALSE(ui.InDrag());
    EXPECT_EQ(target->Dropped, 42);
    EXPECT_EQ(source->completed, 1);

    // A release over an element that refuses the drop counts as a cancel for the source.
    target->Accept = false;
    source->BeginDrag(3, 7, image, 0, 0);
    ui.HandleTouch(Touch(3, S::Released));
    EXPECT_EQ(source->cancelled, 1);
    source->BeginDrag(3, 7, image, 0, 0);
    ui.HandleTouch(Touch(3, S::Invalid));
    // An invalid touch ends the drag without telling the source, so the count stays at 1.
    EXPECT_EQ(source->cancelled, 1);
    EXPECT_FALSE(ui.InDrag());
}

TEST(JexUI, ActiveElementStackAndLayoutRequests) {
    EngineHarness h;
    JexUI& ui = h.UI();
    // The harness may already have an active element, so the last pop is compared with whatever
    // was there.
    auto before = ui.ActiveInputUIElement;
    auto a = std::make_shared<UIElement>();
    auto b = std::make_shared<UIElement>();
    ui.PushActiveInputElement(a);
    ui.PushActiveInputElement(b);
    // Pop returns the element that becomes active, not the one removed: taking off b yields a.
    EXPECT_EQ(ui.PopActiveInputElement(), a);
    EXPECT_EQ(ui.PopActiveInputElement(), before);
    EXPECT_THROW(ui.PopActiveInputElement(), InvalidOperation);

    auto root = std::make_shared<UIElement>();
    ui.SetRootUIElement(root);
    EXPECT_TRUE(ui.NeedLayoutUpdate());
    ui.Draw();
    EXPECT_FALSE(ui.NeedLayoutUpdate());
    EXPECT_EQ(root->Layout().Width, static_cast<float>(h.Game().ScreenWidth()));

    h.Game().SecondaryUI = std::make_shared<JexUI>(0, 0, 100, 100);
    h.Game().SecondaryUI->SetNeedLayoutUpdate(true);
    // The main interface also answers for the secondary one; its own flag was cleared by the draw
    // above.
    EXPECT_TRUE(ui.NeedLayoutUpdate());
    h.Game().SecondaryUI.reset();
}
