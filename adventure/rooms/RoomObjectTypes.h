#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace Questrel {

class RoomObject;

/// One placeable room-object type: its class name (without namespace) as room layouts and the
/// catalogue write it, its exact C++ type, and a factory of an object with default settings.
struct RoomObjectType {
    std::string Name;
    std::type_index Type;
    std::function<std::shared_ptr<RoomObject>()> Make;
};

/// What room layouts need of the catalogue of placeable types: the type behind a name, the name
/// behind an exact type, and the available counts that placing and removing change. The item
/// catalogue implements it; the in-game state points at the one in use.
class RoomObjectTypes {
public:
    virtual ~RoomObjectTypes() = default;

    /// The type registered under the name, or none.
    virtual const RoomObjectType* FindType(const std::string& name) const = 0;
    /// The type registered for exactly this class (not a base of it), or none.
    virtual const RoomObjectType* FindType(std::type_index type) const = 0;
    virtual void DecrementAvailable(const std::string& name) = 0;
    virtual void IncrementAvailable(const std::string& name) = 0;
};

}  // namespace Questrel
