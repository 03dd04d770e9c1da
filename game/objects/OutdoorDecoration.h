#pragma once
// Bushes, flowers and the neighbour's awning, wall and wide window.
#include "adventure/objects/InteractableEntity.h"
#include "adventure/objects/SimpleObjects.h"

namespace Brollo {

/// The snowy bush Dad tends in the front yard.
class FallBush : public Questrel::InteractableEntity {
public:
    FallBush() : InteractableEntity("FallBushSnowy") {}
};

class FallBush2 : public Questrel::SimpleObject {
public:
    FallBush2() : SimpleObject("FallBush2Snowy") { depth = 0.75f; }
};

class FallBushBack : public Questrel::SimpleWallObject {
public:
    FallBushBack() : SimpleWallObject("FallBush2Snowy") { depth = 0.95f; }
};

class Flowers : public Questrel::SimpleStackable {
public:
    Flowers() : SimpleStackable("FlowersBlue") {}
};

class PeabodyAwning : public Questrel::SimpleWallObject {
public:
    PeabodyAwning() : SimpleWallObject("PeabodyAwning") {}
};

/// Drawn without the room's light.
class PeabodyFrontWall : public Questrel::SimpleWallObject {
public:
    PeabodyFrontWall() : SimpleWallObject("PeabodyFrontWall") { IsLit = false; }
};

class PeabodyWindow : public Questrel::SimpleWallObject {
public:
    PeabodyWindow() : SimpleWallObject("WindowWideFlat") {}
};

}  // namespace Brollo
