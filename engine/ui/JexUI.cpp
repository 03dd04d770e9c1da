/*
 * Runs one user interface root: layout, update, drawing, and the routing of touches, gestures and
 * drags. A layout request only sets a flag, and the next Draw does the layout before it draws the
 * tree. A touch goes to a running drag first, then to the element that captured it, then to the
 * active input element; without an active element it goes nowhere. Captures are kept per touch id
 * and end with the touch, while a drag lasts as long as its drag object is set. Handlers may
 * change this state while they run, so elements are held in local shared pointers during calls.
 */
#include "engine/ui/JexUI.h"

#include <algorithm>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/JexImageGen.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexInputManager.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/UIDrawingCache.h"
#include "engine/ui/UIElement.h"

namespace Jexora {

namespace {

// Marks a drag whose touch has not moved yet. It is assigned and compared but never computed with,
// so the exact float comparison in Draw holds.
constexpr float NoDragPosition = std::numeric_limits<float>::lowest();

}  // namespace

// The first call stores the value, so a later change of PixelScale has no effect here until
// ResetDefaultScale is called.
float JexUI::DefaultScale() {
    if (!defaultScale) defaultScale = static_cast<float>(JexGame::PixelScale);
    return *defaultScale;
}

JexUI::JexUI(float offsetX, float offsetY, float width, float height)
    : OffsetX(offsetX),
      OffsetY(offsetY),
      Width(width),
      Height(height),
      dragImagePosition(NoDragPosition, NoDragPosition) {
    JexColor grey(128, 128, 128);
    DefaultUnpressedNinePatch = JexImageGen::CreateRectangleImage(6, 6, JexColor::White, 2, JexColor::Black);
    DefaultPressedNinePatch = JexImageGen::CreateRectangleImage(6, 6, JexColor::White, 2, grey);
    DefaultDragImage = JexImageGen::CreateRectangleImage(6, 6, JexColor::White, 2, JexColor::Black);
}

// Flags this root only, whereas SetNeedLayoutUpdate also flags the game's other root.
void JexUI::SetRootUIElement(std::shared_ptr<UIElement> element) {
    rootUIElement = std::move(element);
    needLayoutUpdate = true;
}

void JexUI::SetNeedLayoutUpdate(bool value) {
    needLayoutUpdate = value;
    if (!JexGame::Instance) return;
    std::shared_ptr<JexUI> main = JexGame::Instance->UserInterface();
    // The main root pairs with the secondary one, and any other root pairs with the main one. The
    // partner's field is written directly, because calling its setter would come straight back
    // here.
    JexUI* other = main.get() == this ? JexGame::Instance->SecondaryUI.get() : main.get();
    if (other && other != this) other->needLayoutUpdate = value;
}

void JexUI::PushActiveInputElement(std::shared_ptr<UIElement> element) {
    // An empty active element is pushed as well, so each pop restores exactly what was active
    // before the matching push.
    stackedActiveInputElements.push_back(std::move(ActiveInputUIElement));
    ActiveInputUIElement = std::move(element);
}

std::shared_ptr<UIElement> JexUI::PopActiveInputElement() {
    if (stackedActiveInputElements.empty())
        throw InvalidOperation("JexUI::PopActiveInputElement: the stack of active input elements is empty");
    ActiveInputUIElement = std::move(stackedActiveInputElements.back());
    stackedActiveInputElements.pop_back();
    return ActiveInputUIElement;
}

void JexUI::UpdateLayout() {
    if (std::shared_ptr<UIElement> root = rootUIElement)
        root->SetLayout(UILayout({OffsetX, OffsetY}, Width, Height, 1));
    // Cleared after the layout, so a request made on this root while SetLayout runs is dropped
    // along with the one being served.
    needLayoutUpdate = false;
}

void JexUI::Update(float secondsElapsed) {
    // The local pointer keeps the element alive if its own input handling replaces the active
    // element. The root is read afterwards, so a root set by that handling is already updated in
    // this frame.
    if (std::shared_ptr<UIElement> active = ActiveInputUIElement) {
        if (!JexGame::InputManager) throw InvalidOperation("JexUI::Update needs the game's input manager");
        active->HandleInput(*JexGame::InputManager);
    }
    if (std::shared_ptr<UIElement> root = rootUIElement) root->Update(secondsElapsed);
}

void JexUI::Draw() {
    UIElement::CurrentID = 2;
    if (needLayoutUpdate) {
        if (std::shared_ptr<UIDrawingCache> cache = PrefabUIElement) cache->SetNeedPrefab(true);
        UpdateLayout();
    }
    if (std::shared_ptr<UIElement> root = rootUIElement) root->Draw();
    // No image appears until the first Moved touch of the drag replaces the marker position.
    if (std::shared_ptr<JexImage> image = dragImage; image && dragImagePosition.X != NoDragPosition) {
        std::shared_ptr<Jex2DGraphicsContext> context =
            JexGame::Instance ? JexGame::Instance->UIGraphicsContext() : nullptr;
        if (!context) throw InvalidOperation("JexUI::Draw needs the game's UI graphics context");
        context->DrawImage(*image, static_cast<float>(TruncateToInt(dragImagePosition.X + dragImageXOffset)),
                           static_cast<float>(TruncateToInt(dragImagePosition.Y + dragImageYOffset)), 0.0f,
                           JexColor::White, DefaultScale());
    }
}

// Keeps one entry per touch id. A second capture replaces the owner in place and so keeps the
// entry's turn in the order in which gestures are offered.
void JexUI::CaptureTouch(int touchID, std::shared_ptr<UIElement> captureElement) {
    for (auto& entry : touchCapture) {
        if (entry.first == touchID) {
            entry.second = std::move(captureElement);
            return;
        }
    }
    touchCapture.emplace_back(touchID, std::move(captureElement));
}

// Both the id and the element must match, so an element that has lost the touch to another cannot
// remove the new owner's capture.
void JexUI::ReleaseTouch(int touchID, const UIElement* captureElement) {
    auto found = std::find_if(touchCapture.begin(), touchCapture.end(), [&](const auto& entry) {
        return entry.first == touchID && entry.second.get() == captureElement;
    });
    if (found != touchCapture.end()) touchCapture.erase(found);
}

std::shared_ptr<UIElement> JexUI::CaptureOf(int touchID) const {
    for (const auto& entry : touchCapture)
        if (entry.first == touchID) return entry.second;
    return nullptr;
}

void JexUI::BeginDrag(std::shared_ptr<UIElement> initiator, int touchID, std::any obj, std::shared_ptr<JexImage> image,
                      float offsetX, float offsetY) {
    dragImageXOffset = offsetX;
    dragImageYOffset = offsetY;
    dragInitiator = std::move(initiator);
    dragImage = std::move(image);
    dragTouchID = touchID;
    dragObject = std::move(obj);
    // Without this reset the new image would be drawn where the previous drag ended until the
    // touch moved.
    dragImagePosition = {NoDragPosition, NoDragPosition};
}

void JexUI::EndDrag() {
    // InDrag looks at this object alone, so clearing it is what ends the drag. The touch id and
    // position keep their old values until BeginDrag sets them again.
    dragObject.reset();
    dragImage.reset();
    dragInitiator.reset();
}

bool JexUI::HandleTouch(const JexTouch& touch) {
    std::shared_ptr<UIElement> active = ActiveInputUIElement;
    bool ended = touch.TouchState == EJexTouchState::Released || touch.TouchState == EJexTouchState::Invalid;
    if (!active) {
        // A capture must not outlive its touch even when nothing is active to receive it.
        if (ended) std::erase_if(touchCapture, [&](const auto& entry) { return entry.first == touch.TouchID; });
        return false;
    }

    if (InDrag() && touch.TouchID == dragTouchID) {
        // Copies keep the initiator and the object valid through the calls below, whatever those
        // calls do to the drag state.
        std::shared_ptr<UIElement> initiator = dragInitiator;
        std::any object = dragObject;
        switch (touch.TouchState) {
            case EJexTouchState::Moved:
                dragImagePosition = touch.Position;
                active->DragHover(initiator, object, touch);
                break;
            case EJexTouchState::Held:
                active->DragHover(initiator, object, touch);
                break;
            case EJexTouchState::Released: {
                // The drag counts as completed only if a target is found and its HandleDrop
                // returns true; otherwise the initiator is told it was cancelled. EndDrag comes
                // last, so InDrag is still true inside these callbacks.
                std::shared_ptr<UIElement> target = active->AcceptsDrop(initiator, object, touch);
                bool taken = target && target->HandleDrop(initiator, object, touch);
                if (initiator) {
                    if (taken)
                        initiator->HandleDragCompleted(object);
                    else
                        initiator->HandleDragCancelled(object);
                }
                EndDrag();
                break;
            }
            case EJexTouchState::Invalid:
                EndDrag();
                break;
            case EJexTouchState::Pressed:
                break;
        }
        if (ended) std::erase_if(touchCapture, [&](const auto& entry) { return entry.first == touch.TouchID; });
        return true;
    }

    if (std::shared_ptr<UIElement> capture = CaptureOf(touch.TouchID)) {
        bool handled = capture->HandleTouch(touch);
        // Removed after the call, so the element still owns the touch while it handles the end.
        // Erasing by id also does no harm if the handler has already released it.
        if (ended) std::erase_if(touchCapture, [&](const auto& entry) { return entry.first == touch.TouchID; });
        return handled;
    }
    return active->HandleTouch(touch);
}

bool JexUI::HandleGesture(const JexGesture& gesture) {
    std::shared_ptr<UIElement> active = ActiveInputUIElement;
    if (!active) return false;
    // The owner of the gesture's touch has the final say: even a false result is not passed on to
    // other elements. Only a gesture whose touch has no capture is offered to all captures in
    // turn, then to the active element.
    if (std::shared_ptr<UIElement> capture = CaptureOf(gesture.TouchID)) return capture->HandleGesture(gesture);
    // Handlers may capture or release touches; walk a snapshot.
    std::vector<std::pair<int, std::shared_ptr<UIElement>>> captures = touchCapture;
    for (const auto& entry : captures)
        if (entry.second->HandleGesture(gesture)) return true;
    return active->HandleGesture(gesture);
}

}  // namespace Jexora
