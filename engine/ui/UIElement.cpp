/*
 * Turns the rectangle a parent hands down into a content rectangle, then draws, routes input and
 * starts drags from it. SetLayout stores the parent's rectangle, DoLayout derives contentLayout
 * from it, and Draw and the input area both read that result, so layout must come before drawing.
 * Touch capture and drags go through the game's main UI root and throw when there is none.
 */
#include "engine/ui/UIElement.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/UIDrawingCache.h"

namespace Jexora {

namespace {

// The reference outlives the local shared_ptr, so another owner must hold the root while a caller
// uses it.
JexUI& MainUI(const char* operation) {
    std::shared_ptr<JexUI> ui = JexGame::Instance ? JexGame::Instance->UserInterface() : nullptr;
    if (!ui) throw InvalidOperation(std::string(operation) + " needs the game's user interface");
    return *ui;
}

// Both alignments list the same five placements in the same order, so one rule serves both axes.
enum class AxisAlignment { Start = 0, End = 1, Center = 2, Stretch = 3, Absolute = 4 };
// DoLayout casts both alignment enums by number, so moving End or Absolute in just one of them
// stops the build here instead of misplacing content.
static_assert(static_cast<int>(EHorizontalAlignment::Right) == static_cast<int>(AxisAlignment::End) &&
              static_cast<int>(EVerticalAlignment::Bottom) == static_cast<int>(AxisAlignment::End) &&
              static_cast<int>(EHorizontalAlignment::Absolute) == static_cast<int>(AxisAlignment::Absolute) &&
              static_cast<int>(EVerticalAlignment::Absolute) == static_cast<int>(AxisAlignment::Absolute));

/// Places the content along one axis of the layout (start and size) inside the padding.
void AlignAxis(AxisAlignment alignment, float start, float size, float padding, float& contentStart,
               float& contentSize) {
    switch (alignment) {
        case AxisAlignment::Start:
            contentStart = start + padding;
            break;
        case AxisAlignment::End:
            // With start 10, size 100, padding 5 and content 20 this gives 85, so the content ends
            // at 105, one padding before the far edge.
            contentStart = start + size - padding - contentSize;
            break;
        case AxisAlignment::Center:
            // The two paddings cancel out: start 10, size 100 and content 20 give 50 whatever the
            // padding is.
            contentStart = start + padding + size * 0.5f - contentSize * 0.5f - padding;
            break;
        case AxisAlignment::Stretch:
            contentStart = start + padding;
            contentSize = size - 2 * padding;
            break;
        case AxisAlignment::Absolute:
            contentStart = start + padding;
            // Padding acts as an offset from the start alone: start 10, size 100 and padding 5
            // give 15 and 95, which reaches the far edge at 110. Stretch would give 90.
            contentSize = size - padding;
            break;
    }
}

}  // namespace

void UIElement::SetLayout(const UILayout& newLayout) {
    layout = newLayout;
    DoLayout();
    // Runs after DoLayout because it copies the new content rectangle. While the element is hidden
    // DoLayout returns early, so the previous rectangle is passed again.
    SetInputLayout(contentLayout);
}

void UIElement::ContentsChanged() {
    if (std::shared_ptr<UIDrawingCache> cache = JexUI::PrefabUIElement) cache->SetNeedPrefab(true);
}

void UIElement::GetContentSize(float& width, float& height) {
    // Zero means no size of its own: DoLayout then fills the parent's rectangle, and GetSize
    // reports just the padding unless a size is fixed.
    width = 0;
    height = 0;
}

bool UIElement::HandleGesture(const JexGesture& gesture) {
    if ((gesture.GestureType == EJexGestureType::Tap || gesture.GestureType == EJexGestureType::DoubleTap) &&
        ClickAction) {
        RunAction(ClickAction);
        return true;
    }
    return AbsorbAllInput;
}

bool UIElement::HandleTouch(const JexTouch& touch) {
    // Holds the element past RunAction, since ClickAction and AbsorbAllInput are still read after
    // a press action that may drop the last other reference.
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    if (touch.TouchState == EJexTouchState::Pressed && PressAction) RunAction(PressAction);
    // A press action alone does not claim the touch; an element with a click action does, even
    // when that action has not run.
    return ClickAction || AbsorbAllInput;
}

void UIElement::RunAction(const Action& action) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    // The copy lets an action replace or clear the very member it was started from without
    // destroying the function that is running.
    Action copy = action;
    copy(*this);
}

