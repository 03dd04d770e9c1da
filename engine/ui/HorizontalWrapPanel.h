#pragma once
#include "engine/ui/ListUIElement.h"

namespace Jexora {

/// Children left to right in rows that wrap at the panel's width. Every child counts, visible or
/// not; a panel without a fixed Width measures each child after the first on a row of its own.
class HorizontalWrapPanel : public ListUIElement {
public:
    void UpdateContentLayout() override;
    void GetContentSize(float& width, float& height) override;

    float RowSpacing = 0;

private:
    float RowHeight();
};

}  // namespace Jexora
