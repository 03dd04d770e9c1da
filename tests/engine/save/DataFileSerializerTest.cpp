/*
 * Checks the binary record format by writing small types to streams and files, comparing exact
 * bytes and reading them back. Each record type registers its fields in a static
 * DeclareDataFileFields, and the serializer derives from that one sorted layout, which both
 * writing and reading follow. A value that cannot be written raises ArgumentError, while bytes
 * that cannot be read raise FormatError, and the tests keep the two apart. The last tests cover
 * orders at the ends of the int range and the limits of well-formed UTF-8.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/JexUtil.h"
#include "engine/save/DataFileSerializer.h"
#include "engine/save/SimpleStorageManager.h"
#include "tests/engine/input/EngineHarness.h"
#include "tests/engine/save/SaveTestFolder.h"

using namespace Jexora;

namespace {

struct ScoreEntry {
    std::int32_t Points = 0;
    std::uint16_t Level = 0;
    std::string Name;
    // The default is not zero, so a read that filled this field with zeros would show up against
    // one that leaves it alone.
    float Ratio = 0.25f;

    // The first number of each attribute is the field's place in the record and the second the
    // character count of a text. Points is registered first but has order 2, so Level, with order
    // 1, comes before it in the bytes.
    static void DeclareDataFileFields() {
        JexUtil::RegisterProperty("Points", &ScoreEntry::Points, DataFileElementAttribute{2, 0});
        JexUtil::RegisterProperty("Level", &ScoreEntry::Level, DataFileElementAttribute{1, 0});
        JexUtil::RegisterProperty("Name", &ScoreEntry::Name, DataFileElementAttribute{3, 4});
        JexUtil::RegisterProperty("Ratio", &ScoreEntry::Ratio, DataFileElementAttribute{4, 0});
    }
};

/// A record whose fields are reached through a getter and setter pair.
class Tagged {
public:
    std::int32_t Id() const { return id; }
    void SetId(std::int32_t value) { id = value; }
    static void DeclareDataFileFields() {
        JexUtil::RegisterProperty("Id", &Tagged::Id, &Tagged::SetId, DataFileElementAttribute{0, 0});
    }

private:
    std::int32_t id = 0;
};

// B is registered without an attribute and so has no order. That alone must stop the layout from
// being built, since an order of 0, as A has, is valid.
struct Undeclared {
    std::int32_t A = 0;
    std::int32_t B = 0;
    static void DeclareDataFileFields() {
        JexUtil::RegisterProperty("A", &Undeclared::A, DataFileElementAttribute{0, 0});
        JexUtil::RegisterProperty("B", &Undeclared::B);
    }
};

/// Two fields whose orders lie further apart than an int can count.
struct FarApart {
    std::int32_t Last = 0;
    std::int32_t First = 0;
    static void DeclareDataFileFields() {
        JexUtil::RegisterProperty("Last", &FarApart::Last, DataFileElementAttribute{2147483647, 0});
        // The smallest int is written as a subtraction because 2147483648 does not fit in an int
        // before the minus sign is applied.
        JexUtil::RegisterProperty("First", &FarApart::First, DataFileElementAttribute{-2147483647 - 1, 0});
    }
};

// Appending one char at a time keeps zero bytes, which building a string from a C literal would
// cut off. Taking ints lets callers list values above 0x7F without narrowing errors.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes += static_cast<char>(v);
    return bytes;
}

std::string Record(const ScoreEntry& entry) {
    std::ostringstream out;
    DataFileSerializer::Serialize(entry, out);
    return out.str();
}

}  // namespace

TEST(DataFileSerializerTest, FieldsInOrderWithTheirExactBytes) {
    ScoreEntry entry;
    entry.Points = 1;
    // 258 is 0x0102, so the expected bytes 02 01 show that the low byte goes first.
    entry.Level = 258;
    entry.Name = "ABCDEF";
    entry.Ratio = 9;
    // 16-bit 258 first (order 1), then the 32-bit 1, then the first four characters; no float.
    EXPECT_EQ(Record(entry), Bytes({0x02, 0x01, 0x01, 0x00, 0x00, 0x00, 'A', 'B', 'C', 'D'}));

    entry.Points = -2;
    entry.Level = 65535;
    // The limit of four counts characters, not bytes: h, é, l and l fill five bytes, so this
    // record is 2 + 4 + 5 = 11 bytes long.
    entry.Name = "h\xC3\xA9llo";  // é takes two bytes but one character
    EXPECT_EQ(Record(entry), Bytes({0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 'h', 0xC3, 0xA9, 'l', 'l'}));

    // Two records stand back to back with no separator. The second one reads correctly only if the
    // first read takes exactly its own 11 bytes.
    std::istringstream in(Record(entry) + Record(entry));
    for (int i = 0; i < 2; ++i) {
        ScoreEntry back = DataFileSerializer::Deserialize<ScoreEntry>(in);
        EXPECT_EQ(back.Points, -2);
        EXPECT_EQ(back.Level, 65535);
        EXPECT_EQ(back.Name, "h\xC3\xA9ll");
        EXPECT_EQ(back.Ratio, 0.25f);  // skipped: the constructor's value
    }
}

TEST(DataFileSerializerTest, LayoutIsBuiltOnceAndSorted) {
    const DataFileSerializer::Layout& first = DataFileSerializer::GetElementStructure<ScoreEntry>();
    // Equal addresses prove that the second call returns the same layout object instead of
    // building another.
    EXPECT_EQ(&first, &DataFileSerializer::GetElementStructure<ScoreEntry>());
    // Ratio counts in the layout even though it puts no bytes in the record.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].PropertyInfo, "Level");
    EXPECT_EQ(first[1].PropertyInfo, "Points");
    EXPECT_LT(first[0].CompareTo(first[1]), 0);

    Tagged tagged;
    tagged.SetId(0x01020304);
    std::stringstream stream;
    DataFileSerializer::Serialize(tagged, stream);
    // The value passes through the getter when written and through the setter when read, and again
    // has its low byte first.
    EXPECT_EQ(stream.str(), Bytes({4, 3, 2, 1}));
    EXPECT_EQ(DataFileSerializer::Deserialize<Tagged>(stream).Id(), 0x01020304);

    EXPECT_THROW(DataFileSerializer::GetElementStructure<Undeclared>(), InvalidOperation);
}

TEST(DataFileSerializerTest, BadValuesAndDamagedRecordsFail) {
    ScoreEntry shortName;
    shortName.Level = 7;
    shortName.Name = "AB";
    std::ostringstream out;
    EXPECT_THROW(DataFileSerializer::Serialize(shortName, out), ArgumentError);
    // Level 7 gives two bytes and Points 0 gives four. The name has two characters where four are
    // needed, and it fails before adding any byte of its own.
    EXPECT_EQ(out.str(), Bytes({7, 0, 0, 0, 0, 0}));  // the earlier fields are written

    ScoreEntry garbledName;
    // The literal is split because C and D are hex digits and would otherwise be taken into the
    // \xFF escape. The name holds four good characters besides the bad byte, so it cannot be
    // refused merely for being short.
    garbledName.Name =
        "AB\xFF"
        "CD";
    std::ostringstream ignored;
    EXPECT_THROW(DataFileSerializer::Serialize(garbledName, ignored), ArgumentError);

    const std::string good = Bytes({1, 0, 5, 0, 0, 0, 'W', 'X', 'Y', 'Z'});
    // Every proper prefix must fail, from the empty stream to nine of the ten bytes. That includes
    // cuts at 2 and 6, where a field has just ended and the next has no bytes at all.
    for (std::size_t length = 0; length < good.size(); ++length) {
        std::istringstream in(good.substr(0, length));
        EXPECT_THROW(DataFileSerializer::Deserialize<ScoreEntry>(in), FormatError) << length;
    }
    for (const std::string& text :
         {Bytes({0x80, 'a', 'b', 'c'}), Bytes({'a', 0xC3, 'b', 'c'}), Bytes({'a', 'b', 'c', 0xE2, 0x82})}) {
        // The first six bytes are a valid Level and Points, so only the text can fail: a
        // continuation byte with no lead, a lead byte followed by a plain letter, and a three-byte
        // character cut off after two bytes.
        std::istringstream in(good.substr(0, 6) + text);
        EXPECT_THROW(DataFileSerializer::Deserialize<ScoreEntry>(in), FormatError);
    }
}

TEST(DataFileSerializerTest, FilesGoThroughTheStorageManager) {
    Testing::EngineHarness harness;
    SaveTestFolder folder;
    // The calls that take a file name reach the disk through the running game's storage manager,
    // so it must be set before the first of them.
    harness.Game().StorageManager = std::make_shared<SimpleStorageManager>(folder.Path.string());
    ScoreEntry entry;
    entry.Points = 42;
    entry.Name = "Bro!";
    DataFileSerializer::Serialize(entry, "score.dat");
    EXPECT_EQ(folder.Read("score.dat"), Bytes({0, 0, 42, 0, 0, 0, 'B', 'r', 'o', '!'}));
    EXPECT_EQ(DataFileSerializer::Deserialize<ScoreEntry>("score.dat").Points, 42);

    // A failed write leaves the old file whole.
    entry.Name = "x";
    EXPECT_THROW(DataFileSerializer::Serialize(entry, "score.dat"), ArgumentError);
    // The one-letter name fails after Level and Points have been serialized. A file written
    // directly would now hold 6 bytes; the 10 bytes are those of the earlier record.
    EXPECT_EQ(folder.Read("score.dat").size(), 10u);

    // Three bytes hold the whole of Level but only one of the four bytes of Points.
    folder.Write("short.dat", Bytes({1, 0, 2}));
    EXPECT_THROW(DataFileSerializer::Deserialize<ScoreEntry>("short.dat"), FormatError);
    EXPECT_ANY_THROW(DataFileSerializer::Deserialize<ScoreEntry>("missing.dat"));
}

TEST(DataFileSerializerTest, OrdersCompareWithoutOverflow) {
    constexpr int most = 2147483647;
    constexpr int least = -2147483647 - 1;
    const struct {
        int a, b, sign;
    } cases[] = {{least, most, -1}, {most, least, 1}, {most, -1, 1}, {-2, most, -1}, {least, least, 0}, {3, 3, 0}};
    // Plain subtraction fails here: 2147483647 - (-1) is 2147483648, one more than an int can
    // hold. Both directions are tried, as well as equal values at the edge and in the middle.
    for (const auto& c : cases) {
        DataFileElementStructure a{{c.a, 0}, "a"}, b{{c.b, 0}, "b"};
        int result = a.CompareTo(b);
        // Only the sign of CompareTo is promised, so the result is reduced to -1, 0 or 1 before
        // comparing.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " against " << c.b;
    }
    FarApart record;
    record.Last = 1;
    record.First = 2;
    std::ostringstream out;
    DataFileSerializer::Serialize(record, out);
    // First is declared second but has the lowest order, so its 2 precedes the 1 of Last.
    EXPECT_EQ(out.str(), Bytes({2, 0, 0, 0, 1, 0, 0, 0}));
}

TEST(DataFileSerializerTest, TextsAreWellFormedUtf8BothWays) {
    const std::string header = Bytes({1, 0, 5, 0, 0, 0});
    // The cases sit on both sides of each limit. C0 AF spells 0x2F in two bytes though one is
    // enough, so it is refused; U+D7FF and U+E000 are the neighbours of the surrogate range and
    // must pass, as must U+10FFFF, the last code point.
    const struct {
        std::string first;  // the name's first character; three plain ones follow
        bool wellFormed;
    } cases[] = {
        {Bytes({0xC0, 0xAF}), false},              // overlong "/"
        {Bytes({0xE0, 0x80, 0xAF}), false},        // overlong, three bytes
        {Bytes({0xF0, 0x80, 0x80, 0xAF}), false},  // overlong, four bytes
        {Bytes({0xED, 0xA0, 0x80}), false},        // U+D800, a surrogate
        {Bytes({0xED, 0xBF, 0xBF}), false},        // U+DFFF
        {Bytes({0xF4, 0x90, 0x80, 0x80}), false},  // U+110000
        {Bytes({0xF7, 0xBF, 0xBF, 0xBF}), false},
        {Bytes({0xE0, 0xA0, 0x80}), true},        // U+0800
        {Bytes({0xED, 0x9F, 0xBF}), true},        // U+D7FF
        {Bytes({0xEE, 0x80, 0x80}), true},        // U+E000
        {Bytes({0xF0, 0x90, 0x80, 0x80}), true},  // U+10000
        {Bytes({0xF4, 0x8F, 0xBF, 0xBF}), true},  // U+10FFFF
    };
    for (const auto& c : cases) {
        // The tested character plus three letters makes exactly the four characters the field
        // needs, however many bytes the first one takes.
        const std::string name = c.first + "abc";
        std::istringstream in(header + name);
        ScoreEntry entry;
        entry.Name = name;
        std::ostringstream out;
        if (c.wellFormed) {
            EXPECT_EQ(DataFileSerializer::Deserialize<ScoreEntry>(in).Name, name);
            DataFileSerializer::Serialize(entry, out);
            // The first six bytes are skipped because this entry has Level and Points of 0, unlike
            // the header used for reading.
            EXPECT_EQ(out.str().substr(6), name);
        } else {
            // PrintToString makes the ill-formed bytes readable in a failure message.
            EXPECT_THROW(DataFileSerializer::Deserialize<ScoreEntry>(in), FormatError) << testing::PrintToString(name);
            EXPECT_THROW(DataFileSerializer::Serialize(entry, out), ArgumentError) << testing::PrintToString(name);
        }
    }
}
