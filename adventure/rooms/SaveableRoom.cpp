/*
 * Turns a stored text layout into the objects of a room and writes the objects back as text.
 * LoadRooms reads the store, then LoadState adds each entry's object and settles it before the
 * next entry is parsed, followed by light level and wall colour. SaveRooms runs the other way,
 * gathering each room's text before the store is written. Both directions use the catalogue of the
 * current in-game state to match names with exact types, and adding or removing objects keeps its
 * available counts in step.
 */
#include "adventure/rooms/SaveableRoom.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <typeindex>
#include <vector>

#include "adventure/editing/ItemPlacer.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/objects/RoomObject.h"
#include "adventure/rooms/Door.h"
#include "adventure/rooms/RoomObjectTypes.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexEditableImage.h"
#include "engine/save/IJexSaveState.h"
#include "engine/save/JexSaveState.h"

namespace Questrel {

using namespace Jexora;

namespace {

// None without an in-game state. Types are then unknown: counts stay as they are, SaveState finds
// nothing to write and a layout entry throws.
Questrel::RoomObjectTypes* Catalogue() {
    return AdventureGameState::Instance ? AdventureGameState::Instance->RoomObjectTypes : nullptr;
}

const RoomObjectType* CataloguedType(const RoomObject& object) {
    Questrel::RoomObjectTypes* types = Catalogue();
    // The lookup uses the dynamic type, so an object of a derived class is not found under its
    // base's entry.
    return types ? types->FindType(std::type_index(typeid(object))) : nullptr;
}

/// Throws for the index-th entry (from 0) of a room's saved layout.
[[noreturn]] void LayoutError(const std::string& room, std::size_t index, const std::string& entry,
                              const std::string& why) {
    // Entries are numbered from 1 in the message: index 0 is reported as entry 1.
    throw FormatError("Room layout of " + room + ", entry " + std::to_string(index + 1) + " \"" + entry + "\": " + why);
}

// Keeps empty parts: "a,,b" gives three and an empty text gives one. A trailing comma in a layout
// therefore yields an empty last entry, which AddLayoutEntry refuses.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

/// A whole decimal number, all of the text; none otherwise.
std::optional<int> ParseNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    // Text such as "12a" stops before the end and a number too large for int sets the error, so
    // both give none.
    if (text.empty() || error != std::errc() || next != end) return std::nullopt;
    return value;
}

/// Whether the rectangles overlap by at least one art pixel both ways.
bool OverlapsByArtPixel(const JexMath::Rectangle& a, const JexMath::Rectangle& b) {
    // At least 1, because with a scale of 0 rectangles that merely touch would count as
    // overlapping. At scale 3 a shared strip 2 pixels wide is not an overlap.
    int scale = std::max(1, JexGame::PixelScale);
    int width = std::min(a.Right(), b.Right()) - std::max(a.Left(), b.Left());
    int height = std::min(a.Bottom(), b.Bottom()) - std::max(a.Top(), b.Top());
    return width >= scale && height >= scale;
}

}  // namespace

SaveableRoom::SaveableRoom(const std::string& backdropName)
    : Room(backdropName), IsSaveable(true), WallColor(DefaultWallColor) {
    lightLevel = 1;
}

SaveableRoom::SaveableRoom(World::MakeKey key, const std::string& zone, JexMath::Rectangle rectangle,
                           const std::string& backdropName)
    : Room(key, zone, rectangle, backdropName) {}

SaveableRoom::SaveableRoom(World::MakeKey key, const std::string& zone, float startX, float startY,
                           const std::string& backdropName)
    : Room(key, zone, startX, startY, backdropName) {}

SaveableRoom::~SaveableRoom() = default;

void SaveableRoom::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    Room::InitializeRoom(zone, rectangle);
    if (!backgroundIsEditable || !backdrop || !backdrop->Image()) return;
    editImage = std::make_shared<JexEditableImage>(backdrop->Image());
    JexColor remembered = WallColor;
    // The fresh copy still shows the backdrop's painted colour, so WallColor must name that colour
    // before repainting. Otherwise SetWallColor would look for the wrong pixels, or return at once
    // because old and new are equal.
    WallColor = DefaultWallColor;
    SetWallColor(remembered);
}

// The catalogue counts only real changes of the list: a repeated add or remove leaves it alone.
void SaveableRoom::AddObject(const std::shared_ptr<RoomObject>& object, bool addToScene) {
    // Asked before the base call, since afterwards the object is listed either way.
    const bool added = object && !ContainsObject(*object);
    Room::AddObject(object, addToScene);
    if (!added) return;
    if (const RoomObjectType* type = CataloguedType(*object)) Catalogue()->DecrementAvailable(type->Name);
}

