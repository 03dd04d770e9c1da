#pragma once
#include <string>

#include "engine/save/DataFileElementAttribute.h"

namespace Jexora {

/// One field of a record layout: the property it reads and writes and its declaration.
struct DataFileElementStructure {
    DataFileElementAttribute Attribute;
    /// The property's name in its type's property table.
    std::string PropertyInfo;

    /// Negative, zero or positive as this field comes before, with or after the other.
    int CompareTo(const DataFileElementStructure& other) const { return Attribute.Order - other.Attribute.Order; }
};

}  // namespace Jexora
