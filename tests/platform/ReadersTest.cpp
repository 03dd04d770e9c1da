/*
 * Feeds the PNG, WAV and XML readers with good and damaged data and looks up content files in a
 * temporary folder. Good data must survive a round trip or decode to known values. Damaged data,
 * made by cutting a good file at successive lengths or changing single bytes, must end in a
 * FormatError whose text contains the file name passed in.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Image.h"
#include "platform/Wav.h"
#include "platform/Xml.h"
#include "platform/common/ContentFiles.h"
#include "tests/platform/WavBuilder.h"

namespace Platform {
namespace {

// Fails if the call returns normally or if the error's text lacks the name. An exception of
// another type is not caught here, so it leaves the helper and fails the test as well.
template <typename Call>
void ExpectFormatErrorNaming(Call call, const std::string& name) {
    try {
        call();
        ADD_FAILURE() << "no error for " << name;
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
}

// The same PNG is decoded in both row orders, so a mistake in flipping cannot hide behind a
// matching encoder.
TEST(Png, RoundTripsInBothRowOrders) {
    // 3 x 2, rows top-down: red green blue / black white half-transparent grey.
    const std::vector<std::uint8_t> topDown = {255, 0, 0, 255, 0,   255, 0,   255, 0,  0,  255, 255,
                                               0,   0, 0, 255, 255, 255, 255, 255, 90, 90, 90,  128};
    auto png = EncodePng(3, 2, topDown, RowOrder::TopDown);
    RgbaImage same = DecodePng(png, "a.png", RowOrder::TopDown);
    EXPECT_EQ(same.Width, 3);
    EXPECT_EQ(same.Height, 2);
    EXPECT_EQ(same.Pixels, topDown);
    RgbaImage flipped = DecodePng(png, "a.png", RowOrder::BottomUp);
    // A row is 3 * 4 = 12 bytes. Read bottom-up, the first 12 bytes must be the second row of the
    // top-down picture.
    EXPECT_EQ(std::vector<std::uint8_t>(flipped.Pixels.begin(), flipped.Pixels.begin() + 12),
              std::vector<std::uint8_t>(topDown.begin() + 12, topDown.end()));
    // A 3 x 2 picture needs 24 bytes; 20 are refused before encoding.
    EXPECT_THROW(EncodePng(3, 2, std::span(topDown).first(20), RowOrder::TopDown), std::invalid_argument);
}

TEST(Png, TruncatedOrGarbledInputIsAnErrorNamingTheFile) {
    std::vector<std::uint8_t> pixels(16 * 16 * 4);
    // Multiplying by 7 and wrapping at 256 gives neighbouring bytes different values, so the
    // picture is not one flat colour.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
    const auto png = EncodePng(16, 16, pixels, RowOrder::BottomUp);
    // Starts with an empty input and stops one byte short of the whole file, so no cut is a valid
    // PNG.
    for (std::size_t n = 0; n < png.size(); ++n) {
        // Every cut is caught inside the bytes given (the sanitizer build checks the reads).
        std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(n));
        ExpectFormatErrorNaming([&] { DecodePng(cut, "Textures/cut.png", RowOrder::BottomUp); }, "Textures/cut.png");
    }
    // Begins after the 8-byte PNG signature and changes every fifth byte. XOR with a non-zero
    // value always changes the byte, and each PNG chunk carries a checksum over its type and data.
    for (std::size_t at = 8; at < png.size(); at += 5) {
        auto garbled = png;
        garbled[at] ^= 0x5A;
        ExpectFormatErrorNaming([&] { DecodePng(garbled, "g.png", RowOrder::BottomUp); }, "g.png");
    }
    // A header that claims a huge image is refused before anything is allocated for it.
    auto huge = EncodePng(1, 1, std::vector<std::uint8_t>(4), RowOrder::TopDown);
    // The width follows 8 bytes of signature, 4 of chunk length and 4 of chunk type, most
    // significant byte first. A width of 1 becomes 0x7F000001, over two thousand million.
    huge[16] = 0x7F;  // width's top byte
    ExpectFormatErrorNaming([&] { DecodePng(huge, "huge.png", RowOrder::TopDown); }, "huge.png");
}

// Covers 16-bit and 8-bit samples, then cuts and single-byte damage to a good file.
TEST(Wav, DecodesPcmAndRejectsWhatItCannotRead) {
    // Four interleaved samples in two channels make two frames. The values include the lowest
    // 16-bit one, so the sign must survive.
    PcmClip stereo = DecodeWav(MakeWav({1, -2, 300, -32768}, 2, 22050), "s.wav");
    EXPECT_EQ(stereo.Channels, 2);
    EXPECT_EQ(stereo.SampleRate, 22050);
    EXPECT_EQ(stereo.Samples, (std::vector<std::int16_t>{1, -2, 300, -32768}));
    EXPECT_EQ(stereo.Frames(), 2u);

    // Starts from a bare 44-byte header for 16-bit sound and patches it to 8 bits; the three
    // samples are added behind it, and the sizes are corrected to match.
    auto eight = MakeWav({}, 1, 8000);
    eight[34] = 8;  // bits per sample
    eight[32] = 1;  // block align
    for (std::uint8_t v : {0, 128, 255}) eight.push_back(v);
    eight[40] = 3;  // data size
    // The RIFF size leaves out the first 8 bytes: 47 - 8 = 39, which fits in the field's low byte.
    eight[4] = static_cast<std::uint8_t>(eight.size() - 8);
    PcmClip bytes = DecodeWav(eight, "e.wav");
    // 8-bit samples are unsigned around 128 and are scaled by 256: 0 gives -32768, 128 gives 0 and
    // 255 gives 127 * 256 = 32512.
    EXPECT_EQ(bytes.Samples, (std::vector<std::int16_t>{-32768, 0, 32512}));

    const auto good = SineWav(440, 0.01);
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        ExpectFormatErrorNaming([&] { DecodeWav(cut, "Audio/cut.wav"); }, "Audio/cut.wav");
    }
    // One byte of the header to overwrite; each entry breaks a different rule of the format.
    struct Damage {
        std::size_t At;
        std::uint8_t Value;
    };
    for (Damage d : {Damage{20, 3},       // float format
                     Damage{22, 0},       // no channels
                     Damage{22, 6},       // six channels
                     Damage{34, 24},      // 24-bit samples
                     Damage{32, 7},       // block size that does not fit
                     Damage{24, 0},       // sample rate 0 (with the next bytes already 0)
                     Damage{43, 0xFF},    // data size far past the end
                     Damage{0, 'X'},      // not RIFF
                     Damage{12, 'x'}}) {  // format chunk renamed, so data comes first
        // Each case starts from a fresh copy, so damage does not add up.
        auto bad = good;
        bad[d.At] = d.Value;
        // The rate 44100 is stored as 0x44, 0xAC, 0, 0. Clearing the first byte alone would leave
        // 44032, a valid rate.
        if (d.At == 24) bad[25] = 0;
        ExpectFormatErrorNaming([&] { DecodeWav(bad, "bad.wav"); }, "bad.wav");
    }
}

// Parses a document with entities, a CDATA section and a comment, then writes a tree and parses it
// back.
TEST(Xml, ReadsAndWritesATreeInDocumentOrder) {
    const std::string text = R"(<?xml version="1.0"?>
<Manifest version="2" name="main">
  <Image name="Logo" file="Textures/logo"/>
  <Image name="Font &amp; more"><![CDATA[<raw>]]> and text</Image>
  <!-- a comment -->
  <Sheet/>
</Manifest>)";
    XmlElement root = ParseXml(text, "ImageManifest.xml");
    EXPECT_EQ(root.Name, "Manifest");
    ASSERT_EQ(root.Attributes.size(), 2u);
    EXPECT_EQ(root.Attributes[0].first, "version");
    EXPECT_EQ(*root.Attribute("name"), "main");
    // Attribute returns a pointer, and null tells a missing attribute from an empty one.
    EXPECT_EQ(root.Attribute("missing"), nullptr);
    auto images = root.ChildrenNamed("Image");
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(*images[1]->Attribute("name"), "Font & more");
    // The CDATA section and the plain text after it are joined into one text, and the markup
    // inside CDATA stays plain characters.
    EXPECT_EQ(images[1]->Text, "<raw> and text");
    EXPECT_NE(root.Child("Sheet"), nullptr);
    // Two images and one sheet; the comment is not a child.
    EXPECT_EQ(root.Children.size(), 3u);

    XmlElement record;
    record.Name = "Record";
    record.SetAttribute("id", "1");
    // Contains characters that have a meaning in XML, so the value comes back equal if the writer
    // escapes them.
    record.SetAttribute("id", "2 < 3 & \"4\"");
    record.AddChild("Name", "  spaced & <odd>  ");
    record.AddChild("Empty");
    XmlElement back = ParseXml(WriteXml(record), "record.xml");
    EXPECT_EQ(back.Attributes, record.Attributes);
    ASSERT_EQ(back.Children.size(), 2u);
    // Spaces at both ends belong to the text and must not be trimmed.
    EXPECT_EQ(back.Children[0].Text, "  spaced & <odd>  ");
    EXPECT_EQ(back.Children[1].Name, "Empty");
    // Adding a child with a space in its name is accepted; the name is refused when the tree is
    // written.
    record.AddChild("bad name");
    EXPECT_THROW(WriteXml(record), std::invalid_argument);
}

// Covers cut documents, a wrong closing tag, text without an element, and nesting that is too
// deep.
TEST(Xml, DamagedDocumentsAreErrorsNamingTheFile) {
    const std::string good = "<a x=\"1\"><b>text</b><c/></a>";
    for (std::size_t n = 0; n + 1 < good.size(); ++n) {
        ExpectFormatErrorNaming([&] { ParseXml(std::string_view(good).substr(0, n), "cut.xml"); }, "cut.xml");
    }
    ExpectFormatErrorNaming([&] { ParseXml("<a></b>", "mismatch.xml"); }, "mismatch.xml");
    ExpectFormatErrorNaming([&] { ParseXml("text only", "none.xml"); }, "none.xml");
    std::string deep;
    // The tags are balanced, so the depth, five past the limit, is the one thing wrong with this
    // document.
    for (int i = 0; i < MaxXmlDepth + 5; ++i) deep += "<d>";
    for (int i = 0; i < MaxXmlDepth + 5; ++i) deep += "</d>";
    ExpectFormatErrorNaming([&] { ParseXml(deep, "deep.xml"); }, "deep.xml");
}

// Names are given without an extension, and the kind decides which files may answer. A file that
// is not there gives an empty result instead of an error.
TEST(ContentFiles, ReadsByKindAndTellsMissingApart) {
    auto root = std::filesystem::temp_directory_path() / "brollovia-content-test";
    // Removes what an interrupted earlier run may have left, so that old files cannot answer the
    // lookups.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Textures");
    // The stream is a temporary, so the file is closed and complete when the statement ends.
    auto write = [&](const std::string& name, const std::string& body) {
        std::ofstream(root / name, std::ios::binary) << body;
    };
    write("Textures/ImageManifest.xml", "<m/>");
    write("Textures/logo.png", "png bytes");
    write("Rooms.bytes", "rooms");
    write("Notes.dat", "notes");
    ContentFiles files(root, [&] { return root / "user"; });
    auto text = files.ReadContent("Textures/ImageManifest", ContentKind::Text);
    ASSERT_TRUE(text);
    EXPECT_EQ(std::string(text->begin(), text->end()), "<m/>");
    // A backslash in a content name works as a folder separator.
    EXPECT_TRUE(files.ReadContent("Textures\\logo", ContentKind::Texture));
    // The name exists as a picture but not as a sound, so asking for the wrong kind counts as
    // missing.
    EXPECT_FALSE(files.ReadContent("Textures/logo", ContentKind::Audio));
    EXPECT_FALSE(files.ReadContent("Textures/missing", ContentKind::Texture));
    EXPECT_TRUE(files.ReadContent("Rooms", ContentKind::Bytes));
    // The Bytes kind finds both the .bytes file above and this .dat file.
    EXPECT_TRUE(files.ReadContent("Notes", ContentKind::Bytes));
    // The test never creates this folder, so asking for it must have done so.
    EXPECT_TRUE(std::filesystem::is_directory(files.UserDataFolder()));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Platform
