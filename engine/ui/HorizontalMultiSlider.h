#pragma once
#include <string>

#include "engine/ui/MultiSlider.h"

namespace Jexora {

/// Several knobs across one thin black track.
class HorizontalMultiSlider : public MultiSlider {
public:
    explicit HorizontalMultiSlider(int numSliders) : HorizontalMultiSlider("HorizontalSlider", numSliders) {}
    HorizontalMultiSlider(const std::string& imageName, int numSliders);

    void GetContentSize(float& width, float& height) override;
};

}  // namespace Jexora
