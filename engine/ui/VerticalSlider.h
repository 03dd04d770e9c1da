#pragma once
#include <string>

#include "engine/ui/Slider.h"

namespace Jexora {

/// A slider down a thin black track, its knob kept whole inside the ends.
class VerticalSlider : public Slider {
public:
    VerticalSlider();

    void SetLayout(const UILayout& layout) override;
    void GetContentSize(float& width, float& height) override;
};

}  // namespace Jexora
