// Linked into every test program, so that one started by hand, without BROLLOVIA_CONTENT, reads the
// content its own build made, as the game finds the content beside itself. Without any, it says so
// once, before the cases that need the content skip.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "tests/launch/Folders.h"

namespace {

bool HoldsContent(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "Textures" / "ImageManifest.xml", error);
}

const bool contentFound = [] {
    if (const char* named = std::getenv("BROLLOVIA_CONTENT"); named != nullptr && *named != '\0') return true;
    // Test programs lie in the build folder's tests/, the content in the build folder itself.
    const std::filesystem::path program = TestLaunch::ProgramFolder();
    for (const std::filesystem::path& folder : {program / "content", program.parent_path() / "content"}) {
        if (!HoldsContent(folder)) continue;
        ::setenv("BROLLOVIA_CONTENT", folder.c_str(), 1);
        return true;
    }
    std::cerr << "No packaged content in " << (program.parent_path() / "content").string()
              << " and BROLLOVIA_CONTENT is not set: the cases that need the content are skipped. "
                 "Build the content target, or set BROLLOVIA_CONTENT.\n";
    return false;
}();

}  // namespace
