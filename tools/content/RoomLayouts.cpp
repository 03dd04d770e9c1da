/*
 * Reads the list of rooms and their objects, and writes it out as the compact text of the store.
 * Parse attaches each indented line to the latest room line, so the order of lines carries
 * meaning. Its checks on names and numbers also protect Store, which joins the fields with
 * separators and does no checking or escaping of its own.
 */
#include "tools/content/RoomLayouts.h"

#include <cctype>

namespace BrolloContent {

namespace {
// Accepts a letter followed by letters or digits. That keeps '-', ',' and line breaks out of
// names, which Store would otherwise mix up with its separators. The casts are needed because the
// character functions are undefined for negative char values.
bool IsIdentifier(const std::string& word) {
    if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0]))) return false;
    for (char c : word)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

std::vector<RoomLayouts::RoomLayout> RoomLayouts::Parse(const SourceFile& file) {
    std::vector<RoomLayout> rooms;
    for (const auto& line : file.Lines) {
        // Blank lines must go first: an indented one would otherwise be taken for an object with
        // too few words.
        if (SourceFile::IsBlankOrComment(line.Text)) continue;
        auto words = SourceFile::Words(line.Text);
        if (!SourceFile::IsIndented(line.Text)) {
            if (words.size() != 2 || words[0] != "room") file.Fail(line.Number, "written room NAME");
            if (!IsIdentifier(words[1])) file.Fail(line.Number, "the room name \"" + words[1] + "\" is not a name");
            for (const auto& room : rooms)
                if (room.Room == words[1]) file.Fail(line.Number, "the room " + words[1] + " is laid out twice");
            rooms.push_back({words[1], {}});
            continue;
        }
        // Without this check, rooms.back() below would be called on an empty vector.
        if (rooms.empty()) file.Fail(line.Number, "an object before the first room");
        if (words.size() != 3) file.Fail(line.Number, "written TYPE X Y");
        if (!IsIdentifier(words[0])) file.Fail(line.Number, "the type \"" + words[0] + "\" is not a class name");
        Entry entry{words[0], file.ToInt(words[1], line.Number, "X"), file.ToInt(words[2], line.Number, "Y")};
        // The store separates its fields with "-", so a number cannot carry a sign.
        if (entry.X < 0 || entry.Y < 0) file.Fail(line.Number, "X and Y cannot be negative");
        rooms.back().Entries.push_back(entry);
    }
    return rooms;
}

// Each room takes two lines. A room Hall with Chair at 10, 20 and Lamp at 5, 8 gives "SHall" and
// then "Chair-10-20,Lamp-5-8"; a room without objects gives an empty second line.
std::string RoomLayouts::Store(const std::vector<RoomLayout>& rooms) {
    std::string text;
    for (const auto& room : rooms) {
        std::string layout;
        for (const auto& entry : room.Entries) {
            if (!layout.empty()) layout += ',';
            layout += entry.Type + '-' + std::to_string(entry.X) + '-' + std::to_string(entry.Y);
        }
        text += 'S' + room.Room + '\n' + layout + '\n';
    }
    return text;
}

}  // namespace BrolloContent
