/*
 * Builds a long object out of three images and draws it left to right, each piece starting where
 * the previous one ended. The constructor fixes the size from the images and the segment count;
 * Draw reads the offsets each time, so they can be changed later without touching Width.
 */
#include "adventure/objects/TiledObject.h"

#include <cmath>

#include "adventure/rooms/Room.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "engine/graphics/JexImage.h"

namespace Questrel {

using namespace Jexora;

namespace {

// Fails at construction, so Draw can use the images without null tests. All three must exist, even
// when the start or end is not drawn.
std::shared_ptr<JexImage> RequireImage(const std::string& name) {
    std::shared_ptr<JexImage> image = JexGame::Instance ? JexGame::Instance->GetImage(name) : nullptr;
    if (!image) throw LookupError("TiledObject: no image named " + name);
    return image;
}

}  // namespace

TiledObject::TiledObject(const std::string& baseName, int numSegments, bool drawStart, bool drawEnd)
    : startImage(RequireImage(baseName + "Start")),
      segmentImage(RequireImage(baseName + "Segment")),
      endImage(RequireImage(baseName + "End")),
      numSegments(numSegments),
      drawStart(drawStart),
      drawEnd(drawEnd) {
    depth = 0.6f;
    Height = static_cast<float>(segmentImage->Height);
    // With a start of 10, three segments of 16 and an end of 12 the width is 10 + 48 + 12 = 70.
    int width = numSegments * segmentImage->Width;
    if (drawStart) width += startImage->Width;
    if (drawEnd) width += endImage->Width;
    Width = static_cast<float>(width);
}

void TiledObject::Draw() {
    auto scene = Jex2DCollidableObject::Scene();
    if (!scene) return;
    JexColor tint = room ? Color * room->LightColor() : Color;
    float x = std::floor(X);
    float y = std::floor(Y);
    float d = Depth();
    if (drawStart) {
        int offset = StartImageOffset;
        scene->DrawImage(*startImage, x, y, d,
                         JexMath::Rectangle(offset, 0, startImage->Width - offset, startImage->Height), tint);
        // Advances by the cut width, so the first segment closes up to the start image: 10 wide
        // with offset 3 moves x by 7.
        x += static_cast<float>(startImage->Width - offset);
    }
    for (int i = 0; i < numSegments; ++i) {
        scene->DrawImage(*segmentImage, x, y, d, JexMath::Rectangle(0, 0, segmentImage->Width, segmentImage->Height),
                         tint);
        x += static_cast<float>(segmentImage->Width);
    }
    if (drawEnd) {
        scene->DrawImage(*endImage, x, y, d,
                         JexMath::Rectangle(0, 0, endImage->Width - EndImageOffset, endImage->Height), tint);
    }
}

}  // namespace Questrel
