// The atomic file writer on the real file system: links where its files go are replaced, never
// written through.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// A scratch folder with a Saves folder inside, deleted with all its contents at the end of the
// scope. The random number keeps runs apart.
struct TempFolder {
    TempFolder() {
        std::random_device seed;
        Path = fs::temp_directory_path() / ("brollovia-atomic-test-" + std::to_string(seed()));
        fs::create_directories(Path / "Saves");
    }
    ~TempFolder() {
        // With an error code a failed removal is ignored; the other overload would throw out of
        // the destructor.
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }
    fs::path Path;
};

// The stream is a temporary, so the file is flushed and closed before the next statement reads it.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Save(const fs::path& path, const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return WriteFileAtomically(path, bytes);
}

TEST(AtomicFile, NeverWritesThroughALink) {
    const struct {
        const char* what;
        const char* linkName;  // in Saves, pointing at ../Outside
        bool outsideExists;
    } cases[] = {
        {"temporary name linked to a file", "PlayerPrefs.tmp", true},
        {"temporary name linked to nothing yet", "PlayerPrefs.tmp", false},
        {"the file itself linked", "PlayerPrefs", true},
    };
    // Each case gets a new folder, so no link or file is left over from the one before.
    for (const auto& c : cases) {
        TempFolder folder;
        const fs::path outside = folder.Path / "Outside";
        const fs::path save = folder.Path / "Saves" / "PlayerPrefs";
        if (c.outsideExists) WriteText(outside, "not the game's");
        fs::create_symlink(outside, folder.Path / "Saves" / c.linkName);

        EXPECT_TRUE(Save(save, "IScore\n12\n")) << c.what;
        // For the dangling link, opening the temporary name through it would create Outside, so it
        // must still be missing.
        EXPECT_EQ(fs::exists(outside), c.outsideExists) << c.what;
        if (c.outsideExists) {
            EXPECT_EQ(ReadText(outside), "not the game's") << c.what;
        }
        // symlink_status looks at the name itself. Plain status would follow a link and accept the
        // regular file behind it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save))) << c.what;
        EXPECT_EQ(ReadText(save), "IScore\n12\n") << c.what;
        // Asked this way, a leftover dangling link counts as existing too.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path / "Saves" / "PlayerPrefs.tmp"))) << c.what;
    }
}

// A temporary name that is already taken must neither fail the save nor leave its old text in the
// result.
TEST(AtomicFile, AStaleTemporaryFileFromAKilledSaveIsReplaced) {
    TempFolder folder;
    const fs::path save = folder.Path / "Saves" / "PlayerPrefs";
    WriteText(save, "old");
    WriteText(folder.Path / "Saves" / "PlayerPrefs.tmp", "half a save that was never renamed");
    EXPECT_TRUE(Save(save, "new"));
    EXPECT_EQ(ReadText(save), "new");
    EXPECT_FALSE(fs::exists(folder.Path / "Saves" / "PlayerPrefs.tmp"));
}

}  // namespace
}  // namespace Platform
