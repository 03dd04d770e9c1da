/*
 * Keeps one raw level from 0 to 1 per knob, measured along the track, and places the knob images
 * from these levels on each layout. A press chooses the active knob and stores its level; drag
 * gestures then go through UpdateLevel, which clamps, keeps order, reports and lays out again.
 * InvertLevel affects only what Level and SetLevel exchange with callers and what ChangeAction is
 * told, while the drag and nearest-knob sums use the raw levels.
 */
#include "engine/ui/MultiSlider.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/JexUtil.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/ImageElement.h"

namespace Jexora {

namespace {

// A bad count is the first fault reported, before a missing image.
std::shared_ptr<JexImage> KnobImage(const std::string& imageName, int numSliders) {
    if (numSliders < 1) throw ArgumentError("MultiSlider needs at least one knob");
    return SliderTrack::FindKnobImage("MultiSlider", imageName);
}

}  // namespace

MultiSlider::MultiSlider(const std::string& imageName, int numSliders, bool isHorizontal)
    : SliderTrack(KnobImage(imageName, numSliders), isHorizontal), numSliders(numSliders) {
    levels.assign(static_cast<std::size_t>(numSliders), 0.0f);
    for (int i = 0; i < numSliders; ++i) {
        std::shared_ptr<ImageElement> knob = MakeKnob(EVerticalAlignment::Top);
        levelImageElements.push_back(knob);
        children.push_back(knob);
    }
}

std::size_t MultiSlider::Index(int sliderIndex) const {
    if (sliderIndex < 0 || sliderIndex >= numSliders)
        throw ArgumentError("MultiSlider: no knob " + std::to_string(sliderIndex));
    return static_cast<std::size_t>(sliderIndex);
}

float MultiSlider::Level(int sliderIndex) const {
    float value = levels[Index(sliderIndex)];
    return InvertLevel ? 1 - value : value;
}

void MultiSlider::SetLevel(int sliderIndex, float value) {
    // Level applies the same flip on reading, so the caller gets its value back: 0.25 is stored as
    // 0.75 and read as 0.25.
    levels[Index(sliderIndex)] = InvertLevel ? 1 - value : value;
    UpdateContentLayout();
}

// Takes a raw track level, with no InvertLevel flip. With levels 0.2, 0.5 and 0.8 and order
// enforced, moving knob 1 to 0.9 stops it at 0.8; if the drag has not slid yet, knob 2 becomes
// active for the next event.
void MultiSlider::UpdateLevel(int sliderIndex, float value, bool enforceOrder, bool sendUpdate) {
    const std::size_t i = Index(sliderIndex);
    float clamped = JexUtil::Clamp(value, 0.0f, 1.0f);
    int nextActive = activeSlider;
    if (enforceOrder) {
        // Before the drag has slid, pushing into a neighbour hands the drag to it: pressing on
        // stacked knobs and dragging picks the knob on the side dragged to.
        if (i > 0 && clamped < levels[i - 1]) {
            clamped = levels[i - 1];
            if (!slid) nextActive = sliderIndex - 1;
        } else if (i + 1 < levels.size() && clamped > levels[i + 1]) {
            clamped = levels[i + 1];
            if (!slid) nextActive = sliderIndex + 1;
        }
    }
    levels[i] = clamped;
    if (sendUpdate && ChangeAction) {
        // The copy keeps the running function alive if it assigns a new ChangeAction.
        LevelAction action = ChangeAction;
        int reported = activeSlider;
        action(reported, Level(reported));
    }
    // The handover waits until after the report, which therefore still names the knob that was
    // active when the call began.
    activeSlider = nextActive;
    UpdateContentLayout();
}

int MultiSlider::GetClosestSlider(JexMath::Vector2 position) const {
    const float t = (Along(position) - Start()) / Length();
    int closest = 0;
    float best = std::fabs(levels[0] - t);
    for (std::size_t i = 1; i < levels.size(); ++i) {
        float distance = std::fabs(levels[i] - t);
        // On a tie the later knob wins, except at level 1. Two knobs stacked at 0 give knob 1,
        // which has room to move up; two stacked at 1 give knob 0, which has room to move down.
        if (distance < best || (distance == best && levels[i] != 1)) {
            closest = static_cast<int>(i);
            best = distance;
        }
    }
    return closest;
}

void MultiSlider::UpdateContentLayout() {
    for (std::size_t i = 0; i < levelImageElements.size(); ++i) PlaceKnob(*levelImageElements[i], levels[i]);
    Dock::UpdateContentLayout();
}

bool MultiSlider::HandleTouch(const JexTouch& touch) {
    if (touch.TouchState == EJexTouchState::Pressed) {
        BeginCapture(touch);
        activeSlider = GetClosestSlider(touch.Position);
        startLevel = levels[static_cast<std::size_t>(activeSlider)];
        slid = false;
        return true;
    }
    if (EndCapture(touch)) return true;
    return Dock::HandleTouch(touch);
}

bool MultiSlider::HandleGesture(const JexGesture& gesture) {
    if (haveCapture && gesture.GestureType == EJexGestureType::Drag) {
        // Tested before the update, so it looks at where earlier drag events left the knob. Once
        // it has moved by more than 0.01, a neighbour blocks the knob and no longer takes over the
        // drag.
        if (std::fabs(levels[static_cast<std::size_t>(activeSlider)] - startLevel) > 0.01f) slid = true;
        // The level is the one at the press plus the distance dragged, so the knob does not jump
        // to the finger. On a track of length 200, a drag of 50 from level 0.3 gives 0.55.
        UpdateLevel(activeSlider, startLevel + (Along(gesture.Position) - startOffset) / Length(), EnforceOrder, true);
        return true;
    }
    if (gesture.GestureType == EJexGestureType::Tap) {
        UpdateLevel(activeSlider, (Along(gesture.Position) - Start()) / Length(), EnforceOrder, true);
        return Dock::HandleGesture(gesture);
    }
    return Dock::HandleGesture(gesture);
}

}  // namespace Jexora
