// The packaged content as the game finds it: every picture, sequence, marker set, font and sound the
// game names is there and loads through the engine, and no two different things share a picture or a
// sound. Reads the built content folder named by BROLLOVIA_CONTENT.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/ImageManifest.h"
#include "engine/graphics/JexAnimationCoordinateSet.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexImage.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/SoundEffect.h"
#include "platform/Wav.h"
#include "tests/engine/graphics/PixelIndex.h"
#include "tests/engine/input/EngineHarness.h"

using namespace Jexora;

namespace {

/// A picture the game asks for by name. Sequences are listed in the order they must keep (others may
/// lie between them); the first is the default. "*" asks for any one sequence; "Name=2" for exactly
/// two frames and "Name>2" for more. Cells counts the frames that code picks by number.
struct Picture {
    const char* Name;
    // Left empty, the picture needs no sequences and that part of the check is skipped.
    std::vector<std::string> Sequences = {};
    // A lower bound: the sheet may hold more cells than this, but not fewer.
    int Cells = 1;
};

// The table is built on the first call and shared by later ones. A bare name asks only for a
// picture that is not empty. {"TV", {"On>1", "Off"}} wants On as the default with at least two
// frames and Off somewhere after it. {"BedParents", {"*", "MomInBed"}} takes any default but wants
// MomInBed later in the list, and {"GarageDoor", {}, 3} wants three cells or more.
const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = {
        // Interface
        {"SingleWhitePixel"},
        {"PopupOutlineNinePatch"},
        {"ButtonPressed"},
        {"ButtonUnpressed"},
        {"SunkenOutline"},
        {"PopupOutline"},
        {"PanelOutline"},
        {"Separator"},
        {"ArrowLeft"},
        {"ArrowRight"},
        {"ArrowUp"},
        {"ArrowDown"},
        {"ArrowBack"},
        {"LogoFacebook"},
        {"LogoTwitter"},
        {"ButtonA"},
        {"ButtonB"},
        {"ButtonX"},
        {"ButtonY"},
        {"ItemCursor"},
        {"Cloud1"},
        {"Cloud2"},
        {"HorizontalSlider"},
        {"VerticalSlider"},
        {"VerticalPointer"},
        {"ColorPickerCursor"},
        {"SecondScreenBackdrop"},
        {"04b25-3"},
        {"Bitfont"},
        // Room backdrops
        {"FrontStreetRight"},
        {"FrontStreetPeabody"},
        {"CurbToStreetLeft"},
        {"PeabodyFrontYard"},
        {"PeabodyLivingRoom"},
        {"PeabodyKitchen"},
        {"PeabodyBedroom"},
        {"PeabodyHallUpstairs"},
        {"PeabodyRoofLeft"},
        {"PeabodyRoofRight"},
        {"LivingRoom"},
        {"Kitchen"},
        {"DiningRoom"},
        {"Bedroom"},
        {"BedroomParents"},
        {"BedroomBrother"},
        {"BackRoomBasement"},
        {"Underground"},
        {"Garage"},
        {"RoofOutsideFront"},
        {"RoofOutsideBack"},
        {"FrontYard"},
        {"Hallway"},
        {"RoofLeft"},
        {"RoofRight"},
        {"BackRoomFront"},
        {"LaundryRoom"},
        {"Porch"},
        {"HouseWallFront"},
        {"Backyard"},
        {"HouseWallBack"},
        {"BackRoomBack"},
        {"PeabodyBackyard"},
        // Doors, stairs, gates and fences
        {"Door"},
        {"SideDoor"},
        {"SideDoorOpen"},
        {"SideDoorBlueTrim"},
        {"SideDoorBlueTrimOpen"},
        {"StairsUp"},
        {"StairsDown"},
        {"Ladder", {"Retracted", "Extended"}},
        {"Window", {"Closed", "Open"}},
        {"WindowBackgroundSky", {"Closed", "Open"}},
        {"WindowOutsideLight", {"Closed", "Open"}},
        {"GarageDoor", {}, 3},
        {"Trapdoor", {}, 2},
        {"GateFront"},
        {"GateSide"},
        {"StreetFenceStart"},
        {"StreetFenceSegment"},
        {"StreetFenceEnd"},
        {"FrontFenceStart"},
        {"FrontFenceSegment"},
        {"FrontFenceEnd"},
        {"FrontFenceStartBlocked"},
        {"FrontFenceEndBlocked"},
        {"PorchFenceStart"},
        {"PorchFenceSegment"},
        {"PorchFenceEnd"},
        // Furniture and props
        {"Table"},
        {"EndTable"},
        {"SmallTable"},
        {"RoundTable"},
        {"CafeTable"},
        {"KitchenCounter"},
        {"PeabodyBuiltinCounter"},
        {"Cupboard"},
        {"Dresser"},
        {"Shelves"},
        {"ShelvesOutside"},
        {"ShelvesNarrow"},
        {"CoatRack"},
        {"WhiteSofa"},
        {"LinenCloset", {}, 2},
        {"StorageBin", {}, 2},
        {"ClothesDryer", {}, 2},
        {"RecordPlayer", {}, 2},
        {"PeabodyBuiltinFridge", {}, 2},
        {"PeabodyBuiltinOvens", {"Cooking"}, 2},
        {"WashingMachine", {}, 3},
        {"Fridge", {"Closed", "Open"}},
        {"StorageBox2", {"Closed", "Open"}},
        {"PeabodyBuiltinCupboard", {"Closed", "Open"}},
        {"Stove", {"Closed", "Open", "Cooking"}},
        {"CookingPot"},
        {"CookingPots", {"CookingPots", "CookingPot"}},
        {"DiningTable", {"*"}},
        {"DiningTableExtended", {"LongWithLeaf", "LongWithoutLeaf", "LongWithTableCloth"}},
        {"Sink", {"Off", "On"}},
        {"PeabodyBuiltinSink", {"Off", "On"}},
        {"Lamp", {"Off", "On"}},
        {"TV", {"On>1", "Off"}},
        {"TVSmall", {"Off", "Title", "On"}},
        {"WallSocket", {"Plugged", "Unplugged"}},
        {"GrandfatherClock", {"TickTock=2"}},
        {"BedParents", {"*", "MomInBed"}},
        {"Bed", {"*"}},
        {"BrotherBed", {"*"}},
        {"CafeChair", {"Leftside"}},
        {"ContemporaryLamp", {"Leftside"}},
        {"Tree", {"*"}},
        {"BrolloDude", {}, 4},
        {"Sofa"},
        {"KittyBed"},
        {"ChairLeft"},
        {"KiddieChairLeft"},
        {"ChairRight"},
        {"KiddieChairRight"},
        {"ChairCenter"},
        {"KiddieChairCenter"},
        {"KiddieTable"},
        {"HeatLamp"},
        {"CrowsNest"},
        {"FenceBoard"},
        {"SatteliteDish"},
        {"Trellis"},
        {"Car"},
        {"WallSwitch"},
        {"Furnace"},
        {"BedPeabody"},
        {"DogBed"},
        {"DogHouse"},
        {"ChairPeabody"},
        {"ChairKitchenLeft"},
        {"ChairKitchenRight"},
        {"KiddieFurniturePile"},
        {"LayZBoy"},
        {"CupboardBrother"},
        {"LargeDresser"},
        {"Wardrobe"},
        {"Crates"},
        {"PaintingFamily"},
        {"PaintingHalloweenKids"},
        {"PaintingMasterpiece"},
        {"PaintingPeabody"},
        {"PaintingTday"},
        {"RobotPoster"},
        {"SnowPile1"},
        {"SnowPile2"},
        {"FallBushSnowy"},
        {"FallBush2Snowy"},
        {"FlowersBlue"},
        {"PeabodyAwning"},
        {"PeabodyFrontWall"},
        {"WindowWideFlat"},
        {"Speaker"},
        {"GameConsole"},
        {"ClothesBasket"},
        {"JarFlour"},
        {"JarRice"},
        {"JarSugar"},
        {"Pumpkin"},
        {"KitchenShelf"},
        {"PeabodyBuiltinShelf"},
        {"PeabodyBuiltinTopPiece"},
        {"PeabodyBuiltinEndPiece"},
        {"PeabodyBuiltinSidePiece"},
        {"PeabodyBuiltinCooktop"},
        {"PeabodyBuiltinCupboardTall"},
        // Items and food
        {"Brollo", {"Raw", "Cooked", "Fancy"}},
        {"Gravy", {"Empty", "Full"}},
        {"MashedPotatoes", {"Full", "Empty"}},
        {"Yams", {"WithoutSpoon", "WithSpoon"}},
        {"Butter", {"*"}},
        {"Potatoes", {"Unpeeled", "Peeled", "PotatoPot"}},
        {"PotatoPot", {"*"}},
        {"ServingSpoon", {}, 3},
        {"Slingshot"},
        {"BrusselShooter"},
        {"SlingshotAmmo"},
        {"Bread"},
        {"Milk"},
        {"JelloSalad"},
        {"CranberrySauce"},
        {"TableClothFolded"},
        {"Salt"},
        {"CrowbarFlat"},
        {"Owl"},
        {"PropaneTank"},
        {"Masher"},
        {"GreenBeans"},
        {"BrusselSprouts"},
        {"RawYams"},
        {"SlicedHam"},
        {"PumpkinPie"},
        {"HamBone"},
        {"FenceBoardItem"},
        {"LadderInventoryItem"},
        {"GorbwingCartridge"},
        // Characters and animals
        {"Girl", {"StandLeft=2", "WalkLeft=2"}},
        {"Mom", {"WalkLeft=2", "Stand=2", "GestureBack=2"}},
        {"Dad", {"WalkLeft=2", "Stand=2", "StandBack"}},
        {"Brother", {"WalkLeft=2", "Stand=2", "StandBack"}},
        {"UncleLeon", {"WalkLeft=2", "StandLeft=2", "Stand=2", "GestureLeftFrame", "SitLeft=2"}},
        {"CousinNina", {"WalkLeft=2", "Stand=2", "GestureLeftFrame"}},
        {"Granny", {"Stand=2", "WalkLeft=2", "WalkLeftWithBrolloRaw=2", "WalkLeftWithBrolloCooked=2"}},
        {"Peabody", {"WalkLeft=2", "Stand=2", "StandBack", "GestureBack=2"}},
        {"MrPickles", {"WalkLeft=2", "GestureDownLeft", "StandLeftLookFront", "SitFrontBase=2", "BackJumpBase=2"}},
        {"Cat", {"StandLeft", "WalkLeft>1", "JumpLeft"}},
        {"Crow", {}, 7},
        {"Pigeon", {"StandRight", "FlyLeft", "PeckRight>2", "Turn", "Bob"}},
        // Arcade
        {"Dragon", {"Hover", "Flap", "Dead"}},
        {"DragonCoin", {"*", "WinkOut"}},
        {"Column"},
        {"DragonCloudBig"},
        {"DragonCloudSmall"},
        {"DragonLogo"},
    };
    return pictures;
}