void UIElement::DoLayout() {
    if (!visible) return;
    UILayout& cl = contentLayout;
    const UILayout& l = layout;
    float hp = HorizontalPadding;
    float vp = VerticalPadding;
    cl.Alpha = l.Alpha;
    GetContentSize(cl.Width, cl.Height);
    // Width is the outer size, so Width 100 with padding 10 leaves 80 for the content. It
    // overrides the measured size.
    if (Width != 0) cl.Width = Width - 2 * hp;
    if (Height != 0) cl.Height = Height - 2 * vp;
    // A content size still at zero takes the parent's full length less the padding on both sides.
    if (cl.Width == 0) cl.Width = l.Width - 2 * hp;
    if (cl.Height == 0) cl.Height = l.Height - 2 * vp;

    AlignAxis(static_cast<AxisAlignment>(HorizontalAlignment), l.Offset.X, l.Width, hp, cl.Offset.X, cl.Width);
    AlignAxis(static_cast<AxisAlignment>(VerticalAlignment), l.Offset.Y, l.Height, vp, cl.Offset.Y, cl.Height);
    // Comes last because overrides place their children from the finished contentLayout.
    UpdateContentLayout();
}

void UIElement::GetSize(float& width, float& height) {
    GetContentSize(width, height);
    // Content 40 with padding 5 reports 50, and a fixed Width of 100 reports 100. On an Absolute
    // axis the bare content size is reported, without padding or fixed size.
    if (HorizontalAlignment != EHorizontalAlignment::Absolute) {
        if (Width == 0)
            width += 2 * HorizontalPadding;
        else
            width = Width;
    }
    if (VerticalAlignment != EVerticalAlignment::Absolute) {
        if (Height == 0)
            height += 2 * VerticalPadding;
        else
            height = Height;
    }
}

void UIElement::Draw() {
    // Taken before the visibility test, so a hidden element reached by Draw uses up an id too.
    ID = CurrentID++;
    if (!visible) return;
    // The game, its context and the pixel image are needed just for a background; an element with
    // a fully transparent one goes straight to DrawContents.
    if (BackgroundColor.A != 0) {
        if (!JexGame::Instance) throw InvalidOperation("UIElement::Draw needs the game");
        JexGame& game = *JexGame::Instance;
        std::shared_ptr<Jex2DGraphicsContext> context = game.UIGraphicsContext();
        if (!context) throw InvalidOperation("UIElement::Draw needs the game's UI graphics context");
        if (!game.SingleWhitePixelImage) throw InvalidOperation("UIElement::Draw needs the single white pixel image");
        const UILayout& cl = contentLayout;
        float hp = HorizontalPadding;
        float vp = VerticalPadding;
        // Adds the padding back around the content: content at 15 with width 90 and padding 5
        // fills from 10 over a width of 100.
        JexMath::Rectangle dest(TruncateToInt(cl.Offset.X - hp), TruncateToInt(cl.Offset.Y - vp),
                                TruncateToInt(cl.Width + 2 * hp), TruncateToInt(cl.Height + 2 * vp));
        // Three opacities multiply: layout 0.5, background 200 and own alpha 0.5 give 50.
        JexColor color(BackgroundColor.R, BackgroundColor.G, BackgroundColor.B,
                       TruncateToByte(cl.Alpha * static_cast<float>(BackgroundColor.A) * Alpha()));
        context->DrawImage(*game.SingleWhitePixelImage, static_cast<float>(ID), JexMath::Rectangle(0, 0, 0, 0), dest,
                           color);
    }
    DrawContents();
}

void UIElement::SetVisible(bool value) {
    if (value == visible) return;
    // Stored before the notification so that an override of VisibilityChanged already sees the new
    // state.
    visible = value;
    VisibilityChanged();
}

void UIElement::CaptureTouch(int touchID) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    if (!self) throw InvalidOperation("UIElement::CaptureTouch needs an element owned by a shared_ptr");
    // Both checks come before the fields are set, so a throw from either leaves the capture state
    // as it was.
    JexUI& ui = MainUI("UIElement::CaptureTouch");
    capturedTouchID = touchID;
    HaveTouchCapture = true;
    ui.CaptureTouch(touchID, std::move(self));
}

void UIElement::ReleaseTouch(int touchID) {
    HaveTouchCapture = false;
    MainUI("UIElement::ReleaseTouch").ReleaseTouch(touchID, this);
}

void UIElement::BeginDrag(int touchID, std::any obj) { BeginDrag(touchID, std::move(obj), JexUI::DefaultDragImage); }

void UIElement::BeginDrag(int touchID, std::any obj, std::shared_ptr<JexImage> image) {
    // The size is read before the image is moved into the next call. A missing image counts as 0
    // by 0.
    float width = image ? static_cast<float>(image->Width) : 0.0f;
    float height = image ? static_cast<float>(image->Height) : 0.0f;
    float scale = JexUI::DefaultScale();
    // Offsets of minus half the scaled size centre the image: 100 by 40 at scale 2 gives -100 and
    // -40.
    BeginDrag(touchID, std::move(obj), std::move(image), -scale * width * 0.5f, -scale * height * 0.5f);
}

void UIElement::BeginDrag(int touchID, std::any obj, std::shared_ptr<JexImage> image, float imageXOffset,
                          float imageYOffset) {
    JexUI& ui = MainUI("UIElement::BeginDrag");
    ui.BeginDrag(weak_from_this().lock(), touchID, std::move(obj), std::move(image), imageXOffset, imageYOffset);
}

}  // namespace Jexora
