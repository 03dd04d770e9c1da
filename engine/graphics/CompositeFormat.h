#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Jexora {

/// Composite formatting of texts such as "Score: {0,5} of {1:D3}": each item {index[,alignment]
/// [:format]} is replaced by that argument; "{{" and "}}" stand for braces. Integers take the formats
/// D<n> (at least n digits) and X<n> or x<n> (hexadecimal); floats F<n> (n decimals, default 2);
/// without a format a float is written in its shortest exact form. A bad item throws FormatError.
class CompositeFormat {
public:
    using Argument = std::variant<std::int64_t, float, double, std::string>;

    template <typename T>
    static Argument MakeArgument(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return std::string(value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::integral<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            return value;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return value.ToString();
        }
    }

    static void Append(std::string& text, std::string_view format, std::initializer_list<Argument> arguments);
};

}  // namespace Jexora