/// Different names that deliberately show the same picture: the potato pot is one thing under two names.
const std::set<std::pair<std::string, std::string>> SamePictureOnPurpose = {
    {"Potatoes", "PotatoPot"},
};

/// Things that face the other way: each is the other's mirror copy.
const std::set<std::pair<std::string, std::string>> MirrorCopiesOnPurpose = {
    {"ArrowLeft", "ArrowRight"},
    {"ChairLeft", "ChairRight"},
    {"KiddieChairLeft", "KiddieChairRight"},
    {"ChairKitchenLeft", "ChairKitchenRight"},
};

// Tries the pair both ways round, because the sets list it once while the caller meets the two
// names in whatever order the manifest gives them.
bool OnPurpose(const std::set<std::pair<std::string, std::string>>& pairs, const std::string& a, const std::string& b) {
    return pairs.count({a, b}) > 0 || pairs.count({b, a}) > 0;
}

struct Sound {
    const char* Name;
    // Chooses the check on the clip's ends: a loop must run on smoothly from its last sample to
    // its first, while a one-shot must begin and end near silence.
    bool Loop = false;
};

// Each name serves twice, for registering the sound with the game and as the path under Audio/
// from which the samples are read, so both must agree.
const std::vector<Sound> Sounds = {
    {"Static", true},
    {"Faucet", true},
    {"Football", true},
    {"Wheelchair", true},
    {"Heater", true},
    {"Clairdelune", true},
    {"DragonIntro", true},
    {"GlassBreak"},
    {"MenuSelect"},
    {"MenuMove"},
    {"MenuBack"},
    {"Step"},
    {"Stairs"},
    {"OpenDoor"},
    {"LockedDoor"},
    {"Bounce"},
    {"Shoot"},
    {"DogBark"},
    {"Meow1"},
    {"Meow2"},
    {"GarageDoor"},
    {"DefaultItem"},
    {"Pigeon1"},
    {"Pigeon2"},
    {"Peck"},
    {"FootballCheer"},
    {"Chop"},
    {"Doorbell"},
    {"Tick"},
    {"Tock"},
    {"Crow"},
    {"Trellis"},
    {"TimerRingHigh"},
    {"WoodSqueak"},
    {"DragonFlap"},
    {"DragonDie"},
    {"DragonCoin"},
};

