/*
 * Turns objects into fixed-layout records and back by walking a list of property names.
 * BuildStructure makes and caches that list, Write and Read move values through JexUtil's property
 * access, and WriteFile and ReadFile wrap the two around a storage stream. The type of a
 * property's current value selects its encoding on both sides. Nothing in a record marks its
 * fields or lengths, so changing an order, a type or a field length changes how existing records
 * are read.
 */
#include "engine/save/DataFileSerializer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/graphics/Utf8.h"
#include "engine/save/IStorageManager.h"
#include "engine/save/SaveFileStream.h"

namespace Jexora {

namespace {

/// The bytes of the first `characters` characters of a UTF-8 value.
std::string_view LeadingCharacters(const std::string& value, int characters, const std::string& property) {
    // Counts bytes while i counts characters: for a two-byte character followed by a one-byte one,
    // it goes 0, 2, 3.
    std::size_t at = 0;
    for (int i = 0; i < characters; ++i) {
        if (at >= value.size()) {
            throw ArgumentError("DataFileSerializer: the text of " + property + " is shorter than its " +
                                std::to_string(characters) + " characters");
        }
        std::size_t length = Utf8::DecodeAt(value, at).Length;
        if (length == 0) throw ArgumentError("DataFileSerializer: the text of " + property + " is not UTF-8");
        at += length;
    }
    // The view points into value, so it is usable only while the caller's string lives and stays
    // unchanged.
    return std::string_view(value).substr(0, at);
}

void Put(std::ostream& bw, const char* bytes, std::size_t count) {
    bw.write(bytes, static_cast<std::streamsize>(count));
    if (!bw) throw std::ios_base::failure("DataFileSerializer: the record could not be written");
}

void Take(std::istream& br, char* bytes, std::size_t count, const std::string& property) {
    br.read(bytes, static_cast<std::streamsize>(count));
    // Compares the count actually read, so a field that is only partly there is rejected too.
    if (static_cast<std::size_t>(br.gcount()) != count) {
        throw FormatError("DataFileSerializer: the stream ends inside the field " + property);
    }
}

// Reads one character at a time, because the byte length of a field is known only once its
// characters are decoded; reading further ahead would consume bytes of the next field.
std::string ReadText(std::istream& br, int characters, const std::string& property) {
    std::string text;
    for (int i = 0; i < characters; ++i) {
        char lead = 0;
        Take(br, &lead, 1, property);
        const std::size_t length = Utf8::LengthFromLead(static_cast<std::uint8_t>(lead));
        if (length == 0) throw FormatError("DataFileSerializer: the text of " + property + " is not UTF-8");
        // Four bytes are the longest UTF-8 sequence.
        std::array<char, 4> sequence{lead, 0, 0, 0};
        Take(br, sequence.data() + 1, length - 1, property);
        // The lead byte only announces a length; decoding the whole sequence also checks the bytes
        // that follow it.
        if (Utf8::DecodeAt(std::string_view(sequence.data(), length), 0).Length != length) {
            throw FormatError("DataFileSerializer: the text of " + property + " is not UTF-8");
        }
        text.append(sequence.data(), length);
    }
    return text;
}

// The file name serves only the error message.
IStorageManager& Storage(const std::string& filename) {
    if (JexGame::Instance == nullptr || !JexGame::Instance->StorageManager) {
        throw InvalidOperation("DataFileSerializer: no storage manager for " + filename);
    }
    return *JexGame::Instance->StorageManager;
}

}  // namespace

// Expects the type's properties to be registered already, which GetElementStructure sees to by
// calling DeclareDataFileFields first.
const DataFileSerializer::Layout& DataFileSerializer::BuildStructure(std::type_index type) {
    std::vector<std::string> names = JexUtil::PropertyNames(type);
    Layout layout;
    for (const std::string& name : names) {
        const std::any& declaration = JexUtil::PropertyDeclaration(type, name);
        const auto* attribute = std::any_cast<DataFileElementAttribute>(&declaration);
        // A lone property needs no order, so it may go undeclared. It then gets a FieldLength of
        // 0, so a lone text must still be declared to take up any bytes.
        if (attribute == nullptr && names.size() > 1) {
            throw InvalidOperation(std::string("DataFileSerializer: property ") + name + " of " + type.name() +
                                   " has no DataFileElementAttribute, so its order is unknown");
        }
        layout.push_back({attribute ? *attribute : DataFileElementAttribute{}, name});
    }
    // Stable, so fields of equal order keep the sequence of PropertyNames: A, B, C with orders 2,
    // 1, 2 become B, A, C.
    std::stable_sort(
        layout.begin(), layout.end(),
        [](const DataFileElementStructure& a, const DataFileElementStructure& b) { return a.CompareTo(b) < 0; });
    // References to elements of an unordered_map survive later insertions, so the returned layout
    // stays valid as other types are added.
    return typeStructures[type] = std::move(layout);
}

void DataFileSerializer::Write(const JexUtil::PropertyTarget& target, const Layout& layout, std::ostream& bw) {
    for (const DataFileElementStructure& field : layout) {
        std::any value = JexUtil::GetProperty(target, field.PropertyInfo);
        if (const auto* number = std::any_cast<std::int32_t>(&value)) {
            // Shifting unsigned bits makes the record independent of the machine's byte order: 258
            // is written as 02 01 00 00 and -2 as FE FF FF FF.
            auto bits = static_cast<std::uint32_t>(*number);
            const std::array<char, 4> bytes{static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                                            static_cast<char>((bits >> 16) & 0xFF),
                                            static_cast<char>((bits >> 24) & 0xFF)};
            Put(bw, bytes.data(), bytes.size());
        } else if (const auto* shortNumber = std::any_cast<std::uint16_t>(&value)) {
            const std::array<char, 2> bytes{static_cast<char>(*shortNumber & 0xFF),
                                            static_cast<char>((*shortNumber >> 8) & 0xFF)};
            Put(bw, bytes.data(), bytes.size());
        } else if (const auto* text = std::any_cast<std::string>(&value)) {
            // A longer text is cut to the field: ABCDE with a length of 3 writes ABC. The bytes
            // still belong to value, so they are written before it goes out of scope.
            std::string_view bytes = LeadingCharacters(*text, field.Attribute.FieldLength, field.PropertyInfo);
            Put(bw, bytes.data(), bytes.size());
        }
    }
}

void DataFileSerializer::Read(const JexUtil::PropertyTarget& target, const Layout& layout, std::istream& br) {
    for (const DataFileElementStructure& field : layout) {
        // The freshly made object's value tells the field's kind.
        std::any current = JexUtil::GetProperty(target, field.PropertyInfo);
        if (current.type() == typeid(std::int32_t)) {
            std::array<char, 4> bytes{};
            Take(br, bytes.data(), bytes.size(), field.PropertyInfo);
            std::uint32_t bits = 0;
            // Starts from the last, most significant byte: 02 01 00 00 builds up 0, 0, 1, 258. The
            // unsigned cast keeps a byte of 0x80 or more from being sign-extended over the higher
            // bits.
            for (int i = 3; i >= 0; --i)
                bits = (bits << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
            JexUtil::SetProperty(target, field.PropertyInfo, std::any(static_cast<std::int32_t>(bits)));
        } else if (current.type() == typeid(std::uint16_t)) {
            std::array<char, 2> bytes{};
            Take(br, bytes.data(), bytes.size(), field.PropertyInfo);
            auto number = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                                     (static_cast<unsigned char>(bytes[1]) << 8));
            JexUtil::SetProperty(target, field.PropertyInfo, std::any(number));
        } else if (current.type() == typeid(std::string)) {
            // Fields are set one by one, so a failure further on leaves the target partly filled;
            // Deserialize then throws without returning the object.
            JexUtil::SetProperty(target, field.PropertyInfo,
                                 std::any(ReadText(br, field.Attribute.FieldLength, field.PropertyInfo)));
        }
    }
}

void DataFileSerializer::WriteFile(const JexUtil::PropertyTarget& target, const Layout& layout,
                                   const std::string& filename) {
    std::unique_ptr<std::iostream> stream = Storage(filename).OpenSaveFile(filename, false, true);
    if (!stream) throw InvalidOperation("DataFileSerializer: could not create " + filename);
    Write(target, layout, *stream);
    // Reached only when Write has not thrown, so an incomplete record never gets this explicit
    // Close.
    if (auto* file = dynamic_cast<SaveFileStream*>(stream.get())) {
        file->Close();
    } else {
        // Forces buffered bytes out while an error can still be reported; one found during
        // destruction would go unnoticed.
        stream->flush();
        if (!*stream) throw std::ios_base::failure("DataFileSerializer: could not write " + filename);
    }
}

void DataFileSerializer::ReadFile(const JexUtil::PropertyTarget& target, const Layout& layout,
                                  const std::string& filename) {
    std::unique_ptr<std::iostream> stream = Storage(filename).OpenSaveFile(filename, true, false);
    if (!stream) throw LookupError("DataFileSerializer: could not open " + filename);
    // Stops after one record, so any bytes that follow it in the file are ignored.
    Read(target, layout, *stream);
}

}  // namespace Jexora
