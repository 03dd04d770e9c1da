#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "adventure/rooms/RoomObjectTypes.h"
#include "adventure/state/World.h"

namespace Questrel {

/// One entry of the item catalogue: a placeable room-object type and its available count, which
/// placing and removing change but which gates nothing.
struct ItemInfo {
    explicit ItemInfo(RoomObjectType type) : Type(std::move(type)) {}

    /// The entry for class T under its class name; its factory makes a world object with T's
    /// default settings.
    template <class T>
    static ItemInfo Of(const std::string& name) {
        return ItemInfo(RoomObjectType{name, std::type_index(typeid(T)),
                                       [] { return std::shared_ptr<RoomObject>(World::Make<T>()); }});
    }

    RoomObjectType Type;
    int NumAvailable = 0;
    bool IsAvailable() const { return true; }
};

}  // namespace Questrel
