#pragma once
#include <any>
#include <locale>
#include <memory>
#include <typeindex>

namespace Jexora {

/// Converts values of one type to and from others, for tools that edit properties without
/// knowing their types (the property table of JexUtil hands values over as std::any). A type gets
/// its converter attached once; tools look it up by the type. The base converts nothing but a
/// value to its own type.
class JexTypeConverter {
public:
    virtual ~JexTypeConverter() = default;

    /// Whether ConvertFrom takes a value of the source type; the base takes none.
    virtual bool CanConvertFrom(const std::any& context, std::type_index sourceType) const;
    /// The base throws NotSupported naming the value's type.
    virtual std::any ConvertFrom(const std::any& context, const std::locale& culture, const std::any& value) const;
    /// The base returns a value already of the destination type, and throws NotSupported for any
    /// other.
    virtual std::any ConvertTo(const std::any& context, const std::locale& culture, const std::any& value,
                               std::type_index destinationType) const;

    /// The converter attached to the type; null when it has none.
    static const JexTypeConverter* For(std::type_index type);
    /// Makes the converter the type's own, in place of any earlier one. Returns true, so that a
    /// type's source can attach it while its statics are made.
    static bool Attach(std::type_index type, std::shared_ptr<const JexTypeConverter> converter);

    /// Whether a value of the type is text: std::string, std::string_view or const char*.
    static bool IsText(std::type_index type);
};

}  // namespace Jexora
