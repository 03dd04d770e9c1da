#pragma once
#include <memory>
#include <string>

#include "engine/ui/Dock.h"

namespace Jexora {

class ImageElement;

/// What every slider shares: the knob image, the axis its knobs move along, and the touch it
/// follows while a knob is dragged.
class SliderTrack : public Dock {
public:
    /// The game's image of that name; LookupError naming the slider class when there is none.
    static std::shared_ptr<JexImage> FindKnobImage(const char* sliderName, const std::string& imageName);

    bool HaveCapture() const { return haveCapture; }

protected:
    SliderTrack(std::shared_ptr<JexImage> knobImage, bool isHorizontal);

    /// Where the track starts and how long it is, along its axis.
    float Start() const;
    float Length() const;
    float Along(JexMath::Vector2 point) const { return isHorizontal ? point.X : point.Y; }

    /// A knob at the start of the track, across it as given.
    std::shared_ptr<ImageElement> MakeKnob(EVerticalAlignment verticalAlignment) const;
    /// Pads the knob so that its middle sits at the level's place on the track.
    void PlaceKnob(ImageElement& knob, float level) const;
    /// Follows the pressed touch from its place.
    void BeginCapture(const JexTouch& touch);
    /// True when the touch released or lost is the one followed, which is then let go.
    bool EndCapture(const JexTouch& touch);

    std::shared_ptr<JexImage> levelImage;
    bool haveCapture = false;
    int captureTouchID = 0;
    float startLevel = 0;
    float startOffset = 0;
    bool isHorizontal;
};

}  // namespace Jexora