/// The built content, loaded once for the whole suite.
class PackagedContent : public ::testing::Test {
protected:
    // Without the environment variable the harness stays null, and SetUp turns that into skipped
    // tests instead of failures.
    static void SetUpTestSuite() {
        if (std::getenv("BROLLOVIA_CONTENT") == nullptr) return;
        harness = std::make_unique<Testing::EngineHarness>();
        JexGame& game = harness->Game();
        // Kept after loading, because the comparison of pictures walks its entries.
        manifest = game.DeserializeXml<ImageManifest>("Textures/ImageManifest.xml");
        game.LoadImageManifest(manifest);
    }
    // Sound effects go first, while the harness whose platform holds their clips still exists.
    // When nothing was loaded, resetting the empty pointer does nothing.
    static void TearDownTestSuite() {
        SoundEffect::ReleaseAll();
        harness.reset();
    }
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the bodies can use the harness
        // without testing it for null.
        if (!harness) GTEST_SKIP() << "BROLLOVIA_CONTENT does not name the built content";
    }
    static JexGame& Game() { return harness->Game(); }

    // Googletest makes a new fixture object for each test, so whatever is loaded once has to be
    // static to be shared.
    static inline std::unique_ptr<Testing::EngineHarness> harness;
    static inline ImageManifest manifest;
};

