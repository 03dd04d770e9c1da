#pragma once
#include <optional>
#include <string_view>

namespace Jexora {

/// The kind of a tile layer.
enum class ETileLayerType { Decoration = 0, Collision = 1, Trigger = 2, Gradient = 3 };

/// The enumerator's name, as a stored level spells it.
constexpr std::string_view ToString(ETileLayerType type) {
    switch (type) {
        case ETileLayerType::Decoration:
            return "Decoration";
        case ETileLayerType::Collision:
            return "Collision";
        case ETileLayerType::Trigger:
            return "Trigger";
        case ETileLayerType::Gradient:
            return "Gradient";
    }
    return "Decoration";
}

/// The kind of that name; none for any other text.
constexpr std::optional<ETileLayerType> ParseTileLayerType(std::string_view name) {
    for (ETileLayerType type :
         {ETileLayerType::Decoration, ETileLayerType::Collision, ETileLayerType::Trigger, ETileLayerType::Gradient})
        if (ToString(type) == name) return type;
    return std::nullopt;
}

}  // namespace Jexora
