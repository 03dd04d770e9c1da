/*
 * Keeps one table from type to converter and gives the refusing defaults that derived converters
 * override. Attach fills the table and For reads it; both reach it through Attached.
 */
#include "engine/core/JexTypeConverter.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Errors.h"

namespace Jexora {

namespace {

// The table is built on the first call, so converters can be attached while other sources' statics
// are still being made, in whatever order those run.
std::unordered_map<std::type_index, std::shared_ptr<const JexTypeConverter>>& Attached() {
    static std::unordered_map<std::type_index, std::shared_ptr<const JexTypeConverter>> converters;
    return converters;
}

}  // namespace

bool JexTypeConverter::CanConvertFrom(const std::any& /*context*/, std::type_index /*sourceType*/) const {
    return false;
}

std::any JexTypeConverter::ConvertFrom(const std::any& /*context*/, const std::locale& /*culture*/,
                                       const std::any& value) const {
    throw NotSupported(std::string("type converter: cannot convert from ") + value.type().name());
}

std::any JexTypeConverter::ConvertTo(const std::any& /*context*/, const std::locale& /*culture*/, const std::any& value,
                                     std::type_index destinationType) const {
    // The match is on the exact type, with no numeric or base-class conversion.
    if (std::type_index(value.type()) == destinationType) return value;
    throw NotSupported(std::string("type converter: cannot convert ") + value.type().name() + " to " +
                       destinationType.name());
}

const JexTypeConverter* JexTypeConverter::For(std::type_index type) {
    const auto& converters = Attached();
    const auto found = converters.find(type);
    // The table keeps ownership; replacing the converter through Attach can end the life of the
    // pointer returned here.
    return found != converters.end() ? found->second.get() : nullptr;
}

bool JexTypeConverter::Attach(std::type_index type, std::shared_ptr<const JexTypeConverter> converter) {
    Attached()[type] = std::move(converter);
    return true;
}

bool JexTypeConverter::IsText(std::type_index type) {
    // A string literal stored in a std::any decays to const char*, so it counts as text; a plain
    // char* does not.
    return type == typeid(std::string) || type == typeid(std::string_view) || type == typeid(const char*);
}

}  // namespace Jexora