/// The pixels of one cell, rows from the top, and a tag of its size.
std::vector<JexColor> CellPixels(const std::vector<JexColor>& root, int rootWidth, int x, int y, int w, int h,
                                 bool mirrored) {
    // The position is given in the root's coordinates, and the root's width is the distance
    // between rows. Mirroring changes only which column is read: with w = 8, output column 0 comes
    // from source column 8 - 1 - 0 = 7. The at() call throws if the cell reaches past the end of
    // the data.
    std::vector<JexColor> out;
    out.reserve(JexoraTest::PixelCount(w, h));
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            out.push_back(
                root.at(JexoraTest::PixelIndex(x + (mirrored ? w - 1 - column : column), y + row, rootWidth)));
    return out;
}

std::uint64_t Hash(const std::vector<JexColor>& pixels, int w, int h) {
    std::uint64_t hash = 1469598103934665603ull;
    // The multiplication after each xor makes the order of the values count. Overflow simply
    // wraps, as the type is unsigned.
    auto mix = [&](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    // The size has to be part of the hash, because the pixel list alone cannot tell a 2 x 8 cell
    // from a 4 x 4 one of the same colour: both are 16 equal pixels.
    mix(static_cast<std::uint64_t>(w)), mix(static_cast<std::uint64_t>(h));
    // Packs the four channels into one number. R is widened before its shift, since 255 << 24 does
    // not fit in a 32-bit int.
    for (const JexColor& c : pixels) mix(static_cast<std::uint64_t>(c.R) << 24 | c.G << 16 | c.B << 8 | c.A);
    return hash;
}

}  // namespace

