#pragma once
#include <string>

#include "adventure/objects/RoomObject.h"

namespace Questrel {

/// A room object showing one image.
class SimpleObject : public RoomObject {
public:
    explicit SimpleObject(const std::string& imageName) { InitializeFromSimpleImage(imageName); }
};

/// A simple object that stands on others: collision on, depth 0.6.
class SimpleStackable : public SimpleObject {
public:
    explicit SimpleStackable(const std::string& imageName) : SimpleObject(imageName) {
        verticalStackable = EItemStackable::Bottom;
        SetCollisionEnabled(true);
        depth = 0.6f;
    }
};

/// A simple object hung on the wall: collision on, depth 0.9.
class SimpleWallObject : public SimpleObject {
public:
    explicit SimpleWallObject(const std::string& imageName) : SimpleObject(imageName) {
        verticalPlacement = EItemPlacement::Wall;
        SetCollisionEnabled(true);
        depth = 0.9f;
    }
};

}  // namespace Questrel
