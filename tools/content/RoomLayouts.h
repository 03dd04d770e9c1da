#pragma once

#include <string>
#include <vector>

#include "tools/content/SourceFile.h"

namespace BrolloContent {

/// The room layouts: a readable list of which catalogued furniture stands where in each room,
/// packaged as the room-layout store "BrolloRooms.bytes" in the save text format.
class RoomLayouts {
public:
    struct Entry {
        std::string Type;
        int X = 0;  // art pixels from the room's left edge to the object's left edge
        int Y = 0;  // art pixels from the room's top to the object's bottom edge
    };
    struct RoomLayout {
        std::string Room;
        std::vector<Entry> Entries;
    };

    static inline const char* const SourceName = "rooms/layouts.txt";
    static inline const char* const OutputName = "BrolloRooms.bytes";

    /// Lines "room NAME" open a room; indented lines "TYPE X Y" follow. Throws SourceError for a
    /// malformed line, an object outside a room, a room named twice or a negative number.
    static std::vector<RoomLayout> Parse(const SourceFile& file);
    /// Per room a text key with its entries "TYPE-X-Y" joined by ",", in the order given.
    static std::string Store(const std::vector<RoomLayout>& rooms);
};

}  // namespace BrolloContent