// Checks each row of the table for its picture, its cell count and its sequences in order. A
// missing picture or sequence ends the whole test, because ASSERT returns from it, while a failed
// EXPECT is noted and the walk goes on.
TEST_F(PackagedContent, EveryPictureTheGameNamesLoadsWithItsSequencesInOrder) {
    for (const Picture& picture : Pictures()) {
        SCOPED_TRACE(picture.Name);
        std::shared_ptr<JexImage> image = Game().GetImage(picture.Name);
        ASSERT_NE(image, nullptr) << picture.Name << " is missing";
        EXPECT_GT(image->Width, 0);
        EXPECT_GT(image->Height, 0);
        // A picture without a sprite size counts as one cell as large as itself.
        const int cellW = image->SpriteWidth > 0 ? image->SpriteWidth : image->Width;
        const int cellH = image->SpriteHeight > 0 ? image->SpriteHeight : image->Height;
        ASSERT_GT(cellW, 0);
        ASSERT_GT(cellH, 0);
        // Integer division counts whole cells only: 100 x 32 in cells of 32 x 32 gives 3, and the
        // 4 columns left over are ignored.
        const int cells = (image->Width / cellW) * (image->Height / cellH);
        EXPECT_GE(cells, picture.Cells);

        auto animations = Game().GetAnimations(picture.Name);
        if (picture.Sequences.empty()) continue;
        ASSERT_NE(animations, nullptr) << picture.Name << " has no sequences";
        // This position only moves forward within a picture, and that is what enforces the order.
        // If a list held Off, Blink, On and the table wanted Off, On, the walk would match 0, step
        // over Blink and match 2. With On before Off it would fail.
        size_t next = 0;
        for (size_t i = 0; i < picture.Sequences.size(); ++i) {
            // Works on a copy, because the demand on the frame count is cut off the name:
            // "WalkLeft=2" becomes WalkLeft with exactly set to 2.
            std::string wanted = picture.Sequences[i];
            // Zero stands for no demand, beyond the rule that every sequence has at least one
            // frame.
            int exactly = 0, moreThan = 0;
            if (auto at = wanted.find('='); at != std::string::npos)
                exactly = std::stoi(wanted.substr(at + 1)), wanted.resize(at);
            if (auto at = wanted.find('>'); at != std::string::npos)
                moreThan = std::stoi(wanted.substr(at + 1)), wanted.resize(at);
            while (next < animations->size() && wanted != "*" && (*animations)[next]->Name != wanted) ++next;
            // An unmatched name leaves the position at the end of the list. A "*" skips the search
            // and takes the sequence at the current position, so it fails only when none is left.
            ASSERT_LT(next, animations->size()) << "no sequence " << wanted << " in its place";
            if (i == 0) {
                EXPECT_EQ(next, 0u) << wanted << " is not the default";
            }
            const JexAnimationSequence& sequence = *(*animations)[next];
            if (exactly > 0) {
                EXPECT_EQ(sequence.FrameCount(), exactly) << wanted;
            }
            if (moreThan > 0) {
                EXPECT_GT(sequence.FrameCount(), moreThan) << wanted;
            }
            EXPECT_GT(sequence.FrameCount(), 0) << wanted;
            // Frame numbers may carry a sign, so the absolute value is what must name a cell: with
            // 6 cells, 5 and -5 pass and 6 fails.
            for (int frame : *sequence.Frames) {
                EXPECT_LT(std::abs(frame), cells) << wanted;
                if (wanted == "StandBack") {
                    EXPECT_NE(frame, 0) << "the back gesture cannot use cell 0";
                }
            }
            // Moves past the match so that one sequence cannot satisfy two entries. After a
            // leading "*", the next name is searched from position 1.
            ++next;
        }
    }
}

