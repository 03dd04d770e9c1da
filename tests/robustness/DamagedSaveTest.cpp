// The game starts from whatever save file it finds: empty, cut short, random bytes, any mix of the
// story's flags or a flag of the wrong kind. It never crashes or hangs, "Start Over" in the pause
// menu is always within reach and gives the same world as a first launch, and a file that does
// not parse is kept beside the save as "PlayerPrefs.damaged".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/save/JexSaveState.h"
#include "engine/save/StreamJexSaveState.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "tests/launch/GameLaunch.h"
#include "tests/launch/UserDataTest.h"

namespace RobustnessTest {
namespace {

namespace fs = std::filesystem;
using Brollo::StoryFlag::All;
using TestLaunch::GameLaunch;

std::string Flags(const std::vector<std::string_view>& flags) {
    std::string text;
    for (std::string_view flag : flags) text += "I" + std::string(flag) + "\n1\n";
    return text;
}

/// Every flag set, in the order the story table lists them, as the last save of a finished game.
std::string WholeSave() { return Flags(std::vector<std::string_view>(std::begin(All), std::end(All))); }

std::string RandomBytes(std::uint32_t seed, std::size_t size) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

/// Random text lines with the tags of the format, so that most of it gets past the first line.
std::string RandomLines(std::uint32_t seed) {
    std::mt19937 random(seed);
    const char* pieces[] = {"I",  "F",   "S",          "X",          "1",
                            "-1", "0",   "2147483648", "1e40",       "NaN",
                            "\r", "\n",  "\r\n",       " ",          "\xEF\xBB\xBF",
                            "\0", "abc", "HaveBread",  "TableIsSet", "LightLevel"};
    std::string text;
    int count = static_cast<int>(random() % 200);
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    return text;
}

/// Whether the engine's reader gives up on the bytes, which makes the game keep them aside.
bool FailsToParse(const std::string& bytes) {
    Jexora::StreamJexSaveState state;
    std::istringstream text(bytes);
    try {
        state.LoadFromStream(text);
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

std::string Printable(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes.substr(0, 80)) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return bytes.size() > 80 ? out + "... (" + std::to_string(bytes.size()) + " bytes)" : out;
}

std::vector<std::string> StoryFlagsHeld() {
    std::vector<std::string> held;
    for (std::string_view flag : All)
        if (Jexora::JexSaveState::HasKey(std::string(flag))) held.emplace_back(flag);
    return held;
}

class DamagedSaveTest : public TestLaunch::UserDataTest {
protected:
    DamagedSaveTest() : UserDataTest("damaged-save") {}
    void SetUp() override {
        UserDataTest::SetUp();
        if (IsSkipped()) return;
        // The world of a first launch, which every "Start Over" must give again.
        GameLaunch launch(userData);
        launch.ToPlay();
        newGame = launch.WorldPrint();
        EXPECT_TRUE(launch.Exceptions().empty());
        fs::remove_all(userData);
    }

    void WriteSave(const std::string& bytes) const {
        fs::create_directories(userData);
        fs::remove(userData / "PlayerPrefs.damaged");
        std::ofstream(userData / "PlayerPrefs", std::ios::binary) << bytes;
    }
    std::optional<std::string> Kept() const {
        if (!fs::exists(userData / "PlayerPrefs.damaged")) return std::nullopt;
        std::ifstream in(userData / "PlayerPrefs.damaged", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    /// A few seconds of play from the loaded save, then "Start Over": the new game must be the first
    /// launch's world with no flag held and nothing logged since.
    void PlayThenStartOver(GameLaunch& launch, const std::string& bytes, int frames = 30) {
        launch.Frames(frames);
        launch.StartOver();
        std::size_t before = launch.Exceptions().size();
        EXPECT_EQ(launch.WorldPrint(), newGame);
        EXPECT_EQ(StoryFlagsHeld(), std::vector<std::string>{});
        launch.Frames(10);
        EXPECT_EQ(launch.Exceptions().size(), before) << launch.Exceptions().back();
        if (FailsToParse(bytes)) {
            EXPECT_EQ(Kept(), bytes) << "the damaged file was not kept";
        } else {
            EXPECT_EQ(Kept(), std::nullopt) << "a sound file was kept as damaged";
        }
    }

    std::string newGame;
};

TEST_F(DamagedSaveTest, EachDamagedFileStartsAndStartOverGivesANewGame) {
    // The world is printed with its classes named as in the source, so that a difference reads plainly.
    EXPECT_NE(newGame.find("\n  Brollo::HomeGate  at "), std::string::npos);
    EXPECT_NE(newGame.find("\n  Questrel::SideDoor  at "), std::string::npos);
    const std::string whole = WholeSave();
    std::vector<std::string> files = {
        "",
        "\xEF\xBB\xBF",
        "\n\n\n",
        std::string(64, '\0'),
        std::string("IHaveBread\0\n1\n", 14),
        "IHaveBread\nabc\nITableIsSet\n1\n",
        "IHaveBread",
        "IHaveBread\n",
        "IHaveBread\r1\rIHaveLadder\r\n1\r\n",
        "IHaveBread\n99999999999999999999\n",
        "FHaveBread\n1e99\n",
        "SBedroomLightLevel\ndark\n",
        "SBedroomWallColor\nnot a colour\n",
        "FBedroomLightLevel\nNaN\n",
        whole + "garbage without a value line",
        whole + "\n",
        std::string(1 << 20, 'I'),
        whole.substr(0, whole.size() / 2),
    };
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        files.push_back(RandomBytes(seed, 1 + seed * seed * 97));
        files.push_back(RandomLines(seed));
    }
    for (const std::string& bytes : files) {
        SCOPED_TRACE("save file \"" + Printable(bytes) + "\"");
        WriteSave(bytes);
        GameLaunch launch(userData);
        launch.ToPlay();
        EXPECT_EQ(launch.Exceptions(), std::vector<std::string>{});
        PlayThenStartOver(launch, bytes, 300);
    }
}

// A relaunch reads the file at the start of play just as the restart after the intro does, so the
// many files below share one launch.
TEST_F(DamagedSaveTest, EveryCutOfAWholeSaveStarts) {
    const std::string whole = WholeSave();
    GameLaunch launch(userData);
    launch.ToPlay();
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        const std::string bytes = whole.substr(0, length);
        SCOPED_TRACE("cut at byte " + std::to_string(length));
        WriteSave(bytes);
        std::size_t before = launch.Exceptions().size();
        launch.Replay();
        EXPECT_EQ(launch.Exceptions().size(), before) << launch.Exceptions().back();
        PlayThenStartOver(launch, bytes);
        if (HasFailure()) break;
    }
}

TEST_F(DamagedSaveTest, AnySubsetOfTheFlagsStarts) {
    // Flags that the game never writes together (a table dressed before it was extended) still
    // start without an error.
    std::mt19937 random(7);
    GameLaunch launch(userData);
    launch.ToPlay();
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string_view> subset;
        for (std::string_view flag : All)
            if (random() % 2 == 0) subset.push_back(flag);
        std::shuffle(subset.begin(), subset.end(), random);
        const std::string bytes = Flags(subset);
        SCOPED_TRACE("flags \"" + Printable(bytes) + "\"");
        WriteSave(bytes);
        std::size_t before = launch.Exceptions().size();
        launch.Replay();
        EXPECT_EQ(launch.Exceptions().size(), before) << launch.Exceptions().back();
        PlayThenStartOver(launch, bytes);
        if (HasFailure()) break;
    }
}

TEST_F(DamagedSaveTest, AFlagOfTheWrongKindStarts) {
    GameLaunch launch(userData);
    launch.ToPlay();
    // The tag, then what follows the key: a text, an empty text, none (no value line at the end of
    // the file), a float, and integers other than 1.
    const std::vector<std::pair<char, std::string>> kinds = {{'S', "\n1\n"}, {'S', "\n\n"},  {'S', "\n"},
                                                             {'F', "\n1\n"}, {'I', "\n2\n"}, {'I', "\n-1\n"}};
    for (std::string_view flag : All) {
        for (const auto& [tag, rest] : kinds) {
            const std::string bytes = Flags({Brollo::StoryFlag::PlayedIntroText}) + tag + std::string(flag) + rest;
            SCOPED_TRACE("save file \"" + Printable(bytes) + "\"");
            WriteSave(bytes);
            std::size_t before = launch.Exceptions().size();
            launch.Replay();
            EXPECT_EQ(launch.Exceptions().size(), before) << launch.Exceptions().back();
            // A flag that is not a plain 1 is not set.
            EXPECT_FALSE(Brollo::Story::Has(flag));
            PlayThenStartOver(launch, bytes);
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace RobustnessTest
