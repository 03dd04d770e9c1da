/*
 * Turns a level record into XML text and back. Reading parses the bytes into an element tree,
 * matches children by name and collects them in a fresh record; elements with other names are
 * ignored, absent ones keep the record's defaults, and a repeated one replaces the earlier. Only
 * after the context has been validated and every layer's data measured against it is the result
 * moved to the caller. Writing builds the same element names in a fixed order, so both directions
 * must change together.
 */
#include "engine/tiles/TileLevel.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/Errors.h"
#include "engine/tiles/Base64.h"
#include "platform/Xml.h"

namespace Jexora {

namespace {

using Platform::XmlElement;

// Carries the source's name into every message. It is only a view, so the text behind it must
// outlive the reader.
struct Reader {
    std::string_view Source;

    // Being noreturn is what lets Bool end in a call to it without a return value.
    [[noreturn]] void Fail(const XmlElement& element, const std::string& what) const {
        throw FormatError(std::string(Source) + ": element " + element.Name + ": " + what);
    }

    // Strips the blanks that indentation leaves around a value: "  12\n" starts at 2, ends at 3
    // and gives "12". The result points into the given text and owns nothing; blank-only text
    // gives an empty view.
    static std::string_view Trimmed(std::string_view text) {
        const char* blanks = " \t\r\n";
        const auto first = text.find_first_not_of(blanks);
        if (first == std::string_view::npos) return {};
        return text.substr(first, text.find_last_not_of(blanks) - first + 1);
    }

    int Int(const XmlElement& element) const {
        std::string_view text = Trimmed(element.Text);
        // from_chars takes a minus sign but no plus, so a leading plus is removed first.
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it can't use, so the end is compared too: "12px"
        // would otherwise read as 12. A value beyond the int range, such as 3000000000, comes back
        // as an error code.
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            Fail(element, "\"" + element.Text + "\" is not a 32-bit integer");
        return value;
    }

    float Float(const XmlElement& element) const {
        std::string_view text = Trimmed(element.Text);
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars also accepts "inf" and "nan" without an error, hence the separate test for a
        // finite value.
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            Fail(element, "\"" + element.Text + "\" is not a finite number");
        return value;
    }

    // Exactly these two lower-case words count; "True" and "1" fail.
    bool Bool(const XmlElement& element) const {
        const std::string_view text = Trimmed(element.Text);
        if (text == "true") return true;
        if (text == "false") return false;
        Fail(element, "\"" + element.Text + "\" is not true or false");
    }

