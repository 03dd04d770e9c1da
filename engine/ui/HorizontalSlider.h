#pragma once
#include <string>

#include "engine/ui/Slider.h"

namespace Jexora {

/// A slider across a thin black track, its knob kept whole inside the ends.
class HorizontalSlider : public Slider {
public:
    HorizontalSlider();

    void SetLayout(const UILayout& layout) override;
    void GetContentSize(float& width, float& height) override;
};

}  // namespace Jexora
