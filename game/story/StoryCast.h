#pragma once
// What the dinner table and the ending ask of the characters and the food, in one place.
#include <string>

namespace Questrel {
class AdventurePlayer;
class InventoryItem;
class Speaker;
}  // namespace Questrel

namespace Brollo {

class Table;

namespace StoryCast {

/// What a carried item is to the dining table.
enum class TableThing {
    Other,
    FenceBoard,
    TableCloth,
    Brollo,
    Yams,
    Gravy,
    CranberrySauce,
    JelloSalad,
    MashedPotatoes,
    GreenBeans
};

TableThing KindOf(Questrel::InventoryItem& item);
/// Whether the item is a cooked brollo.
bool IsCooked(Questrel::InventoryItem& item);
/// Whether the item is the potato bowl with potatoes in it.
bool BowlHasPotatoes(Questrel::InventoryItem& item);

void RefreshMomReminders();
void RefreshMomIdleActions();
void RefreshNinaIdleActions();
/// Mom's errand for the ham, once the table is first set.
void StartMomHamErrand();

/// The seated characters eat.
void SetEating(bool eat);
Questrel::Speaker* Mom();
Questrel::Speaker* Dad();
Questrel::Speaker* UncleLeon();
/// Everybody but the player and the cat leaves the night scene.
void RemoveDinerGuests();
void PlaceSnowballBeside(Questrel::AdventurePlayer& player);
void SnowballJumps();
void HidePotatoes();
/// A new pie on the table, forced.
void PutPieOn(Table& table);

}  // namespace StoryCast
}  // namespace Brollo