    std::uint8_t Byte(const XmlElement& element) const {
        const int value = Int(element);
        // Tested before the cast, which would wrap 256 to 0.
        if (value < 0 || value > 255) Fail(element, "a colour channel must lie in 0..255");
        return static_cast<std::uint8_t>(value);
    }
};

// Sizes that aren't given keep the values the context came with. Validation waits until the loop
// is over, so it sees the final set whatever the order of the elements.
void ReadContext(const Reader& reader, const XmlElement& element, TileContext& context) {
    for (const XmlElement& child : element.Children) {
        if (child.Name == "TileSize") context.TileSize = reader.Int(child);
        if (child.Name == "NumTilesX") context.NumTilesX = reader.Int(child);
        if (child.Name == "NumTilesY") context.NumTilesY = reader.Int(child);
        if (child.Name == "Scale") context.Scale = reader.Int(child);
    }
    // Validate reports a bad argument; here the bad value comes from the stored text, so it is
    // reported again as a FormatError with source and element.
    try {
        context.Validate();
    } catch (const ArgumentError& error) {
        reader.Fail(element, error.what());
    }
}

void ReadColor(const Reader& reader, const XmlElement& element, JexColor& color) {
    // Starts from the default colour, so a repeated element doesn't mix its channels with those of
    // an earlier one.
    color = JexColor();
    for (const XmlElement& child : element.Children) {
        if (child.Name == "R") color.R = reader.Byte(child);
        if (child.Name == "G") color.G = reader.Byte(child);
        if (child.Name == "B") color.B = reader.Byte(child);
        if (child.Name == "A") color.A = reader.Byte(child);
    }
}

std::shared_ptr<TileLayer> ReadLayer(const Reader& reader, const XmlElement& element) {
    auto layer = std::make_shared<TileLayer>();
    for (const XmlElement& child : element.Children) {
        if (child.Name == "Name") layer->Name = child.Text;
        // Names keep their blanks, but the tile data is trimmed. Blank-only data thereby becomes
        // empty, which ReadXmlRecord accepts as a layer without stored tiles.
        if (child.Name == "TileData") layer->TileData = std::string(Reader::Trimmed(child.Text));
        if (child.Name == "TileSetName") layer->TileSetName = child.Text;
        if (child.Name == "Depth") layer->Depth = reader.Float(child);
        if (child.Name == "IsBaseLayer") layer->IsBaseLayer = reader.Bool(child);
        if (child.Name == "LayerType") {
            const auto type = ParseTileLayerType(Reader::Trimmed(child.Text));
            if (!type) reader.Fail(child, "\"" + child.Text + "\" is not a layer type");
            layer->LayerType = *type;
        }
    }
    return layer;
}

void AddInt(XmlElement& parent, std::string_view name, int value) { parent.AddChild(name, std::to_string(value)); }

// to_chars without a precision gives the shortest text that reads back as the same float, for
// example "0.1", and doesn't depend on the locale. 64 characters are ample for that form.
std::string FloatText(float value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

}  // namespace

void ReadXmlRecord(std::span<const std::uint8_t> xml, std::string_view source, TileLevel& level) {
    const Reader reader{source};
    XmlElement root;
    try {
        root = Platform::ParseXml(xml, source);
    } catch (const Platform::FormatError& error) {
        // The parser has its own FormatError type; callers of this function need to catch only the
        // engine's.
        throw FormatError(error.what());
    }
    if (root.Name != "TileLevel") reader.Fail(root, "a stored level's root is TileLevel");

    // Everything is read into a fresh record and checked before the caller's record changes.
    TileLevel read;
    read.TileContext = std::make_shared<TileContext>();
    // The pointer above is set from the start, so it can't tell whether the element was present.
    bool haveContext = false;
    for (const XmlElement& child : root.Children) {
        if (child.Name == "Name") read.Name = child.Text;
        if (child.Name == "TileContext") {
            *read.TileContext = TileContext();
            ReadContext(reader, child, *read.TileContext);
            haveContext = true;
        }
        if (child.Name == "BackgroundColor") ReadColor(reader, child, read.BackgroundColor);
        if (child.Name == "TileLayers") {
            read.TileLayers.clear();
            for (const XmlElement& item : child.Children)
                if (item.Name == "TileLayer") read.TileLayers.push_back(ReadLayer(reader, item));
        }
    }
    if (!haveContext) reader.Fail(root, "a stored level needs its TileContext");

    // One byte is needed per cell, so 20 by 15 tiles need 300. The product is formed in size_t
    // because two large ints could overflow an int.
    const std::size_t cells =
        static_cast<std::size_t>(read.TileContext->NumTilesX) * static_cast<std::size_t>(read.TileContext->NumTilesY);
    for (const std::shared_ptr<TileLayer>& layer : read.TileLayers) {
        if (layer->TileData.empty()) continue;
        const std::string what = std::string(source) + ": layer " + layer->Name;
        const std::size_t length = Base64::DecodedLength(layer->TileData, what);
        // Only data that is too short is refused; longer data passes.
        if (length < cells)
            throw FormatError(what + ": tile data holds " + std::to_string(length) + " bytes where a " +
                              std::to_string(read.TileContext->NumTilesX) + " by " +
                              std::to_string(read.TileContext->NumTilesY) + " level needs " + std::to_string(cells));
    }
    level = std::move(read);
}

std::string WriteXmlRecord(const TileLevel& level) {
    XmlElement root;
    root.Name = "TileLevel";
    root.AddChild("Name", level.Name);
    // Each child is filled completely before its parent gets the next one, so no reference is used
    // after the list that holds it has grown. Keep this order when adding elements.
    XmlElement& context = root.AddChild("TileContext");
    // A level without a context is written with the default sizes, as ReadXmlRecord refuses a
    // record that lacks the element.
    const TileContext sizes = level.TileContext ? *level.TileContext : TileContext();
    AddInt(context, "TileSize", sizes.TileSize);
    AddInt(context, "NumTilesX", sizes.NumTilesX);
    AddInt(context, "NumTilesY", sizes.NumTilesY);
    AddInt(context, "Scale", sizes.Scale);
    XmlElement& color = root.AddChild("BackgroundColor");
    AddInt(color, "R", level.BackgroundColor.R);
    AddInt(color, "G", level.BackgroundColor.G);
    AddInt(color, "B", level.BackgroundColor.B);
    AddInt(color, "A", level.BackgroundColor.A);
    XmlElement& layers = root.AddChild("TileLayers");
    for (const std::shared_ptr<TileLayer>& layer : level.TileLayers) {
        // An empty slot leaves no trace, so later layers move down when read back: b in a, null, b
        // returns at place 1, not 2.
        if (!layer) continue;
        XmlElement& item = layers.AddChild("TileLayer");
        item.AddChild("Name", layer->Name);
        item.AddChild("TileData", layer->TileData);
        item.AddChild("TileSetName", layer->TileSetName);
        item.AddChild("Depth", FloatText(layer->Depth));
        item.AddChild("IsBaseLayer", layer->IsBaseLayer ? "true" : "false");
        // This text has to be one that ParseTileLayerType accepts, or the stored level can't be
        // read again.
        item.AddChild("LayerType", ToString(layer->LayerType));
    }
    return Platform::WriteXml(root);
}

}  // namespace Jexora
