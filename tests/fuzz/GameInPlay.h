#pragma once
// The whole game in play for the fuzz targets that feed it one input after another: launched once,
// over a scratch folder that holds its save file.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "tests/launch/Folders.h"
#include "tests/launch/GameLaunch.h"

namespace FuzzSupport {

struct GameInPlay {
    std::filesystem::path Folder;
    std::unique_ptr<TestLaunch::GameLaunch> Launch;
};

/// Launches the game into play, for LLVMFuzzerInitialize. Without the packaged content there is
/// nothing to fuzz, and the target stops at once.
inline GameInPlay& LaunchToPlay(std::string_view name) {
    static GameInPlay game;
    if (std::getenv("BROLLOVIA_CONTENT") == nullptr) std::abort();
    game.Folder = TestLaunch::ScratchFolder("fuzz-" + std::string(name));
    game.Launch = std::make_unique<TestLaunch::GameLaunch>(game.Folder);
    game.Launch->ToPlay();
    // Ended before the world's own statics, which were made after this one.
    std::atexit([] {
        game.Launch.reset();
        std::filesystem::remove_all(game.Folder);
    });
    return game;
}

}  // namespace FuzzSupport
