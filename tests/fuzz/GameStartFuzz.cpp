// The player's save file over any bytes: the whole game starts play from it, plays a little, and
// "Start Over" is chosen in the pause menu by keys. A damaged file may be logged by the host as an
// exception; nothing may crash, hang, leak or read out of bounds, and "Start Over" must be reached.
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "tests/fuzz/GameInPlay.h"

namespace {

FuzzSupport::GameInPlay* game = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game = &FuzzSupport::LaunchToPlay("start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove(game->Folder / "PlayerPrefs.damaged");
    {
        std::ofstream file(game->Folder / "PlayerPrefs", std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    game->Launch->Replay();
    game->Launch->Frames(20);
    game->Launch->StartOver();  // throws, and so fails the run, when the menu or the new game is not reached
    return 0;
}
