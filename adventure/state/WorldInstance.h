#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "adventure/state/World.h"
#include "engine/core/Errors.h"

namespace Questrel {

/// The static `Instance` of a unique world object: a link that does not own. The object's
/// constructor sets it (the last one made wins); when the world ends it reads as none, with no
/// clean-up of its own, so a stale instance can never be reached.
template <class T>
class WorldInstance {
public:
    WorldInstance() = default;
    WorldInstance(const WorldInstance&) = delete;
    WorldInstance& operator=(const WorldInstance&) = delete;

    WorldInstance& operator=(T* object) {
        target = object;
        generation = World::Generation();
        return *this;
    }
    WorldInstance& operator=(std::nullptr_t) {
        target = nullptr;
        return *this;
    }

    /// The instance of the current world, or none.
    T* Get() const { return generation == World::Generation() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Throws InvalidOperation when there is none.
    T& operator*() const { return Require(); }
    T* operator->() const { return &Require(); }

    friend bool operator==(const WorldInstance& instance, std::nullptr_t) { return instance.Get() == nullptr; }
    friend bool operator==(const WorldInstance& instance, const T* object) { return instance.Get() == object; }

private:
    T& Require() const {
        T* object = Get();
        if (!object)
            throw Jexora::InvalidOperation(std::string("No instance of ") + typeid(T).name() + " in this world");
        return *object;
    }

    T* target = nullptr;
    std::uint64_t generation = 0;
};

}  // namespace Questrel
