#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace Questrel {

/// The arena of an adventure's world. Every room, room object and character lives here from its
/// making until the in-game state's Stop ends the world, also while it is carried, shut in, used
/// up or out of the scene; so the links between world objects are plain pointers. Ending the world
/// first makes every WorldInstance read as none, then releases the objects, newest first.
class World {
public:
    World() = delete;

    /// Handed out by Make alone. A constructor that takes one can only be reached through Make, so
    /// what it sets up for the second construction phase is never left undone.
    class MakeKey {
        friend class World;
        MakeKey() = default;
    };

    /// Makes a world object and keeps it. A type with a second construction phase (a member
    /// `Constructed()`) has it run once the object is whole and owned, so that it reaches the
    /// derived overrides and shared_from_this; a derived class's own settings follow its call of
    /// the base's `Constructed()`. A type that takes a MakeKey before the arguments gets one.
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args) {
        std::shared_ptr<T> object;
        if constexpr (std::is_constructible_v<T, MakeKey, Args...>) {
            object = std::make_shared<T>(MakeKey{}, std::forward<Args>(args)...);
        } else {
            object = std::make_shared<T>(std::forward<Args>(args)...);
        }
        Keep(object);
        if constexpr (requires { object->Constructed(); }) object->Constructed();
        return object;
    }

    /// Keeps an object made elsewhere until the world ends; keeping it again changes nothing.
    template <class T>
    static void Keep(const std::shared_ptr<T>& object) {
        if (object) KeepErased(std::shared_ptr<const void>(object), MostDerived(object.get()));
    }
    /// Whether the object is kept by the current world.
    template <class T>
    static bool Keeps(const T& object) {
        return KeepsAddress(MostDerived(&object));
    }
    /// How many objects the current world keeps.
    static std::size_t Count();
    /// Grows by one each time a world ends; instances set in an earlier world read as none.
    static std::uint64_t Generation();
    /// Ends the world (the in-game state's Stop, after the removal hooks have run). Objects made
    /// while it ends belong to the next world.
    static void End();

private:
    template <class T>
    static const void* MostDerived(const T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return object;
        }
    }
    static bool KeepsAddress(const void* address);
    static void KeepErased(std::shared_ptr<const void> object, const void* address);
};

}  // namespace Questrel
