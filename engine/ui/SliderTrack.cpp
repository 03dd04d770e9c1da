#include "engine/ui/SliderTrack.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/graphics/JexImage.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

SliderTrack::SliderTrack(std::shared_ptr<JexImage> knobImage, bool isHorizontal)
    : levelImage(std::move(knobImage)), isHorizontal(isHorizontal) {}

std::shared_ptr<JexImage> SliderTrack::FindKnobImage(const char* sliderName, const std::string& imageName) {
    std::shared_ptr<JexImage> image = JexGame::Instance ? JexGame::Instance->GetImage(imageName) : nullptr;
    if (!image) throw LookupError(std::string(sliderName) + ": no image " + imageName);
    return image;
}

float SliderTrack::Start() const { return isHorizontal ? contentLayout.Offset.X : contentLayout.Offset.Y; }

float SliderTrack::Length() const { return isHorizontal ? contentLayout.Width : contentLayout.Height; }

std::shared_ptr<ImageElement> SliderTrack::MakeKnob(EVerticalAlignment verticalAlignment) const {
    auto knob = std::make_shared<ImageElement>(levelImage);
    knob->Scale = JexUI::DefaultScale();
    knob->HorizontalAlignment = EHorizontalAlignment::Left;
    knob->VerticalAlignment = verticalAlignment;
    return knob;
}

void SliderTrack::PlaceKnob(ImageElement& knob, float level) const {
    const float s = JexUI::DefaultScale();
    const float knobLength = static_cast<float>(isHorizontal ? levelImage->Width : levelImage->Height);
    const float padding = Length() * level - std::ceil(s * knobLength * 0.5f);
    if (isHorizontal)
        knob.HorizontalPadding = padding;
    else
        knob.VerticalPadding = padding;
}

void SliderTrack::BeginCapture(const JexTouch& touch) {
    CaptureTouch(touch.TouchID);
    captureTouchID = touch.TouchID;
    haveCapture = true;
    startOffset = Along(touch.Position);
}

bool SliderTrack::EndCapture(const JexTouch& touch) {
    // A touch the platform lost ends the drag like a release, so later drags leave the knob.
    bool ended = touch.TouchState == EJexTouchState::Released || touch.TouchState == EJexTouchState::Invalid;
    if (!ended || !haveCapture || touch.TouchID != captureTouchID) return false;
    ReleaseTouch(touch.TouchID);
    haveCapture = false;
    return true;
}

}  // namespace Jexora