void SaveableRoom::RemoveObject(RoomObject& object, bool removeFromScene) {
    const bool removed = ContainsObject(object);
    Room::RemoveObject(object, removeFromScene);
    if (!removed) return;
    if (const RoomObjectType* type = CataloguedType(object)) Catalogue()->IncrementAvailable(type->Name);
}

void SaveableRoom::SetWallColor(JexColor newColor) {
    // Pixels are recognised by the current WallColor, so the field must match what the image shows
    // and changes only after the repaint.
    if (newColor == WallColor) return;
    // Without an editable copy there is nothing to repaint: the colour is only remembered.
    if (editImage) {
        // The wall has a darker shade at 0.7 of its colour. It is computed the same way for old
        // and new, so the next repaint finds exactly the shade written by this one.
        JexColor shade = WallColor * 0.7f;
        JexColor newShade = newColor * 0.7f;
        for (int x = 0; x < editImage->ImageWidth(); ++x) {
            for (int y = 0; y < editImage->ImageHeight(); ++y) {
                JexColor pixel = editImage->GetPixel(x, y);
                if (pixel == WallColor) {
                    editImage->SetPixel(x, y, newColor);
                } else if (pixel == shade) {
                    editImage->SetPixel(x, y, newShade);
                }
            }
        }
        editImage->UpdateImageData();
    }
    WallColor = newColor;
}

bool SaveableRoom::LoadState() {
    if (!IsSaveable) return false;
    // The result speaks only of dropped objects; a missing layout, level or colour also gives
    // false.
    bool dropped = LoadLayout();
    LoadLightLevel();
    LoadWallColor();
    return dropped;
}

bool SaveableRoom::LoadLayout() {
    std::optional<std::string> layout;
    if (RoomSaveState) RoomSaveState->TryGetString(Name, layout);
    // No layout leaves the room's objects alone. A layout is added to whatever the room already
    // holds, as nothing is cleared first.
    if (!layout || layout->empty()) return false;
    bool dropped = false;
    std::vector<std::string> entries = Split(*layout, ',');
    for (std::size_t index = 0; index < entries.size(); ++index) {
        std::shared_ptr<RoomObject> object = AddLayoutEntry(index, entries[index]);
        // Settled before the next entry is added, so an item can go only into a container listed
        // before it. SaveState writes them in that order.
        if (SettleLayoutObject(*object)) dropped = true;
    }
    return dropped;
}

std::shared_ptr<RoomObject> SaveableRoom::AddLayoutEntry(std::size_t index, const std::string& entry) {
    auto fail = [&](const std::string& why) { LayoutError(Name, index, entry, why); };
    std::vector<std::string> fields = Split(entry, '-');
    // Fields after the third are ignored. A negative number cannot be written: "Chair--5-40"
    // splits into "Chair", "", "5" and "40", and the empty X is refused.
    if (fields.size() < 3) fail("needs a type, an X and a Y separated by \"-\"");
    std::optional<int> x = ParseNumber(fields[1]);
    std::optional<int> y = ParseNumber(fields[2]);
    if (!x || !y) fail("X and Y must be whole numbers");
    Questrel::RoomObjectTypes* types = Catalogue();
    const RoomObjectType* type = types ? types->FindType(fields[0]) : nullptr;
    if (!type || !type->Make) fail("no catalogued type named \"" + fields[0] + "\"");

    std::shared_ptr<RoomObject> object = type->Make();
    if (!object) fail("the type \"" + fields[0] + "\" made no object");
    float scale = static_cast<float>(JexGame::PixelScale);
    // The stored Y is the bottom edge. With StartY 100, scale 3 and Y 40 the bottom is 220, and
    // SaveState gets back (220 - 100) / 3 = 40.
    float bottom = static_cast<float>(TruncateToInt(StartY + static_cast<float>(*y) * scale));
    AddObject(object, static_cast<float>(*x) * scale, bottom);
    return object;
}

bool SaveableRoom::SettleLayoutObject(RoomObject& object) {
    JexMath::Rectangle bounds = ItemPlacer::GetBounds(object);
    if (auto* item = dynamic_cast<InventoryItem*>(&object)) {
        // Walks a copy of the list, because RemoveObject changes the original during the loop.
        for (RoomObject* candidate : std::vector<RoomObject*>(objects)) {
            auto* container = dynamic_cast<ItemContainer*>(candidate);
            if (!container || container->Item || !OverlapsByArtPixel(container->BoundingBox(), bounds)) continue;
            // Leaves the room before the container takes it. The caller's shared pointer keeps the
            // item alive in between.
            RemoveObject(*item, true);
            container->AddItem(*item, true);
            break;
        }
    }
    for (Door* door : Doors) {
        if (!OverlapsByArtPixel(bounds, ItemPlacer::GetBounds(*door))) continue;
        // One blocked door is enough; the return keeps the object from being taken out twice.
        ItemPlacer::TakeOut(object);
        return true;
    }
    return false;
}

