#pragma once
// The game's own moves, made of the driver's: pushing Granny, opening and fetching, serving,
// handing things to people who walk about, and shooting the spoon out of the crow's nest.
#include <string_view>

#include "engine/core/JexPixelScene.h"
#include "tests/playtest/Driver.h"

namespace Questrel {
class ItemContainer;
class InventoryItem;
class InteractableEntity;
}  // namespace Questrel
namespace Brollo {
class DiningTable;
class Granny;
}  // namespace Brollo

namespace Playtest {

bool Has(std::string_view flag);
void WaitForFlag(Driver& d, std::string_view flag, float seconds);
/// Art pixels in screen pixels.
float Art(float pixels);

Brollo::Granny& Granny(Driver& d);
Brollo::DiningTable& Table(Driver& d);

/// Pushes Granny to the room until her middle is within `tolerance` art pixels of x, and lets go.
void PushGranny(Driver& d, Questrel::Room& room, float x, float tolerance);
void PushGrannyTo(Driver& d, const Questrel::RoomObject& object, float tolerance);
/// Opens a closed container by interacting with it.
void Open(Driver& d, Questrel::ItemContainer& container);
/// Takes an item, opening what holds it first, then runs the driver's AfterTaking.
void Fetch(Driver& d, Questrel::InventoryItem& item);
/// Fetches the item and serves it on the dining table.
void Serve(Driver& d, Questrel::InventoryItem& item, std::string_view flag);
/// Hands an item to someone who walks about, fetching it again if it went astray.
void Give(Driver& d, Questrel::InventoryItem& item, Questrel::InteractableEntity& person, std::string_view flag);
/// Shoots sprouts at the spoon in the crow's nest until it falls out.
void ShootSpoonOut(Driver& d);

template <class T>
bool InScene() {
    Brollo::InGame* state = Brollo::InGame::Instance();
    if (!state || !state->Scene) return false;
    for (const auto& object : state->Scene->Objects)
        if (dynamic_cast<T*>(object.get())) return true;
    return false;
}

}  // namespace Playtest
