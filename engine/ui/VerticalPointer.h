#pragma once
#include <string>

#include "engine/ui/Slider.h"

namespace Jexora {

/// A vertical pointer without a track, beside what it points at; touches reach it from its left.
class VerticalPointer : public Slider {
public:
    VerticalPointer();

    void SetLayout(const UILayout& layout) override;
    void GetContentSize(float& width, float& height) override;
};

}  // namespace Jexora