TEST_F(PackagedContent, MarkerSetsHoldTheirPointsAndFontsTheirGlyphs) {
    struct Marker {
        const char* Sprite;
        const char* Set;
        JexColor Color;
        // When true, there must be as many points of this colour as the sprite has cells; when
        // false, one point is enough.
        bool OnePerCell;
    };
    for (const Marker& marker : {Marker{"Girl", "CoordsHands", JexColor(0, 255, 0, 255), true},
                                 Marker{"Tree", "CoordsLeaves", JexColor(255, 0, 0, 255), false}}) {
        SCOPED_TRACE(marker.Sprite);
        auto sets = Game().GetAnimationCoordinates(marker.Sprite);
        ASSERT_NE(sets, nullptr);
        // Stays null if no set bears the wanted name, which the assertion after the loop reports.
        std::shared_ptr<JexAnimationCoordinates> points;
        for (const auto& set : *sets)
            if (set->Name == marker.Set) points = set->GetCoordinates(marker.Color);
        ASSERT_NE(points, nullptr) << marker.Set;
        EXPECT_FALSE(points->Coordinates.empty());
        std::shared_ptr<JexImage> image = Game().GetImage(marker.Sprite);
        const int cells =
            image->SpriteWidth > 0 ? (image->Width / image->SpriteWidth) * (image->Height / image->SpriteHeight) : 1;
        if (marker.OnePerCell) {
            EXPECT_EQ(static_cast<int>(points->Coordinates.size()), cells);
        }
    }

    std::shared_ptr<JexFont> font = Game().GetFont("04b25-3");
    ASSERT_NE(font, nullptr);
    float total = 0;
    // The printable ASCII characters, 32 to 126, are 95 in number. Each needs a glyph with some
    // height, and the widths are summed with their spacing for the average.
    for (char32_t c = 32; c <= 126; ++c) {
        const JexFontGlyph& glyph = font->GetGlyph(c);
        EXPECT_GT(glyph.Height, 0) << static_cast<char>(c);
        total += static_cast<float>(glyph.Width) + font->Spacing;
    }
    // The average counts every character once, however common it is in text. At the limit of 16, a
    // line of 58 takes 58 * 16 = 928.
    EXPECT_LE(total / 95, 16.0f);  // 58 characters to a line

    std::shared_ptr<JexImage> bitfontImage = Game().GetImage("Bitfont");
    ASSERT_NE(bitfontImage, nullptr);
    // Room for 26 columns and 2 rows of 8 x 8 cells, as 26 * 8 = 208.
    EXPECT_GE(bitfontImage->Width, 208);
    EXPECT_GE(bitfontImage->Height, 16);
    std::shared_ptr<JexFont> bitfont = Game().AddFont("Bitfont", bitfontImage, true);
    // A sample: the ends of the letters and the digits, the punctuation, and the space.
    for (char32_t c : std::u32string(U"AZ09.,;:!?-% ")) {
        const JexFontGlyph& glyph = bitfont->GetGlyph(c);
        EXPECT_EQ(glyph.Width, 8) << static_cast<char>(c);
        EXPECT_EQ(glyph.Height, 8) << static_cast<char>(c);
    }
    auto pixels = bitfontImage->GetData();
    ASSERT_NE(pixels, nullptr);
    // Walks the last 8 x 8 cell. Rows in the data are ActualWidth apart, and only alpha is tested,
    // since the colour of a fully transparent pixel does not show.
    for (int y = bitfontImage->Height - 8; y < bitfontImage->Height; ++y)
        for (int x = bitfontImage->Width - 8; x < bitfontImage->Width; ++x)
            EXPECT_EQ(pixels->at(static_cast<size_t>(y * bitfontImage->ActualWidth() + x)).A, 0)
                << "the bottom-right cell is blank";
}

