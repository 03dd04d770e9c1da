/*
 * Checks the content tools by giving them small source texts and inspecting what they produce. The
 * folder-based tests write a throw-away source tree, run ContentBuilder::Build on it and examine
 * the returned files in memory, usually by parsing the image manifest to find where a picture
 * landed and with which options. The sheet packer, sound reader and synthesizer are also called
 * directly, so that pixels, mask bits and samples can be measured without going through files.
 * Broken sources must end in a SourceError that points at the offending line. The tests share only
 * the helpers and a folder counter, so none depends on another having run first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>

#include "tests/launch/Folders.h"
#include "tools/content/ContentBuilder.h"
#include "tools/content/ManifestWriter.h"
#include "tools/content/SheetPacker.h"
#include "tools/content/SoundReader.h"
#include "tools/content/SourceError.h"
#include "tools/content/Synth.h"

namespace fs = std::filesystem;
using BrolloContent::ContentBuilder;
using BrolloContent::SourceError;

namespace {

// Each line gives the key that cell rows are drawn with, the name that fills and font inks use,
// and the colour. Tests that draw with W or fill with white therefore mean the same entry.
const char* const SmallPalette = "W white #ffffff\nK ink #1b1424\nr red #cc3a3a\n";

/// A throw-away content folder with the given files.
class Sources {
public:
    // The static counter gives every instance in the process its own folder name, so two Sources
    // alive at once do not share files. Names may contain folders, as in "a/x.sprite", hence the
    // parent is created before the file is opened.
    explicit Sources(const std::map<std::string, std::string>& files) {
        static int counter = 0;
        root = TestLaunch::ScratchFolder("content-test-" + std::to_string(counter++));
        for (const auto& [name, text] : files) {
            fs::create_directories((root / name).parent_path());
            std::ofstream(root / name) << text;
        }
    }
    // Takes away everything below the root, including output that a test wrote there, so built
    // files must be examined while the Sources object is still alive.
    ~Sources() { fs::remove_all(root); }
    const fs::path& Root() const { return root; }

private:
    fs::path root;
};

// The result points into the caller's vector: it is valid only while that vector lives unchanged,
// and is null when no file has exactly this path.
const ContentBuilder::OutputFile* Find(const std::vector<ContentBuilder::OutputFile>& files, const std::string& path) {
    for (const auto& f : files)
        if (f.Path == path) return &f;
    return nullptr;
}

// load_buffer parses its own copy of the bytes, so the document may outlive the files. That is why
// callers can pass the result of Build as a temporary.
pugi::xml_document Manifest(const std::vector<ContentBuilder::OutputFile>& files) {
    const auto* f = Find(files, "Textures/ImageManifest.xml");
    EXPECT_NE(f, nullptr);
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(f->Bytes.data(), f->Bytes.size()));
    return doc;
}

// Searches across all the sheets, as a picture's sheet depends on packing and gathering. When
// nothing matches it returns an empty node, which tests as false and yields empty strings from
// child_value.
pugi::xml_node SpriteNamed(const pugi::xml_document& doc, const std::string& name) {
    for (auto sheet : doc.child("ImageManifest").child("SpriteSheets").children())
        for (auto sprite : sheet.child("Sprites").children())
            if (name == sprite.child_value("ImageName")) return sprite;
    return {};
}

}  // namespace

// File and line must match exactly, while the reason need only contain the expected words, so the
// rest of a message can be reworded freely. An exception of another type is not caught here and
// fails the test.
TEST(ContentSourceErrors, NameFileLineAndReason) {
    struct Case {
        const char* Label;
        std::map<std::string, std::string> Files;
        std::string File;
        int Line;
        std::string Reason;
    };
    const std::string sprite = "sheet S\nsprite A\ncell\n  WW\n  WW\n";
    const std::vector<Case> cases = {
        {"ragged row", {{"a/x.sprite", "sheet S\nsprite A\ncell\n  WW\n  WWW\n"}}, "a/x.sprite", 5, "ragged row"},
        {"unknown colour", {{"x.sprite", "sheet S\nsprite A\ncell\n  WZ\n"}}, "x.sprite", 4, "unknown colour 'Z'"},
        {"frame out of range", {{"x.sprite", sprite + "seq Walk 0 -1\n"}}, "x.sprite", 6, "frame -1 is out of range"},
        {"name used twice across files",
         {{"a.sprite", sprite}, {"b.sprite", "sheet T\n\nsprite A\ncell\n  r\n"}},
         "b.sprite",
         3,
         "used twice (also a.sprite:2)"},
        {"sheet named like a sprite", {{"x.sprite", "sheet A\nsprite A\ncell\n  W\n"}}, "x.sprite", 2, "sheet's name"},
        {"cells of different sizes", {{"x.sprite", sprite + "cell\n  W\n"}}, "x.sprite", 6, "where cell 0 is 2x2"},
        {"marker outside its cell", {{"x.sprite", sprite + "marker Hands 0,255,0 2,0@0\n"}}, "x.sprite", 6, "outside"},
        {"unknown directive", {{"x.sprite", sprite + "colour W\n"}}, "x.sprite", 6, "unknown directive"},
        {"fill with unknown colour",
         {{"r.backdrop", "backdrop Room 4x4\nfill 0 0 4 4 mauve\n"}},
         "r.backdrop",
         2,
         "unknown colour \"mauve\""},
        {"unknown tile", {{"r.backdrop", "backdrop Room 4x4\nstamp brick 0 0\n"}}, "r.backdrop", 2, "unknown tile"},
        {"sound used twice",
         {{"a.sound", "sound Ding\nvoice sine f=440 d=0.1\nsound Ding\nvoice sine f=440 d=0.1\n"}},
         "a.sound",
         3,
         "used twice"},
        {"unknown sound setting",
         {{"a.sound", "sound Ding\nvoice sine f=440 wobble=2\n"}},
         "a.sound",
         2,
         "unknown setting"},
        {"bad note", {{"t.tune", "tune T\ninstrument p piano d=1\npart p\n  C4:1 H2:1\n"}}, "t.tune", 4, "not a note"},
        {"missing glyph", {{"f.font", "font F\nsheet S\nheight 1\nglyph A\n  #\n"}}, "f.font", 1, "missing"},
        {"palette key twice", {{"palette.txt", "W white #ffffff\nW snow #eeeeee\n"}}, "palette.txt", 2, "used twice"},
        {"sheet gathered twice",
         {{"x.sprite", sprite}, {"sheets.txt", "sheet A from S\nsheet B from S\n"}},
         "sheets.txt",
         2,
         "already gathered onto A (line 1)"},
        {"gathering a sheet nothing is on",
         {{"x.sprite", sprite}, {"sheets.txt", "sheet A from S Nope\n"}},
         "sheets.txt",
         1,
         "no picture is on the sheet Nope"},
    };
    for (const auto& c : cases) {
        auto files = c.Files;
        // emplace leaves an existing entry alone, so the case that brings its own faulty
        // palette.txt keeps it and the others get the small one.
        files.emplace("palette.txt", SmallPalette);
        Sources sources(files);
        try {
            ContentBuilder::Build(sources.Root(), false);
            // Reached only when Build returns normally; without it a case whose error went
            // undetected would pass silently.
            ADD_FAILURE() << c.Label << ": no error";
        } catch (const SourceError& error) {
            EXPECT_EQ(error.File, c.File) << c.Label;
            EXPECT_EQ(error.Line, c.Line) << c.Label;
            EXPECT_NE(error.Reason.find(c.Reason), std::string::npos) << c.Label << ": " << error.Reason;
        }
    }
}

// Builds the game's real content twice in one process and compares paths, order and bytes, so
// output that depended on such things as addresses or the time would show up as a difference.
TEST(ContentBuild, SameSourcesGiveSameBytes) {
    // The build names the source tree: __FILE__ is relative when the compiler cache rewrites paths.
    fs::path content = fs::path(BROLLOVIA_SOURCE_DIR) / "content";
    auto first = ContentBuilder::Build(content);
    auto second = ContentBuilder::Build(content);
    // Must stop the test on a mismatch, since the loop indexes both lists by the first one's size.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].Path, second[i].Path);
        // Compared as a plain condition so that a failure prints the file's path and not the
        // contents of two binary files.
        EXPECT_TRUE(first[i].Bytes == second[i].Bytes) << first[i].Path;
    }
    // Two empty results would also be equal; this makes sure that something was really built.
    EXPECT_NE(Find(first, "Textures/ImageManifest.xml"), nullptr);
}

// Kid has three cells in two columns: two drawn ones and a flipped copy of the first. Its layout
// is therefore two frames wide and two high, with the last place unused.
TEST(ContentBuild, SpritesCarryFramesSequencesAndWholeSpriteMarkers) {
    Sources sources({{"palette.txt", SmallPalette},
                     {"s.sprite",
                      "sheet Actors\nscale 8\nsprite Kid\ncolumns 2\ncell\n  W.\n  .W\ncell\n  rr\n  ..\n"
                      "cell flip 0\nseq Walk 0 1 speed 6\nseq Fall 2 -1 once\n"
                      "marker Hands 0,255,0,255 1,0@0 0,1@1 1,1@2\nsprite Dot\ncell\n  K\n"},
                     {"sheets.txt", "sheet Actors mask\n"}});
    auto files = ContentBuilder::Build(sources.Root(), false);
    auto doc = Manifest(files);
    auto kid = SpriteNamed(doc, "Kid");
    // Everything below reads children of this node, and an empty node would give a string of
    // misleading mismatches.
    ASSERT_TRUE(kid);
    EXPECT_STREQ(kid.child_value("Width"), "32");  // two columns of 2 art pixels, enlarged 8 times
    EXPECT_STREQ(kid.child_value("Height"), "32");
    EXPECT_STREQ(kid.child_value("SpriteWidth"), "16");
    auto walk = kid.child("Animations").first_child();
    EXPECT_STREQ(walk.child_value("Name"), "Walk");
    EXPECT_STREQ(walk.child_value("AnimationSpeed"), "6");
    EXPECT_STREQ(walk.child_value("Loop"), "true");
    auto fall = walk.next_sibling();
    // The error table rejects -1 in a looping sequence; here the sequence is marked "once", and
    // the -1 is kept as its last frame.
    EXPECT_STREQ(fall.child("Frames").last_child().child_value(), "-1");
    EXPECT_STREQ(fall.child_value("Loop"), "false");
    // Cell 2 wraps to the second row (two columns), so its point moves down one frame.
    std::vector<std::pair<std::string, std::string>> points;
    auto coords = kid.child("CoordinateSets").first_child().child("Coordinates").first_child();
    EXPECT_STREQ(coords.child("Color").child_value("G"), "255");
    for (auto p : coords.child("Coordinates").children()) points.emplace_back(p.child_value("X"), p.child_value("Y"));
    // Points stay in art pixels although the sizes above are enlarged. The frame's own offset is
    // added to each: 0,1 in cell 1 becomes 2,1, and 1,1 in cell 2 becomes 1,3.
    std::vector<std::pair<std::string, std::string>> expected = {{"1", "0"}, {"2", "1"}, {"1", "3"}};
    EXPECT_EQ(points, expected);
    auto dot = SpriteNamed(doc, "Dot");
    // A picture with a single cell has no frames to step through, which the manifest writes as a
    // frame width of 0.
    EXPECT_STREQ(dot.child_value("SpriteWidth"), "0");

    auto sheet = doc.child("ImageManifest").child("SpriteSheets").first_child();
    EXPECT_STREQ(sheet.child_value("HasImageMask"), "true");
    const auto* mask = Find(files, "Textures/ActorsMask.bytes");
    ASSERT_NE(mask, nullptr);
    int width = std::stoi(sheet.child_value("SpriteSheetWidth"));
    int height = std::stoi(sheet.child_value("SpriteSheetHeight"));
    // One bit for each pixel of the whole sheet, with rows following each other without padding.
    // Only the end is rounded up to a full byte: 10 pixels take (10 + 7) / 8 = 2 bytes.
    EXPECT_EQ(mask->Bytes.size(), static_cast<size_t>((width * height + 7) / 8));
    // The lowest bit of a byte is its leftmost pixel. On a sheet 10 wide, pixel 3,1 has index 13,
    // which is bit 5 of byte 1.
    auto bit = [&](int x, int y) {
        size_t k = static_cast<size_t>(x) + static_cast<size_t>(y) * width;
        return (mask->Bytes[k / 8] >> (k % 8)) & 1;
    };
    int kx = std::stoi(kid.child_value("XOffset")), ky = std::stoi(kid.child_value("YOffset"));
    // Each art pixel covers 8x8 sheet pixels, so an offset of 3 falls inside the first one and 11
    // inside the second, away from the borders between them.
    EXPECT_EQ(bit(kx + 3, ky + 3), 1);       // cell 0's top-left art pixel is white
    EXPECT_EQ(bit(kx + 8 + 3, ky + 3), 0);   // its top-right is transparent
    EXPECT_EQ(bit(kx + 8 + 3, ky + 11), 1);  // its bottom-right is white
}

// The twelve blocks cover 5,591,040 pixels together, more than the 4,194,304 of one 2048x2048
// sheet, so the packer cannot avoid opening a second one.
TEST(ContentBuild, PackingKeepsSpritesApartAndSpillsIntoNewSheets) {
    std::string text = "sheet Big\nscale 16\n";
    for (int i = 0; i < 12; ++i) {
        text += "sprite Block" + std::to_string(i) + "\ncell\n";
        // The widths differ by one art pixel from block to block, so the packer has to cope with
        // unequal sizes. At scale 16 each block is 640 high: three rows take 1920, and a fourth
        // would pass 2048.
        for (int row = 0; row < 40; ++row) text += "  " + std::string(40 + i, 'W') + "\n";
    }
    Sources sources({{"palette.txt", SmallPalette}, {"b.sprite", text}});
    auto doc = Manifest(ContentBuilder::Build(sources.Root(), false));
    struct Rect {
        std::string Sheet;
        int X, Y, W, H;
    };
    std::vector<Rect> rects;
    std::vector<std::string> sheetNames;
    for (auto sheet : doc.child("ImageManifest").child("SpriteSheets").children()) {
        sheetNames.push_back(sheet.child_value("SpriteSheetName"));
        int sw = std::stoi(sheet.child_value("SpriteSheetWidth")),
            sh = std::stoi(sheet.child_value("SpriteSheetHeight"));
        EXPECT_LE(sw, 2048);
        EXPECT_LE(sh, 2048);
        for (auto s : sheet.child("Sprites").children()) {
            Rect r{sheetNames.back(), std::stoi(s.child_value("XOffset")), std::stoi(s.child_value("YOffset")),
                   std::stoi(s.child_value("Width")), std::stoi(s.child_value("Height"))};
            EXPECT_LE(r.X + r.W, sw);
            EXPECT_LE(r.Y + r.H, sh);
            rects.push_back(r);
        }
    }
    ASSERT_EQ(rects.size(), 12u);
    std::vector<std::string> expectedSheets = {"Big", "Big2"};
    EXPECT_EQ(sheetNames, expectedSheets);  // blocks 640 to 816 wide: two to a row, three rows to a sheet
    // Compares every pair once. Two rectangles are apart when one ends at or before the start of
    // the other along x or along y; edges that just touch count as apart.
    for (size_t a = 0; a < rects.size(); ++a)
        for (size_t b = a + 1; b < rects.size(); ++b) {
            // Positions are relative to their own sheet, so equal coordinates on different sheets
            // are no overlap.
            if (rects[a].Sheet != rects[b].Sheet) continue;
            bool apart = rects[a].X + rects[a].W <= rects[b].X || rects[b].X + rects[b].W <= rects[a].X ||
                         rects[a].Y + rects[a].H <= rects[b].Y || rects[b].Y + rects[b].H <= rects[a].Y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
}

TEST(ContentBuild, BackdropsShareOneSheetAtTheirOwnSizeAndSheetsCanBeGathered) {
    const std::string backdrops =
        "backdrop Hall 6x4\nfill 0 0 6 4 white\nfill 0 0 6 1 clear\n"
        "backdrop Yard 5x3\nfill 0 0 5 3 red\n";
    const std::string cloud = "sheet Sky\nscale 8\nsprite Cloud\ncell\n  WW\n";
    // The same pictures are built twice, the second time with a sheets.txt that moves them. What
    // differs between the rounds is thus due to the gathering alone.
    for (bool gathered : {false, true}) {
        SCOPED_TRACE(gathered ? "gathered" : "on their own");
        std::map<std::string, std::string> files = {
            {"palette.txt", SmallPalette}, {"rooms/r.backdrop", backdrops}, {"sky/c.sprite", cloud}};
        // Backdrops name no sheet in their source; they go to one called Backdrops, and gathering
        // refers to them by that name.
        if (gathered) files.emplace("sheets.txt", "sheet Scenery mask from Backdrops Sky\n");
        Sources sources(files);
        auto built = ContentBuilder::Build(sources.Root(), false);
        auto doc = Manifest(built);
        EXPECT_FALSE(doc.child("ImageManifest").child("Entries").first_child()) << "no backdrop is a plain image";
        EXPECT_EQ(Find(built, "Textures/Hall.png"), nullptr);
        // Filled from the manifest. A picture that is missing there reads as an empty sheet name
        // below and fails the comparison.
        std::map<std::string, std::string> sheetOf;
        for (auto sheet : doc.child("ImageManifest").child("SpriteSheets").children())
            for (auto sprite : sheet.child("Sprites").children())
                sheetOf[sprite.child_value("ImageName")] = sheet.child_value("SpriteSheetName");
        const std::string scenery = gathered ? "Scenery" : "Backdrops";
        EXPECT_EQ(sheetOf["Hall"], scenery);
        EXPECT_EQ(sheetOf["Yard"], scenery);
        EXPECT_EQ(sheetOf["Cloud"], gathered ? "Scenery" : "Sky");
        EXPECT_NE(Find(built, "Textures/" + scenery + ".png"), nullptr);
        EXPECT_EQ(Find(built, "Textures/ScenerySheetMask.bytes"), nullptr);
        // The mask option stands on the gathering line, so the mask must appear under the new
        // sheet's name, and only in the gathered round.
        EXPECT_EQ(Find(built, "Textures/SceneryMask.bytes") != nullptr, gathered) << "the packed sheet's options";
        auto hall = SpriteNamed(doc, "Hall");
        EXPECT_STREQ(hall.child_value("Width"), "6");  // one art pixel to the pixel: the game scales it
        EXPECT_STREQ(hall.child_value("Height"), "4");
        EXPECT_STREQ(hall.child_value("SpriteWidth"), "0");
    }
}

TEST(ContentBuild, PackedEdgesRepeatIntoTheGapButNotIntoTheMask) {
    using BrolloContent::Artwork;
    using BrolloContent::Bitmap;
    using BrolloContent::Rgba;
    using BrolloContent::SheetPacker;
    // Four different colours, so that a pixel found in the gap shows which picture and which row
    // it was copied from.
    const Rgba clear{}, wall{200, 100, 50, 255}, floor{10, 20, 30, 255}, sky{0, 0, 255, 255};
    // A room with a transparent sky along its top, a wall and a floor; a taller picture of sky goes
    // first, and the room beside it.
    Artwork room, other;
    room.Name = "Room", other.Name = "Other";
    room.Sheet = other.Sheet = "Backdrops";
    // From top to bottom the three rows become clear, wall and floor. The later fills replace what
    // the bitmap started with.
    Bitmap picture(4, 3, wall);
    picture.Fill(0, 0, 4, 1, clear);
    picture.Fill(0, 2, 4, 1, floor);
    room.Cells.push_back(picture);
    room.FrameWidth = 4, room.FrameHeight = 3;
    other.Cells.push_back(Bitmap(4, 5, sky));
    other.FrameWidth = 4, other.FrameHeight = 5;

    auto sheets = SheetPacker::Pack("Backdrops", {&room, &other});
    ASSERT_EQ(sheets.size(), 1u);
    const SheetPacker::Sheet& sheet = sheets[0];
    ASSERT_EQ(sheet.Sprites.size(), 2u);
    // Sprites come back in the order they were handed in, not in the order of placing: Room is
    // entry 0 although the taller Other is placed first, at x 0.
    const auto& r = sheet.Sprites[0];
    const auto& o = sheet.Sprites[1];
    ASSERT_EQ(std::make_pair(o.X, r.X), std::make_pair(0, 4 + SheetPacker::Gap));
    // The sheet is trimmed to its contents: no gap follows the last picture, and the height is
    // that of the taller one.
    ASSERT_EQ(std::make_pair(sheet.Picture.Width, sheet.Picture.Height), std::make_pair(r.X + 4, 5));
    const Bitmap& p = sheet.Picture;
    // Left of the room, in the gap: its own left column, the sky still transparent.
    EXPECT_EQ(p.At(r.X - 1, 0), clear);
    // These checks need a Gap of at least 2. With 1, the column left of the room and the one right
    // of the other picture would be the same, and its top pixel could not be both clear and sky.
    EXPECT_EQ(p.At(r.X - 1, 1), wall);
    EXPECT_EQ(p.At(r.X - 1, 2), floor);
    // Below it its floor, the corner too; beyond that the sheet stays empty.
    EXPECT_EQ(p.At(r.X - 1, 3), floor);
    EXPECT_EQ(p.At(r.X + 2, 3), floor);
    EXPECT_EQ(p.At(r.X + 2, 4), clear);
    // Right of the other picture its sky: the two repeated edges meet in the middle of the gap.
    EXPECT_EQ(p.At(o.X + 4, 0), sky);
    EXPECT_EQ(p.At(o.X + 4, 4), sky);

    // The repeated edges are opaque in the picture, so the mask cannot be taken from its pixels
    // alone; it has to follow the areas the sprites really occupy.
    std::vector<uint8_t> mask = BrolloContent::ManifestWriter::MaskBytes(sheet);
    auto bit = [&](int x, int y) {
        size_t k = static_cast<size_t>(x) + static_cast<size_t>(y) * p.Width;
        return (mask[k / 8] >> (k % 8)) & 1;
    };
    EXPECT_EQ(bit(r.X + 1, 1), 1);
    EXPECT_EQ(bit(r.X + 1, 0), 0);
    EXPECT_EQ(bit(r.X - 1, 1), 0) << "a repeated edge is not solid";
    EXPECT_EQ(bit(r.X + 1, 3), 0);
    EXPECT_EQ(bit(o.X + 4, 2), 0);
    // The last real column is solid while its copy, one pixel further right, is not: the mask ends
    // exactly at the picture's edge.
    EXPECT_EQ(bit(o.X + 3, 2), 1);
}

TEST(ContentBuild, ProportionalFontGetsAScaledGlyphTable) {
    std::string text = "font Tiny\nsheet Ui\nscale 3\nheight 2\nink white\noutline ink\n";
    // The printable ASCII characters, 32 to 126, which makes the 95 glyphs counted at the end.
    // Leaving one out would raise the missing glyph error.
    for (int c = 32; c <= 126; ++c) {
        // The space and the hash are written as words in the source; the other characters stand
        // for themselves.
        std::string name = c == ' ' ? "space" : c == '#' ? "hash" : std::string(1, static_cast<char>(c));
        text += "glyph " + name + "\n  " + (c == 'W' ? "#.#" : "#") + "\n  " + (c == 'W' ? "###" : "#") + "\n";
    }
    Sources sources({{"palette.txt", SmallPalette}, {"f.font", text}});
    auto doc = Manifest(ContentBuilder::Build(sources.Root(), false));
    auto font = doc.child("ImageManifest").child("SpriteSheets").first_child().child("Fonts").first_child();
    EXPECT_STREQ(font.child_value("Name"), "Tiny");
    EXPECT_STREQ(font.child_value("Scale"), "3");
    // The font's picture is named after the font and its scale.
    EXPECT_TRUE(SpriteNamed(doc, "Tiny-3"));
    int count = 0;
    for (auto g : font.child("Glyphs").children()) {
        ++count;
        int c = std::stoi(g.child_value("Character"));
        EXPECT_EQ(std::stoi(g.child_value("Height")), 12);  // two rows and the outline, times three
        // The outline adds a pixel on both sides before scaling: W is (3 + 2) * 3 = 15 wide, the
        // others (1 + 2) * 3 = 9.
        EXPECT_EQ(std::stoi(g.child_value("Width")), c == 'W' ? 15 : 9) << c;
    }
    EXPECT_EQ(count, 95);
}

TEST(ContentSound, LevelsLoopSeamAndWaveHeader) {
    auto recipes = BrolloContent::SoundReader::ReadSounds(
        BrolloContent::SourceFile::FromText("sound Hum\nvoice noise d=1.3 g=1 lp=800\nlength 1\nloop 0.1\npeak -3\n"
                                            "sound Loud\nvoice square f=220 d=0.5 g=4\nrms -6\n",
                                            "x.sound"));
    ASSERT_EQ(recipes.size(), 2u);
    auto hum = BrolloContent::Synth::Render(recipes[0]);
    // The voice lasts 1.3 seconds, yet "length 1" decides the size: exactly one second of samples,
    // which a looping sound must keep to repeat evenly.
    EXPECT_EQ(hum.size(), static_cast<size_t>(BrolloContent::Synth::SampleRate));
    int peak = 0, biggestStep = 0;
    for (size_t i = 0; i < hum.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(hum[i])));
        // Measures the largest jump between neighbouring samples inside the loop, the yardstick
        // for the seam. The subtraction is done in int, so two extreme 16-bit samples cannot
        // overflow.
        if (i > 0) biggestStep = std::max(biggestStep, std::abs(hum[i] - hum[i - 1]));
    }
    // Amplitudes use 20 times the logarithm: -3 dB is a peak of about 23197 out of 32767.
    EXPECT_NEAR(20 * std::log10(peak / 32767.0), -3, 0.1);
    // Across the seam the wave moves no more than it does inside the loop.
    EXPECT_LE(std::abs(hum.front() - hum.back()), biggestStep);

    auto loud = BrolloContent::Synth::Render(recipes[1]);
    int loudPeak = 0;
    for (int16_t s : loud) loudPeak = std::max(loudPeak, std::abs(static_cast<int>(s)));
    // In samples the limit is about 29204, although the recipe asks for a gain of 4.
    EXPECT_LT(20 * std::log10(loudPeak / 32767.0), -1.0);  // a loudness target never pushes the peak to -1 dBFS

    auto wav = BrolloContent::Synth::EncodeWav(loud);
    // A 44-byte header, then two bytes for each sample. The fields checked below are
    // little-endian, so the first byte holds the whole of such small values.
    ASSERT_EQ(wav.size(), 44 + loud.size() * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(wav[22], 1);   // mono
    EXPECT_EQ(wav[34], 16);  // bits per sample
}

TEST(ContentSound, TunesLastTheirBeatsAndFoldTheirTails) {
    auto file = BrolloContent::SourceFile::FromText(
        "tune Song\ntempo 120\nloop\ninstrument keys piano d=0.1 r=0.5 g=0.5\npart keys\n  ( C4:1 E4+G4:1 )x2\n",
        "song.tune");
    auto tune = BrolloContent::SoundReader::ReadTune(file);
    // Each pass has one single note and a chord of two, three voices in all, and "x2" plays it
    // twice.
    EXPECT_EQ(tune.Voices.size(), 6u);
    EXPECT_DOUBLE_EQ(tune.Length, 2.0);  // four beats at 120 per minute
    // The last voice belongs to the second chord, on the fourth beat: three beats of half a second
    // come before it.
    EXPECT_DOUBLE_EQ(tune.Voices[5].Start, 1.5);
    auto samples = BrolloContent::Synth::Render(tune);
    EXPECT_EQ(samples.size(), static_cast<size_t>(2 * BrolloContent::Synth::SampleRate));
    // The last chord rings on past the end, so the start of the loop already sounds.
    EXPECT_NE(samples[100], 0);
}

namespace {

/// Power of one frequency in a Hann-windowed stretch of samples.
double PowerAt(const std::vector<int16_t>& samples, double frequency, double from, double seconds) {
    const double rate = BrolloContent::Synth::SampleRate, w = 2 * M_PI * frequency / rate;
    const size_t first = static_cast<size_t>(from * rate), count = static_cast<size_t>(seconds * rate);
    double s1 = 0, s2 = 0;
    for (size_t n = 0; n < count; ++n) {
        // at() throws when the stretch runs past the end of the sound, which fails the test
        // instead of measuring stray memory.
        double x = samples.at(first + n) * (0.5 - 0.5 * std::cos(2 * M_PI * n / (count - 1)));
        double s = x + 2 * std::cos(w) * s1 - s2;
        s2 = s1, s1 = s;
    }
    return s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
}

// For ratios of power, hence 10 times the logarithm, where the peak checks on amplitudes use 20.
double Db(double ratio) { return 10 * std::log10(ratio); }

}  // namespace

TEST(ContentSound, PianoStrikesStretchedStringsThatDieAwayWithoutAClick) {
    auto recipes = BrolloContent::SoundReader::ReadSounds(
        BrolloContent::SourceFile::FromText("sound Key\nvoice piano f=110 d=2 g=0.5 r=0.3\n", "x.sound"));
    auto key = BrolloContent::Synth::Render(recipes.at(0));
    ASSERT_EQ(key.size(), static_cast<size_t>(2 * BrolloContent::Synth::SampleRate));

    // A stiff string's sixth partial lies above six times the fundamental.
    const double stretched = 660 * std::sqrt(1 + 0.0004 * 36);
    EXPECT_GT(Db(PowerAt(key, stretched, 0.1, 1) / PowerAt(key, 660, 0.1, 1)), 10);

    // The upper partials fade sooner than the fundamental.
    double early = Db(PowerAt(key, stretched, 0.02, 0.5) / PowerAt(key, 110, 0.02, 0.5));
    double late = Db(PowerAt(key, stretched, 1.2, 0.7) / PowerAt(key, 110, 1.2, 0.7));
    EXPECT_LT(late, early - 3);

    // Two stages: a quick fall after the strike, then a long, slow tail.
    double firstFall = Db(PowerAt(key, 110, 0.05, 0.25) / PowerAt(key, 110, 0.55, 0.25));
    double laterFall = Db(PowerAt(key, 110, 1.05, 0.25) / PowerAt(key, 110, 1.55, 0.25));
    EXPECT_GT(firstFall, 2 * laterFall);
    EXPECT_GT(laterFall, 0.5);

    // The hammer's thump: noise far above the string's ten partials, gone within a few milliseconds.
    auto hiss = [&](double from) {
        return PowerAt(key, 4000, from, 0.01) + PowerAt(key, 5000, from, 0.01) + PowerAt(key, 6000, from, 0.01);
    };
    // 30 dB means a thousand times the power that remains 0.3 seconds later.
    EXPECT_GT(Db(hiss(0) / hiss(0.3)), 30);

    // It starts from silence and is let go softly.
    EXPECT_EQ(key.front(), 0);
    EXPECT_LE(std::abs(key.back()), 2);
    int step = 0;
    // Only the last 2000 samples are searched for a jump, where a hard cut would be heard as a
    // click. The size checked above guarantees that n - 1 is a valid index.
    for (size_t n = key.size() - 2000; n < key.size(); ++n) step = std::max(step, std::abs(key[n] - key[n - 1]));
    EXPECT_LT(step, 400);
}

// The contact sheets are named after the source folders, people and things, and not after the
// sheets S and T that the sprites are packed on.
TEST(ContentBuild, UnlabelledSheetsNumberEveryPictureOnceAndGoWhenNotAskedFor) {
    Sources sources({{"palette.txt", SmallPalette},
                     {"people/a.sprite", "sheet S\nsprite Kid\ncell\n  W\nsprite Aunt\ncell\n  r\n"},
                     {"things/b.sprite", "sheet T\nsprite Cup\ncell\n  K\n"}});
    auto files = ContentBuilder::Build(sources.Root(), true, true);
    ASSERT_NE(Find(files, "ContactSheets/unlabelled/people.png"), nullptr);
    ASSERT_NE(Find(files, "ContactSheets/unlabelled/things.png"), nullptr);
    const auto* key = Find(files, "ContactSheets/unlabelled-key.txt");
    ASSERT_NE(key, nullptr);
    std::map<int, std::string> names;
    std::istringstream lines(std::string(key->Bytes.begin(), key->Bytes.end()));
    // Each line of the key holds a number, a sheet and a name; blank lines and those starting with
    // # are passed over.
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        int number = 0;
        std::string sheet, name;
        words >> number >> sheet >> name;
        // emplace refuses a number that is already there, so a repeated number fails at its own
        // line.
        EXPECT_TRUE(names.emplace(number, sheet.append("/").append(name)).second) << line;
    }
    // Three different whole numbers, with 1 the lowest and 3 the highest, can only be 1, 2 and 3:
    // the numbering has no gaps and runs on across the sheets.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names.begin()->first, 1);
    EXPECT_EQ(names.rbegin()->first, 3);
    // Compared as a set because the test leaves open which picture gets which number.
    std::set<std::string> expected = {"people/Kid", "people/Aunt", "things/Cup"}, found;
    for (const auto& [number, name] : names) found.insert(name);
    EXPECT_EQ(found, expected);

    // A later build without them removes them, so no stale key lies about.
    fs::path out = sources.Root() / "out";
    ContentBuilder::Write(files, out);
    EXPECT_TRUE(fs::exists(out / "ContactSheets/unlabelled/people.png"));
    // Writes into the same folder on purpose: the files that this build no longer contains must
    // go, while the labelled sheet, which is still part of it, must be there.
    ContentBuilder::Write(ContentBuilder::Build(sources.Root(), true, false), out);
    EXPECT_FALSE(fs::exists(out / "ContactSheets/unlabelled/people.png"));
    EXPECT_FALSE(fs::exists(out / "ContactSheets/unlabelled-key.txt"));
    EXPECT_TRUE(fs::exists(out / "ContactSheets/people.png"));
}
