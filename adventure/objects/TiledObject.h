#pragma once
#include <memory>
#include <string>

#include "adventure/objects/InteractableEntity.h"

namespace Jexora {
class JexImage;
}

namespace Questrel {

/// A long object drawn from a start image, a segment image repeated and an end image (base name +
/// "Start", "Segment", "End"). Always lit, depth 0.6.
class TiledObject : public InteractableEntity {
public:
    TiledObject(const std::string& baseName, int numSegments, bool drawStart = true, bool drawEnd = true);

    /// Image pixels cut off the start image's left side and the end image's right side when drawn;
    /// the width stays.
    int StartImageOffset = 0;
    int EndImageOffset = 0;

    void Draw() override;

private:
    std::shared_ptr<Jexora::JexImage> startImage;
    std::shared_ptr<Jexora::JexImage> segmentImage;
    std::shared_ptr<Jexora::JexImage> endImage;
    int numSegments;
    bool drawStart;
    bool drawEnd;
};

}  // namespace Questrel