// Compares each cell of every image in the manifest, plain and mirrored, with the cells stored
// before it. Candidates are found by hash and confirmed pixel by pixel. A match between two names
// is a failure unless the pair is listed as intended.
TEST_F(PackagedContent, NoTwoThingsShareAPicture) {
    struct Cell {
        std::string Name;
        int Index;
        // Kept in full, so that two cells that merely share a hash are not reported as the same
        // picture.
        std::vector<JexColor> Pixels;
    };
    // Holds the pixels of each root image, fetched once however many sprites are cut from it.
    std::map<const JexImage*, std::shared_ptr<JexImage::ColorData>> roots;
    // Several cells can share a hash, for instance repeated frames within one image, so each key
    // needs room for more than one.
    std::multimap<std::uint64_t, Cell> seen;
    std::vector<std::string> names;
    // The names come from the manifest and not from the table above, so pictures the table leaves
    // out are compared too.
    for (const auto& entry : manifest.Entries) names.push_back(entry.ImageName);
    for (const auto& sheet : manifest.SpriteSheets)
        for (const auto& sprite : sheet.Sprites) names.push_back(sprite.ImageName);
    for (const std::string& name : names) {
        std::shared_ptr<JexImage> image = Game().GetImage(name);
        ASSERT_NE(image, nullptr) << name;
        // A sprite's offsets count from the image it was cut from, so its pixels are read there;
        // an image without a base is its own root.
        const JexImage* root = image->BaseImage ? image->BaseImage.get() : image.get();
        // The first visit to a root inserts an empty entry, which the next line fills through this
        // reference.
        auto& data = roots[root];
        if (!data) data = root->GetData();
        ASSERT_NE(data, nullptr) << name;
        const int cellW = image->SpriteWidth > 0 ? image->SpriteWidth : image->Width;
        const int cellH = image->SpriteHeight > 0 ? image->SpriteHeight : image->Height;
        const int columns = image->Width / cellW, cells = columns * (image->Height / cellH);
        for (int c = 0; c < cells; ++c) {
            // Cells are numbered row by row. With 4 columns of 8 x 8 cells and an offset of (10,
            // 20), cell 6 is column 2 of row 1 and starts at (10 + 16, 20 + 8) = (26, 28).
            const int x = image->XOffset + (c % columns) * cellW, y = image->YOffset + (c / columns) * cellH;
            // The plain pass comes first and stores the cell, so a symmetric cell meets itself in
            // the mirrored pass. The test for equal names passes over it.
            for (bool mirrored : {false, true}) {
                std::vector<JexColor> pixels = CellPixels(*data, root->ActualWidth(), x, y, cellW, cellH, mirrored);
                const std::uint64_t hash = Hash(pixels, cellW, cellH);
                auto [from, to] = seen.equal_range(hash);
                for (auto it = from; it != to; ++it) {
                    const Cell& other = it->second;
                    if (other.Name == name || other.Pixels != pixels) continue;
                    // Each kind of match has its own list: ChairLeft and ChairRight may mirror
                    // each other, but they may not be identical.
                    if (OnPurpose(mirrored ? MirrorCopiesOnPurpose : SamePictureOnPurpose, name, other.Name)) continue;
                    ADD_FAILURE() << name << " cell " << c << (mirrored ? " mirrored" : "") << " is the picture of "
                                  << other.Name << " cell " << other.Index;
                }
                // Storing the plain form is enough: if A mirrored equals B, then B mirrored equals
                // A, so whichever comes later finds the other. The pixels are moved away here, so
                // this has to follow the comparisons.
                if (!mirrored) seen.emplace(hash, Cell{name, c, std::move(pixels)});
            }
        }
    }
}

