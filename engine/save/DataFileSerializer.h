#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/JexUtil.h"
#include "engine/save/DataFileElementAttribute.h"
#include "engine/save/DataFileElementStructure.h"

namespace Jexora {

class IStorageManager;

/// Writes an object as one fixed-layout binary record and reads such a record back into a new
/// object. The record is the declared fields in ascending Order with nothing around or between
/// them: a std::int32_t takes 4 bytes and a std::uint16_t 2, both little-endian; a std::string
/// takes exactly FieldLength characters of UTF-8; a property of any other type takes no place.
///
/// A record type declares its fields in a static DeclareDataFileFields(), which registers each
/// property with JexUtil::RegisterProperty and a DataFileElementAttribute as its declaration. The
/// serializer calls it the first time it needs the type's layout and keeps the layout for the run.
/// Main thread only.
class DataFileSerializer {
public:
    DataFileSerializer() = delete;

    using Layout = std::vector<DataFileElementStructure>;

    /// The type's layout, sorted by Order. Throws InvalidOperation when the type has more than one
    /// property and one of them carries no DataFileElementAttribute.
    template <typename T>
    static const Layout& GetElementStructure() {
        auto cached = typeStructures.find(std::type_index(typeid(T)));
        if (cached != typeStructures.end()) return cached->second;
        T::DeclareDataFileFields();
        return BuildStructure(typeid(T));
    }

    /// Throws ArgumentError for a text shorter than its field (the earlier fields are already
    /// written) and std::ios_base::failure when the stream fails.
    template <typename T>
    static void Serialize(const T& obj, std::ostream& bw) {
        Write(JexUtil::PropertyTarget::Of(obj), GetElementStructure<T>(), bw);
    }
    /// Writes the record as the whole file, through the application's storage manager. The file
    /// is replaced only once the record is complete.
    template <typename T>
    static void Serialize(const T& obj, const std::string& filename) {
        const Layout& layout = GetElementStructure<T>();
        WriteFile(JexUtil::PropertyTarget::Of(obj), layout, filename);
    }

    /// A new T read from the next record of the stream. Throws FormatError when the stream ends
    /// before the record is complete or a text is not UTF-8.
    template <typename T>
    static T Deserialize(std::istream& br) {
        T obj{};
        Read(JexUtil::PropertyTarget::Of(obj), GetElementStructure<T>(), br);
        return obj;
    }
    /// Reads one record from the start of an existing file, through the application's storage
    /// manager.
    template <typename T>
    static T Deserialize(const std::string& filename) {
        const Layout& layout = GetElementStructure<T>();
        T obj{};
        ReadFile(JexUtil::PropertyTarget::Of(obj), layout, filename);
        return obj;
    }

private:
    static const Layout& BuildStructure(std::type_index type);
    static void Write(const JexUtil::PropertyTarget& target, const Layout& layout, std::ostream& bw);
    static void Read(const JexUtil::PropertyTarget& target, const Layout& layout, std::istream& br);
    static void WriteFile(const JexUtil::PropertyTarget& target, const Layout& layout, const std::string& filename);
    static void ReadFile(const JexUtil::PropertyTarget& target, const Layout& layout, const std::string& filename);

    static inline std::unordered_map<std::type_index, Layout> typeStructures;
};

}  // namespace Jexora
