#pragma once
#include "engine/core/JexTypeConverter.h"

namespace Jexora {

/// JexColor's converter: text in the form JexColor::Parse reads ("255, 165, 0, 255") to a colour,
/// and a colour to that text. Everything else goes to the base converter.
class JexColorConverter : public JexTypeConverter {
public:
    /// True for text.
    bool CanConvertFrom(const std::any& context, std::type_index sourceType) const override;
    /// Text read as JexColor::Parse reads it, which throws FormatError for any other form.
    std::any ConvertFrom(const std::any& context, const std::locale& culture, const std::any& value) const override;
    /// A colour to std::string gives its ToString form.
    std::any ConvertTo(const std::any& context, const std::locale& culture, const std::any& value,
                       std::type_index destinationType) const override;
};

}  // namespace Jexora
