#pragma once
// A small XML document model for manifests and records: read a whole document into a tree of
// elements, or write one out.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FormatError.h"

namespace Platform {

/// One element: its name, its own character data, its attributes and children in document order.
struct XmlElement {
    std::string Name;
    std::string Text;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<XmlElement> Children;

    /// The attribute's value, or nullptr when it is absent.
    const std::string* Attribute(std::string_view name) const;
    /// The first child of that name, or nullptr.
    const XmlElement* Child(std::string_view name) const;
    std::vector<const XmlElement*> ChildrenNamed(std::string_view name) const;

    /// Replaces the attribute's value, or appends it.
    void SetAttribute(std::string_view name, std::string_view value);
    XmlElement& AddChild(std::string_view name, std::string_view text = {});
};

/// Deepest nesting a document may have.
constexpr int MaxXmlDepth = 256;

/// Parses a whole document and returns its root element. Throws FormatError naming `source`.
XmlElement ParseXml(std::span<const std::uint8_t> bytes, std::string_view source);
XmlElement ParseXml(std::string_view text, std::string_view source);

/// Writes a UTF-8 document with a declaration, indented by two spaces. Throws std::invalid_argument
/// for a name that is not a valid XML name.
std::string WriteXml(const XmlElement& root);

}  // namespace Platform
