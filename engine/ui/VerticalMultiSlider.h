#pragma once
#include <string>

#include "engine/ui/MultiSlider.h"

namespace Jexora {

/// Several vertical pointers on one axis without a track; touches reach them from their left.
class VerticalMultiSlider : public MultiSlider {
public:
    explicit VerticalMultiSlider(int numSliders) : VerticalMultiSlider("VerticalPointer", numSliders) {}
    VerticalMultiSlider(const std::string& imageName, int numSliders);

    void SetLayout(const UILayout& layout) override;
    void GetContentSize(float& width, float& height) override;
};

}  // namespace Jexora
