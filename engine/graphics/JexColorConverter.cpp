/*
 * Moves colours in and out of std::any: it recognises the text or colour type held, lets JexColor
 * do the parsing and formatting, and hands what it does not recognise to the base converter.
 */
#include "engine/graphics/JexColorConverter.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/JexColor.h"

namespace Jexora {

namespace {

/// The text a value holds, when it holds text; a null C string is empty text.
std::optional<std::string_view> TextOf(const std::any& value) {
    // The any_cast matches the exact stored type. The view points into the value's own storage, so
    // it must be used while that value lives, as ConvertFrom does by parsing at once.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<std::string_view>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text != nullptr ? *text : std::string_view();
    return std::nullopt;
}

}  // namespace

bool JexColorConverter::CanConvertFrom(const std::any& context, std::type_index sourceType) const {
    return IsText(sourceType) || JexTypeConverter::CanConvertFrom(context, sourceType);
}

std::any JexColorConverter::ConvertFrom(const std::any& context, const std::locale& culture,
                                        const std::any& value) const {
    if (const std::optional<std::string_view> text = TextOf(value)) return JexColor::Parse(*text);
    return JexTypeConverter::ConvertFrom(context, culture, value);
}

std::any JexColorConverter::ConvertTo(const std::any& context, const std::locale& culture, const std::any& value,
                                      std::type_index destinationType) const {
    // The pointer form of any_cast yields null instead of throwing, so a value of another type
    // falls through to the base.
    if (const auto* color = std::any_cast<JexColor>(&value); color != nullptr && destinationType == typeid(std::string))
        return color->ToString();
    return JexTypeConverter::ConvertTo(context, culture, value, destinationType);
}

}  // namespace Jexora
