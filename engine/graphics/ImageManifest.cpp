/*
 * Turns an XML document into an ImageManifest. The entry point parses the bytes, checks the root
 * name and gives the tree to ReadFields, which matches child elements against a record's field
 * table. A field converts its text, reads a nested colour, or calls ReadList, which builds its
 * items through another reader, and so on down to frames and points. A Context travels along
 * unchanged so that errors can name the file. Unreadable values throw FormatError, whereas missing
 * elements leave the defaults.
 */
#include "engine/graphics/ImageManifest.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "engine/core/Errors.h"
#include "engine/graphics/JexAnimationCoordinateSet.h"
#include "engine/graphics/JexAnimationCoordinates.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "platform/Xml.h"

namespace Jexora {

namespace {

using Platform::XmlElement;

// Passed through the readers and used only by Fail. FileName is a view of the caller's text, so a
// Context must not outlive the ReadXmlRecord call that made it.
struct Context {
    std::string_view FileName;
};

// As this never returns, code after a failed check can count on a valid value.
[[noreturn]] void Fail(const Context& context, const XmlElement& element, const std::string& what) {
    throw FormatError(std::string(context.FileName) + ": element " + element.Name + ": " + what);
}

// Numbers on an indented line of their own pass because the surrounding blanks go first. A text of
// blanks alone becomes empty, which the number and bool readers reject.
std::string_view Trimmed(std::string_view text) {
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The text is not trimmed, so a glyph string may begin or end with a space. The unused context
// keeps the signature in line with the other overloads.
void ReadValue(const XmlElement& element, std::string& value, const Context&) { value = element.Text; }

void ReadValue(const XmlElement& element, int& value, const Context& context) {
    std::string_view text = Trimmed(element.Text);
    // from_chars takes a minus but not a plus, so one leading plus is dropped.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first foreign character, so the end check is what rejects 12px. The
    // error code covers values beyond the int range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        Fail(context, element, "\"" + element.Text + "\" is not a 32-bit integer");
}

void ReadValue(const XmlElement& element, float& value, const Context& context) {
    std::string_view text = Trimmed(element.Text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // The XML Schema spellings of the special values are mapped directly. +INF arrives here as
    // INF, since the plus is already gone.
    if (text == "INF" || text == "-INF" || text == "NaN") {
        value = text == "NaN"   ? std::numeric_limits<float>::quiet_NaN()
                : text == "INF" ? std::numeric_limits<float>::infinity()
                                : -std::numeric_limits<float>::infinity();
        return;
    }
    // from_chars ignores the locale, so 1.5 reads the same where the user's decimal mark is a
    // comma.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        Fail(context, element, "\"" + element.Text + "\" is not a number");
}

// Exactly four spellings pass, and case counts: True or yes throws.
void ReadValue(const XmlElement& element, bool& value, const Context& context) {
    const std::string_view text = Trimmed(element.Text);
    if (text == "true" || text == "1") {
        value = true;
    } else if (text == "false" || text == "0") {
        value = false;
    } else {
        Fail(context, element, "\"" + element.Text + "\" is not true or false");
    }
}

// Reading through int lets 300 be reported instead of wrapping to 44.
void ReadByte(const XmlElement& element, std::uint8_t& value, const Context& context) {
    int number = 0;
    ReadValue(element, number, context);
    if (number < 0 || number > 255) Fail(context, element, "a colour channel must lie in 0..255");
    value = static_cast<std::uint8_t>(number);
}

// The element holds the code as a number, so 65 stands for A. Reading through int, 70000 is
// refused instead of wrapping to 4464.
void ReadValue(const XmlElement& element, std::uint16_t& value, const Context& context) {
    int number = 0;
    ReadValue(element, number, context);
    if (number < 0 || number > 0xFFFF) Fail(context, element, "a character code must lie in 0..65535");
    value = static_cast<std::uint16_t>(number);
}

// One row of a record's field table: the element name and how its content lands in the record.
template <typename Record>
struct Field {
    // A view of a string literal, so it stays valid as long as the static tables do.
    std::string_view Name;
    // A plain function pointer, so the lambdas in the tables must stay without captures to convert
    // to it.
    void (*Read)(const XmlElement&, Record&, const Context&);
};

// Children are matched by name in any order; unknown ones are skipped and a later duplicate wins.
template <typename Record, std::size_t N>
void ReadFields(const XmlElement& element, Record& record, const Context& context, const Field<Record> (&table)[N]) {
    // A field whose element is absent is not touched and keeps the value it had on entry, so the
    // callers pass a freshly built or reset record.
    for (const XmlElement& child : element.Children)
        for (const Field<Record>& field : table)
            if (child.Name == field.Name) field.Read(child, record, context);
}

// A list field: a wrapper whose item elements are named after the item type.
template <typename Item, typename ReadItem>
void ReadList(const XmlElement& wrapper, std::string_view itemName, std::vector<Item>& list, const Context& context,
              ReadItem readItem) {
    // Clearing first makes a repeated wrapper replace the earlier list: items 1 and 2, then a
    // second wrapper with 3, leave just 3.
    list.clear();
    for (const XmlElement& child : wrapper.Children) {
        if (child.Name != itemName) continue;
        // Items keep document order. If a reader throws, the exception passes up through all
        // levels and ends the whole load.
        list.push_back(readItem(child, context));
    }
}

void ReadColor(const XmlElement& element, JexColor& color, const Context& context) {
    // The table is built on the first call and shared by later ones, so it must hold nothing that
    // belongs to one call.
    static const Field<JexColor> fields[] = {
        {"R", [](const XmlElement& e, JexColor& c, const Context& x) { ReadByte(e, c.R, x); }},
        {"G", [](const XmlElement& e, JexColor& c, const Context& x) { ReadByte(e, c.G, x); }},
        {"B", [](const XmlElement& e, JexColor& c, const Context& x) { ReadByte(e, c.B, x); }},
        {"A", [](const XmlElement& e, JexColor& c, const Context& x) { ReadByte(e, c.A, x); }},
    };
    // Starting from the default keeps a second Color element from mixing its channels with those
    // of the first.
    color = JexColor();
    ReadFields(element, color, context, fields);
}

JexMath::Point ReadPoint(const XmlElement& element, const Context& context) {
    static const Field<JexMath::Point> fields[] = {
        {"X", [](const XmlElement& e, JexMath::Point& p, const Context& x) { ReadValue(e, p.X, x); }},
        {"Y", [](const XmlElement& e, JexMath::Point& p, const Context& x) { ReadValue(e, p.Y, x); }},
    };
    JexMath::Point point;
    ReadFields(element, point, context, fields);
    return point;
}

// Adapts the int overload, which fills a reference, to the returning form that ReadList calls.
int ReadFrame(const XmlElement& element, const Context& context) {
    int frame = 0;
    ReadValue(element, frame, context);
    return frame;
}

std::shared_ptr<JexAnimationSequence> ReadSequence(const XmlElement& element, const Context& context) {
    static const Field<JexAnimationSequence> fields[] = {
        {"Name", [](const XmlElement& e, JexAnimationSequence& s, const Context& x) { ReadValue(e, s.Name, x); }},
        {"Frames",
         [](const XmlElement& e, JexAnimationSequence& s, const Context& x) {
             // The frames are collected in a new vector and attached once complete, so int
             // elements 0, 3 and 5 give those three in that order. Without a Frames element the
             // member keeps its default.
             auto frames = std::make_shared<std::vector<int>>();
             ReadList(e, "int", *frames, x, ReadFrame);
             s.Frames = std::move(frames);
         }},
        {"AnimationSpeed",
         [](const XmlElement& e, JexAnimationSequence& s, const Context& x) { ReadValue(e, s.AnimationSpeed, x); }},
        {"Loop", [](const XmlElement& e, JexAnimationSequence& s, const Context& x) { ReadValue(e, s.Loop, x); }},
        {"FlipHorizontally",
         [](const XmlElement& e, JexAnimationSequence& s, const Context& x) { ReadValue(e, s.FlipHorizontally, x); }},
        {"FlipVertically",
         [](const XmlElement& e, JexAnimationSequence& s, const Context& x) { ReadValue(e, s.FlipVertically, x); }},
    };
    auto sequence = std::make_shared<JexAnimationSequence>();
    ReadFields(element, *sequence, context, fields);
    return sequence;
}

// Coordinates wraps Point elements here, while in ReadCoordinateSet the same name wraps
// JexAnimationCoordinates elements. The two do not clash, as a table is matched only against the
// direct children of its own element.
std::shared_ptr<JexAnimationCoordinates> ReadCoordinates(const XmlElement& element, const Context& context) {
    static const Field<JexAnimationCoordinates> fields[] = {
        {"Color", [](const XmlElement& e, JexAnimationCoordinates& c, const Context& x) { ReadColor(e, c.Color, x); }},
        {"Coordinates", [](const XmlElement& e, JexAnimationCoordinates& c,
                           const Context& x) { ReadList(e, "Point", c.Coordinates, x, ReadPoint); }},
    };
    auto coordinates = std::make_shared<JexAnimationCoordinates>();
    ReadFields(element, *coordinates, context, fields);
    return coordinates;
}

std::shared_ptr<JexAnimationCoordinateSet> ReadCoordinateSet(const XmlElement& element, const Context& context) {
    static const Field<JexAnimationCoordinateSet> fields[] = {
        {"Name", [](const XmlElement& e, JexAnimationCoordinateSet& s, const Context& x) { ReadValue(e, s.Name, x); }},
        {"Coordinates",
         [](const XmlElement& e, JexAnimationCoordinateSet& s, const Context& x) {
             ReadList(e, "JexAnimationCoordinates", s.Coordinates, x, ReadCoordinates);
         }},
    };
    auto set = std::make_shared<JexAnimationCoordinateSet>();
    ReadFields(element, *set, context, fields);
    return set;
}

// The type of each member picks the ReadValue overload, as with the 16-bit one for Character.
// Changing a member's type therefore also changes which texts its element accepts.
JexFontGlyph ReadGlyph(const XmlElement& element, const Context& context) {
    static const Field<JexFontGlyph> fields[] = {
        {"Character", [](const XmlElement& e, JexFontGlyph& g, const Context& x) { ReadValue(e, g.Character, x); }},
        {"X", [](const XmlElement& e, JexFontGlyph& g, const Context& x) { ReadValue(e, g.X, x); }},
        {"Y", [](const XmlElement& e, JexFontGlyph& g, const Context& x) { ReadValue(e, g.Y, x); }},
        {"Width", [](const XmlElement& e, JexFontGlyph& g, const Context& x) { ReadValue(e, g.Width, x); }},
        {"Height", [](const XmlElement& e, JexFontGlyph& g, const Context& x) { ReadValue(e, g.Height, x); }},
    };
    JexFontGlyph glyph;
    ReadFields(element, glyph, context, fields);
    return glyph;
}

ImageManifestFont ReadFont(const XmlElement& element, const Context& context) {
    using F = ImageManifestFont;
    static const Field<F> fields[] = {
        {"Name", [](const XmlElement& e, F& f, const Context& x) { ReadValue(e, f.Name, x); }},
        {"Scale", [](const XmlElement& e, F& f, const Context& x) { ReadValue(e, f.Scale, x); }},
        {"IsFixedWidth", [](const XmlElement& e, F& f, const Context& x) { ReadValue(e, f.IsFixedWidth, x); }},
        {"GlyphWidth", [](const XmlElement& e, F& f, const Context& x) { ReadValue(e, f.GlyphWidth, x); }},
        {"GlyphHeight", [](const XmlElement& e, F& f, const Context& x) { ReadValue(e, f.GlyphHeight, x); }},
        {"GlyphsPerRow", [](const XmlElement& e, F& f, const Context& x) { ReadValue(e, f.GlyphsPerRow, x); }},
        {"GlyphString", [](const XmlElement& e, F& f, const Context& x) { ReadValue(e, f.GlyphString, x); }},
        {"Glyphs",
         [](const XmlElement& e, F& f, const Context& x) { ReadList(e, "JexFontGlyph", f.Glyphs, x, ReadGlyph); }},
    };
    F font;
    ReadFields(element, font, context, fields);
    return font;
}

ImageManifestSprite ReadSprite(const XmlElement& element, const Context& context) {
    using S = ImageManifestSprite;
    static const Field<S> fields[] = {
        {"ImageName", [](const XmlElement& e, S& s, const Context& x) { ReadValue(e, s.ImageName, x); }},
        {"XOffset", [](const XmlElement& e, S& s, const Context& x) { ReadValue(e, s.XOffset, x); }},
        {"YOffset", [](const XmlElement& e, S& s, const Context& x) { ReadValue(e, s.YOffset, x); }},
        {"Width", [](const XmlElement& e, S& s, const Context& x) { ReadValue(e, s.Width, x); }},
        {"Height", [](const XmlElement& e, S& s, const Context& x) { ReadValue(e, s.Height, x); }},
        {"SpriteWidth", [](const XmlElement& e, S& s, const Context& x) { ReadValue(e, s.SpriteWidth, x); }},
        {"SpriteHeight", [](const XmlElement& e, S& s, const Context& x) { ReadValue(e, s.SpriteHeight, x); }},
        {"Animations", [](const XmlElement& e, S& s,
                          const Context& x) { ReadList(e, "JexAnimationSequence", s.Animations, x, ReadSequence); }},
        {"CoordinateSets",
         [](const XmlElement& e, S& s, const Context& x) {
             // The item name must equal the element name exactly, as elements with another name
             // are skipped without an error and the list would stay empty.
             ReadList(e, "JexAnimationCoordinateSet", s.CoordinateSets, x, ReadCoordinateSet);
         }},
    };
    S sprite;
    ReadFields(element, sprite, context, fields);
    return sprite;
}

// The deepest branch starts here: sheet, sprite, coordinate set, coordinates, point, with one
// ReadList for each step down.
ImageManifestSpriteSheet ReadSheet(const XmlElement& element, const Context& context) {
    using S = ImageManifestSpriteSheet;
    static const Field<S> fields[] = {
        {"SpriteSheetName", [](const XmlElement& e, S& s, const Context& x) { ReadValue(e, s.SpriteSheetName, x); }},
        {"SpriteSheetWidth", [](const XmlElement& e, S& s, const Context& x) { ReadValue(e, s.SpriteSheetWidth, x); }},
        {"SpriteSheetHeight",
         [](const XmlElement& e, S& s, const Context& x) { ReadValue(e, s.SpriteSheetHeight, x); }},
        {"RequireReadableImages",
         [](const XmlElement& e, S& s, const Context& x) { ReadValue(e, s.RequireReadableImages, x); }},
        {"HasImageMask", [](const XmlElement& e, S& s, const Context& x) { ReadValue(e, s.HasImageMask, x); }},
        {"Sprites", [](const XmlElement& e, S& s,
                       const Context& x) { ReadList(e, "ImageManifestSprite", s.Sprites, x, ReadSprite); }},
        {"Fonts",
         [](const XmlElement& e, S& s, const Context& x) { ReadList(e, "ImageManifestFont", s.Fonts, x, ReadFont); }},
    };
    S sheet;
    ReadFields(element, sheet, context, fields);
    return sheet;
}

// A flat record without lists. The values are stored as read, and used and full sizes are not
// compared.
ImageManifestEntry ReadEntry(const XmlElement& element, const Context& context) {
    using E = ImageManifestEntry;
    static const Field<E> fields[] = {
        {"ImageName", [](const XmlElement& e, E& r, const Context& x) { ReadValue(e, r.ImageName, x); }},
        {"ImageWidth", [](const XmlElement& e, E& r, const Context& x) { ReadValue(e, r.ImageWidth, x); }},
        {"ImageHeight", [](const XmlElement& e, E& r, const Context& x) { ReadValue(e, r.ImageHeight, x); }},
        {"UsedWidth", [](const XmlElement& e, E& r, const Context& x) { ReadValue(e, r.UsedWidth, x); }},
        {"UsedHeight", [](const XmlElement& e, E& r, const Context& x) { ReadValue(e, r.UsedHeight, x); }},
    };
    E entry;
    ReadFields(element, entry, context, fields);
    return entry;
}

}  // namespace

void ReadXmlRecord(std::span<const std::uint8_t> xml, std::string_view fileName, ImageManifest& manifest) {
    Platform::XmlElement root;
    try {
        root = Platform::ParseXml(xml, fileName);
    } catch (const Platform::FormatError& error) {
        // The platform's exception becomes the engine's own with the same message, so callers can
        // handle bad XML and bad values alike.
        throw FormatError(error.what());
    }
    const Context context{fileName};
    // Since unknown elements are skipped, a document of another kind could otherwise pass as an
    // empty manifest.
    if (root.Name != "ImageManifest")
        throw FormatError(std::string(fileName) + ": the root element is " + root.Name + ", not ImageManifest");
    static const Field<ImageManifest> fields[] = {
        {"Entries", [](const XmlElement& e, ImageManifest& m,
                       const Context& x) { ReadList(e, "ImageManifestEntry", m.Entries, x, ReadEntry); }},
        {"SpriteSheets",
         [](const XmlElement& e, ImageManifest& m, const Context& x) {
             ReadList(e, "ImageManifestSpriteSheet", m.SpriteSheets, x, ReadSheet);
         }},
    };
    // The reset keeps old lists from surviving a file that lacks them. It comes after the parse
    // and the root check, so a failure there leaves the caller's manifest alone, while a bad value
    // further down throws with the manifest already reset and perhaps partly filled.
    manifest = ImageManifest();
    ReadFields(root, manifest, context, fields);
}

}  // namespace Jexora
