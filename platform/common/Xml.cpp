/*
 * Converts between XML text and XmlElement trees, with pugixml doing the parsing and printing.
 * ParseXml loads a document and Convert copies it into elements that no longer depend on it;
 * WriteXml goes the other way through Build. Malformed input raises FormatError, while names that
 * cannot be written raise invalid_argument. The XmlElement methods search attributes and children
 * in stored order, so the first match wins.
 */
#include "platform/Xml.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace Platform {
namespace {

void Convert(const pugi::xml_node& node, XmlElement& out, int depth, const std::string& source) {
    // The root counts as depth 1. Checking before descending bounds the recursion, so deeply
    // nested input gives an error instead of exhausting the stack.
    if (depth > MaxXmlDepth) throw FormatError(source + ": elements nested deeper than " + std::to_string(MaxXmlDepth));
    out.Name = node.name();
    for (const pugi::xml_attribute& a : node.attributes()) out.Attributes.emplace_back(a.name(), a.value());
    for (const pugi::xml_node& child : node.children()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata:
                // Text on either side of a child element is joined: x, a child, then y is stored
                // as xy, and the child's place within it is lost.
                out.Text += child.value();
                break;
            case pugi::node_element:
                Convert(child, out.Children.emplace_back(), depth + 1, source);
                break;
            // Comments and processing instructions are dropped.
            default:
                break;
        }
    }
}

// Digits, hyphens and dots may not come first, so a-1 passes and 1a fails. Bytes from 0x80 up are
// accepted unexamined, which lets UTF-8 letters through.
bool ValidName(std::string_view name) {
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
        bool later = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!letter && !(i > 0 && later)) return false;
    }
    return true;
}

void Build(const XmlElement& element, pugi::xml_node parent) {
    // pugixml escapes values when saving but writes names as they are, so a bad name would yield
    // malformed XML.
    if (!ValidName(element.Name)) throw std::invalid_argument("WriteXml: bad element name \"" + element.Name + "\"");
    pugi::xml_node node = parent.append_child(element.Name.c_str());
    for (const auto& [name, value] : element.Attributes) {
        if (!ValidName(name)) throw std::invalid_argument("WriteXml: bad attribute name \"" + name + "\"");
        node.append_attribute(name.c_str()).set_value(value.c_str());
    }
    // Text goes before all children, matching the single Text string an element holds.
    if (!element.Text.empty()) node.append_child(pugi::node_pcdata).set_value(element.Text.c_str());
    for (const XmlElement& child : element.Children) Build(child, node);
}

}  // namespace

// Returns null for a missing attribute, which callers can tell apart from one that is present but
// empty. The pointer refers to this element's own storage.
const std::string* XmlElement::Attribute(std::string_view name) const {
    for (const auto& [key, value] : Attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

const XmlElement* XmlElement::Child(std::string_view name) const {
    for (const XmlElement& child : Children) {
        if (child.Name == name) return &child;
    }
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::ChildrenNamed(std::string_view name) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : Children) {
        if (child.Name == name) found.push_back(&child);
    }
    return found;
}

// Replaces an existing value in place, so the attribute keeps its position in the output; a new
// one goes last.
void XmlElement::SetAttribute(std::string_view name, std::string_view value) {
    for (auto& [key, stored] : Attributes) {
        if (key == name) {
            stored = std::string(value);
            return;
        }
    }
    Attributes.emplace_back(std::string(name), std::string(value));
}

// The reference is to the stored child, so the caller can go on filling it in.
XmlElement& XmlElement::AddChild(std::string_view name, std::string_view text) {
    XmlElement& child = Children.emplace_back();
    child.Name = std::string(name);
    child.Text = std::string(text);
    return child;
}

XmlElement ParseXml(std::span<const std::uint8_t> bytes, std::string_view source) {
    const std::string name(source);
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default);
    if (!result) {
        throw FormatError(name + ": " + result.description() + " at byte " + std::to_string(result.offset));
    }
    pugi::xml_node root = document.document_element();
    if (!root) throw FormatError(name + ": no root element");
    XmlElement out;
    Convert(root, out, 1, name);
    return out;
}

XmlElement ParseXml(std::string_view text, std::string_view source) {
    return ParseXml(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), source);
}

std::string WriteXml(const XmlElement& root) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
    // Build throws on a bad name before anything is printed, so no partial text is returned.
    Build(root, document.root());
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

}  // namespace Platform
