#pragma once
#include <string>

#include "engine/save/DataFileElementAttribute.h"

namespace Jexora {

/// One field of a record layout: the property it reads and writes and its declaration.
struct DataFileElementStructure {
    DataFileElementAttribute Attribute;
    /// The property's name in its type's property table.
    std::string PropertyInfo;

    /// -1, 0 or 1 as this field comes before, with or after the other. Compared rather than
    /// subtracted: the difference of two orders far apart does not fit an int.
    int CompareTo(const DataFileElementStructure& other) const {
        return (Attribute.Order > other.Attribute.Order) - (Attribute.Order < other.Attribute.Order);
    }
};

}  // namespace Jexora
