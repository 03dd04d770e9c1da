/*
 * Holds the one process-wide arena that owns world objects, with a set of their addresses beside
 * the list so that keeping and lookup need no search.
 */
#include "adventure/state/World.h"

#include <unordered_set>
#include <vector>

namespace Questrel {

namespace {

struct Arena {
    std::vector<std::shared_ptr<const void>> objects;
    std::unordered_set<const void*> addresses;
    std::uint64_t generation = 1;
};

Arena& TheArena() {
    static Arena arena;
    return arena;
}

}  // namespace

void World::KeepErased(std::shared_ptr<const void> object, const void* address) {
    Arena& arena = TheArena();
    if (!arena.addresses.insert(address).second) return;
    arena.objects.push_back(std::move(object));
}

bool World::KeepsAddress(const void* address) { return TheArena().addresses.contains(address); }

std::size_t World::Count() { return TheArena().objects.size(); }

std::uint64_t World::Generation() { return TheArena().generation; }

void World::End() {
    Arena& arena = TheArena();
    ++arena.generation;
    // Taken out first: a destructor that makes or keeps an object starts the next world cleanly.
    std::vector<std::shared_ptr<const void>> ending = std::move(arena.objects);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    arena.objects.clear();
    // Forgotten before the objects die, since a later object may reuse a freed address and must
    // still be kept.
    arena.addresses.clear();
    while (!ending.empty()) ending.pop_back();
}

}  // namespace Questrel