// Examines each sound from two sides: through the engine, for whether it is ready to play and how
// long it lasts, and as decoded samples, for its peak, its ends and its likeness to other sounds.
TEST_F(PackagedContent, EverySoundLoadsPeaksBelowOneDecibelAndLoopsWithoutASeam) {
    // The samples themselves are the key, so inserting a sound also finds an earlier one with the
    // same data. The value is that sound's name, for the message.
    std::map<std::vector<std::int16_t>, std::string> samplesSeen;
    for (const Sound& sound : Sounds) {
        SCOPED_TRACE(sound.Name);
        std::shared_ptr<JexSound> registered = Game().AddSound(sound.Name);
        ASSERT_NE(registered->SoundEffect, nullptr);
        ASSERT_TRUE(registered->SoundEffect->IsReadyToPlay()) << sound.Name << " did not load";
        const float seconds = harness->platform.Audio().ClipSeconds(registered->SoundEffect->Clip());
        EXPECT_GT(seconds, 0.02f);
        // Wrapped in a string so that the text is compared and not the pointers.
        if (std::string(sound.Name) == "Clairdelune") {
            EXPECT_GE(seconds, 60.0f);
        }

        auto bytes =
            harness->platform.Files().ReadContent(std::string("Audio/") + sound.Name, Platform::ContentKind::Audio);
        ASSERT_TRUE(bytes.has_value());
        Platform::PcmClip pcm = Platform::DecodeWav(*bytes, sound.Name);
        // With a single channel, neighbours in the list are neighbours in time, which the step and
        // seam checks rely on.
        ASSERT_EQ(pcm.Channels, 1);
        const std::vector<std::int16_t>& s = pcm.Samples;
        // Guarantees at least one step to average, so the division by size - 1 below is never by
        // zero.
        ASSERT_GT(s.size(), 2u);
        int peak = 0;
        double steps = 0;
        for (size_t n = 0; n < s.size(); ++n) {
            // Widened to int first, because -32768 has no positive counterpart in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(s[n])));
            // Neighbouring samples can differ by as much as 65535, whose square exceeds a 32-bit
            // int, so the sum is kept in double.
            if (n > 0) steps += std::pow(s[n] - s[n - 1], 2.0);
        }
        // The root mean square of the steps. Samples 0, 3, -1 have steps 3 and -4, which gives the
        // square root of (9 + 16) / 2, about 3.5.
        const double typicalStep = std::sqrt(steps / static_cast<double>(s.size() - 1));
        // Converts the peak to decibels below full scale: 16384 / 32768 gives about -6, and the
        // limit of -1 lies near a peak of 29204. A silent clip gives minus infinity and passes.
        EXPECT_LT(20 * std::log10(peak / 32768.0), -1.0) << "peak";
        // In a loop the first sample follows the last, so the distance between them is one more
        // step. With a typical step of 50 it may be at most 200.
        if (sound.Loop) {
            // Across the seam the wave moves as it does inside the loop, not in a jump.
            EXPECT_LE(std::abs(s.front() - s.back()), 4 * typicalStep) << "the seam jumps";
        } else {
            // A one-shot starts and ends in silence, so neither end clicks.
            EXPECT_LE(std::abs(static_cast<int>(s.front())), 64) << "starts with a click";
            EXPECT_LE(std::abs(static_cast<int>(s.back())), 64) << "ends with a click";
        }
        // When the samples are already there, emplace inserts nothing and returns the existing
        // entry, so the message can name the sound that came first.
        auto [it, fresh] = samplesSeen.emplace(s, sound.Name);
        EXPECT_TRUE(fresh) << sound.Name << " sounds exactly like " << it->second;
    }
}
