#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/SliderTrack.h"

namespace Jexora {

class ImageElement;

/// Several knobs on one track, each with its own level from 0 to 1, optionally kept in order so
/// that they cannot pass each other. A press picks the nearest knob; dragging moves it.
class MultiSlider : public SliderTrack {
public:
    using LevelAction = std::function<void(int slider, float level)>;

    /// Throws ArgumentError for fewer than one knob.
    MultiSlider(const std::string& imageName, int numSliders, bool isHorizontal);

    /// Sets one knob's level with no ordering and no report; ArgumentError for a bad index.
    void SetLevel(int sliderIndex, float value);
    float Level(int sliderIndex) const;
    void UpdateLevel(int sliderIndex, float value, bool enforceOrder, bool sendUpdate);
    int GetClosestSlider(JexMath::Vector2 position) const;
    int ActiveSlider() const { return activeSlider; }
    const std::vector<std::shared_ptr<ImageElement>>& Knobs() const { return levelImageElements; }

    void UpdateContentLayout() override;
    bool HandleGesture(const JexGesture& gesture) override;
    bool HandleTouch(const JexTouch& touch) override;

    LevelAction ChangeAction;
    bool InvertLevel = false;
    bool EnforceOrder = true;

protected:
    std::size_t Index(int sliderIndex) const;

    int numSliders;
    std::vector<float> levels;
    int activeSlider = 0;
    std::vector<std::shared_ptr<ImageElement>> levelImageElements;
    bool slid = false;
};

}  // namespace Jexora
