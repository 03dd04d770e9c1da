#pragma once
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/save/JexSaveState.h"

namespace Brollo {

/// The story's progress: the 34 boolean keys of the save state, named once here.
namespace StoryFlag {
inline constexpr std::string_view HaveBread = "HaveBread";
inline constexpr std::string_view ConsoleHasGorbwing = "ConsoleHasGorbwing";
inline constexpr std::string_view CanStuffBrollo = "CanStuffBrollo";
inline constexpr std::string_view HaveLadder = "HaveLadder";
inline constexpr std::string_view LeonArrived = "LeonArrived";
inline constexpr std::string_view StuffedBrollo = "StuffedBrollo";
inline constexpr std::string_view BrolloInOven = "BrolloInOven";
inline constexpr std::string_view HaveBrusselShooter = "HaveBrusselShooter";
inline constexpr std::string_view HaveServingSpoon = "HaveServingSpoon";
inline constexpr std::string_view PropaneInHeater = "PropaneInHeater";
inline constexpr std::string_view HeaterOn = "HeaterOn";
inline constexpr std::string_view ScaredPigeon = "ScaredPigeon";
inline constexpr std::string_view TwinsDistracted = "TwinsDistracted";
inline constexpr std::string_view MomFreakout = "MomFreakout";
inline constexpr std::string_view PotatoesMashed = "PotatoesMashed";
inline constexpr std::string_view BoatHasGravy = "BoatHasGravy";
inline constexpr std::string_view DiningTableExtended = "DiningTableExtended";
inline constexpr std::string_view DiningTableHasBoard = "DiningTableHasBoard";
inline constexpr std::string_view DiningTableHasTablecloth = "DiningTableHasTablecloth";
inline constexpr std::string_view YamsOnTable = "YamsOnTable";
inline constexpr std::string_view GravyOnTable = "GravyOnTable";
inline constexpr std::string_view GreenBeansOnTable = "GreenBeansOnTable";
inline constexpr std::string_view CranberrySauceOnTable = "CranberrySauceOnTable";
inline constexpr std::string_view JelloSaladOnTable = "JelloSaladOnTable";
inline constexpr std::string_view MashedPotatoesOnTable = "MashedPotatoesOnTable";
inline constexpr std::string_view TableIsSet = "TableIsSet";
inline constexpr std::string_view PicklesMissing = "PicklesMissing";
inline constexpr std::string_view SlicedHamOnTable = "SlicedHamOnTable";
inline constexpr std::string_view PicklesFound = "PicklesFound";
inline constexpr std::string_view BrolloCooked = "BrolloCooked";
inline constexpr std::string_view BrolloOnTable = "BrolloOnTable";
inline constexpr std::string_view AdultsSitting = "AdultsSitting";
inline constexpr std::string_view KidsSitting = "KidsSitting";
inline constexpr std::string_view PlayedIntroText = "PlayedIntroText";

/// Every flag, in the order the story table lists them.
inline constexpr std::string_view All[] = {HaveBread,
                                           ConsoleHasGorbwing,
                                           CanStuffBrollo,
                                           HaveLadder,
                                           LeonArrived,
                                           StuffedBrollo,
                                           BrolloInOven,
                                           HaveBrusselShooter,
                                           HaveServingSpoon,
                                           PropaneInHeater,
                                           HeaterOn,
                                           ScaredPigeon,
                                           TwinsDistracted,
                                           MomFreakout,
                                           PotatoesMashed,
                                           BoatHasGravy,
                                           DiningTableExtended,
                                           DiningTableHasBoard,
                                           DiningTableHasTablecloth,
                                           YamsOnTable,
                                           GravyOnTable,
                                           GreenBeansOnTable,
                                           CranberrySauceOnTable,
                                           JelloSaladOnTable,
                                           MashedPotatoesOnTable,
                                           TableIsSet,
                                           PicklesMissing,
                                           SlicedHamOnTable,
                                           PicklesFound,
                                           BrolloCooked,
                                           BrolloOnTable,
                                           AdultsSitting,
                                           KidsSitting,
                                           PlayedIntroText};
inline constexpr int Count = static_cast<int>(sizeof(All) / sizeof(All[0]));
static_assert(Count == 34);
}  // namespace StoryFlag

/// Reading and writing story flags in the save state.
namespace Story {
/// The save key of a flag named above, made once: prompts read flags every frame, and a key made
/// for each read would be an allocation each time. None for another name.
inline const std::string* KeyOf(std::string_view flag) {
    static const std::vector<std::string> keys(std::begin(StoryFlag::All), std::end(StoryFlag::All));
    for (const std::string& key : keys)
        if (key == flag) return &key;
    return nullptr;
}
/// Whether the flag is set; an absent key is false, and so is a key of another kind, which only a
/// damaged save file holds.
inline bool Has(std::string_view flag) {
    try {
        if (const std::string* key = KeyOf(flag)) return Jexora::JexSaveState::GetBool(*key);
        return Jexora::JexSaveState::GetBool(std::string(flag));
    } catch (const Jexora::InvalidOperation&) {
        return false;
    }
}
/// Sets the flag in memory; it reaches disk with the next save.
inline void Set(std::string_view flag) { Jexora::JexSaveState::SetBool(std::string(flag), true); }
/// Sets the flag and writes the whole save file at once.
inline void SetAndSave(std::string_view flag) {
    Set(flag);
    Jexora::JexSaveState::Save();
}
}  // namespace Story

}  // namespace Brollo