// The player's save file may be damaged: there a value of the wrong kind or a colour that does
// not parse counts as absent, while the packaged store's faults are the content's and throw.

void SaveableRoom::LoadLightLevel() {
    // Full light unless a store says otherwise. The level is set on every load, unlike the wall
    // colour, which stays when none is found.
    float level = 1;
    if (RoomSaveState) RoomSaveState->TryGetFloat(Name + "LightLevel", level);
    try {
        JexSaveState::TryGetFloat(Name + "LightLevel", level);
    } catch (const InvalidOperation&) {
    }
    SetLightLevel(level);
}

void SaveableRoom::LoadWallColor() {
    std::optional<std::string> wall;
    if (RoomSaveState) RoomSaveState->TryGetString(Name + "WallColor", wall);
    std::optional<JexColor> color;
    // Parsed outside the try block, so a bad colour in the layout store reaches the caller.
    if (wall) color = JexColor::Parse(*wall);
    try {
        std::optional<std::string> savedWall;
        // A saved colour replaces the store's. If parsing it throws, the assignment never happens
        // and the store's colour remains; an entry found without text clears it.
        if (JexSaveState::TryGetString(Name + "WallColor", savedWall))
            color = savedWall ? std::optional<JexColor>(JexColor::Parse(*savedWall)) : std::nullopt;
    } catch (const InvalidOperation&) {
    } catch (const FormatError&) {
    }
    if (color) SetWallColor(*color);
}

void SaveableRoom::SaveState() {
    if (!IsSaveable || !SaveContents || !RoomSaveState) return;
    std::string text;
    // At least 1, as it is a divisor below.
    float scale = static_cast<float>(std::max(1, JexGame::PixelScale));
    auto append = [&text](const std::string& typeName, int x, int y) {
        if (!text.empty()) text += ",";
        // The minus sign separates the fields, so a number left of or above the room is written as 0.
        text += typeName + "-" + std::to_string(std::max(0, x)) + "-" + std::to_string(std::max(0, y));
    };
    for (RoomObject* object : objects) {
        const RoomObjectType* type = CataloguedType(*object);
        // Objects without a catalogued type could not be made again from a name, so they are left
        // out.
        if (!type) continue;
        // Fractions of an art pixel are lost: an offset of 125 at scale 3 is stored as 41 and
        // loads at 123.
        int x = TruncateToInt((object->X - StartX) / scale);
        int y = TruncateToInt((object->Y + object->Height - StartY) / scale);
        append(type->Name, x, y);
        auto* container = dynamic_cast<ItemContainer*>(object);
        // The item of a closed container follows it with the same position, so on loading it
        // overlaps the container and is put back inside.
        if (container && !container->Open() && container->Item)
            if (const RoomObjectType* itemType = CataloguedType(*container->Item)) append(itemType->Name, x, y);
    }
    if (text.empty()) {
        // Removes the older layout; otherwise a room that has been emptied would get its former
        // objects back.
        RoomSaveState->DeleteKey(Name);
    } else {
        RoomSaveState->SetString(Name, text);
    }
}

bool SaveableRoom::LoadRooms() {
    if (!RoomSaveState) throw InvalidOperation("LoadRooms: no room-layout store is installed");
    RoomSaveState->Load();
    bool dropped = false;
    AdventureGameState* state = AdventureGameState::Instance;
    if (!state) return false;
    // Every room is loaded even after one has dropped an object; a bad entry's exception ends the
    // loop.
    for (Room* room : state->AllRooms())
        if (auto* saveable = dynamic_cast<SaveableRoom*>(room))
            if (saveable->LoadState()) dropped = true;
    return dropped;
}

void SaveableRoom::SaveRooms() {
    AdventureGameState* state = AdventureGameState::Instance;
    if (state)
        for (Room* room : state->AllRooms())
            if (auto* saveable = dynamic_cast<SaveableRoom*>(room)) saveable->SaveState();
    // The rooms have only filled the store in memory so far; this single call saves it for all of
    // them.
    if (SaveContents && RoomSaveState) RoomSaveState->Save();
}

}  // namespace Questrel
