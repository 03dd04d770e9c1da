#pragma once
#include <memory>

#include "engine/math/Rectangle.h"
#include "engine/ui/Dock.h"

namespace Jexora {

class NinePatch;
class UIElementWrapper;

/// A frame sized and placed in tile units, to mark a region of a level.
class RegionBounds : public Dock {
public:
    RegionBounds();

    void SetRegionRectangle(JexMath::Rectangle region, int tileSize);

    const std::shared_ptr<NinePatch>& Frame() const { return frame; }

private:
    std::shared_ptr<UIElementWrapper> wrapper;
    std::shared_ptr<NinePatch> frame;
};

}  // namespace Jexora
