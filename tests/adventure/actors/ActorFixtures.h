#pragma once
// Props for the actor tests: an interactable that counts its uses, and ways to place things.
#include <memory>
#include <string>

#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/objects/InteractableEntity.h"
#include "tests/adventure/FixtureWorld.h"

namespace QuestrelTest {

/// A small screen draws quickly; for tests that do not look at the screen.
inline Platform::HeadlessOptions SmallScreen() {
    Platform::HeadlessOptions options = AdventureHarness::Options();
    options.Width = 224;
    options.Height = 126;
    return options;
}

/// Answers "Interact" with its action text and counts the uses.
class Thing : public InteractableEntity {
public:
    explicit Thing(const std::string& action = "Use Thing") : InteractableEntity("Crate") { SetActionString(action); }
    bool Interact(RoomObject& entity) override {
        ++Uses;
        return true;
    }
    int Uses = 0;
};

/// Puts an object with its left edge at x art pixels into the room, standing on the middle line.
template <class T>
T& Place(Room& room, const std::shared_ptr<T>& object, float x) {
    room.AddObject(object, x * FixtureWorld::P, room.FloorMid());
    return *object;
}

/// An item named name lying in the room at x art pixels.
inline InventoryItem& PlaceItem(Room& room, float x, const std::string& name = "Cup") {
    auto item = World::Make<InventoryItem>("Crate");
    item->SetName(name);
    item->Drop(room.StartX + x * FixtureWorld::P, room.FloorMid() - item->Height, &room);
    item->DX = 0;
    item->DY = 0;
    return *item;
}

}  // namespace QuestrelTest
