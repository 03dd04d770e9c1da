#pragma once
#include "adventure/objects/RoomObject.h"
#include "engine/math/Rectangle.h"

namespace Questrel {

/// A room object drawn as a filled rectangle of its colour, tinted by its room's light.
class RectangularLight : public RoomObject {
public:
    RectangularLight(int width, int height, Jexora::JexColor color);

    void Draw() override;
    JexMath::Rectangle DestRect() const { return destRect; }

private:
    JexMath::Rectangle destRect;
};

}  // namespace Questrel
