// The player's save file over any bytes: the whole game starts play from it, plays a little, and
// "Start Over" is chosen in the pause menu by keys. A damaged file may be logged by the host as an
// exception; nothing may crash, hang, leak or read out of bounds, and "Start Over" must be reached.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/fuzz/FuzzSupport.h"
#include "tests/robustness/GameLaunch.h"

namespace {

std::filesystem::path folder;
std::unique_ptr<RobustnessTest::GameLaunch> launch;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (std::getenv("BROLLOVIA_CONTENT") == nullptr) std::abort();
    folder = FuzzSupport::ScratchFolder("start");
    launch = std::make_unique<RobustnessTest::GameLaunch>(folder);
    launch->ToPlay();
    // Ended before the world's own statics, which were made after this one.
    std::atexit([] {
        launch.reset();
        std::filesystem::remove_all(folder);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove(folder / "PlayerPrefs.damaged");
    {
        std::ofstream file(folder / "PlayerPrefs", std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    launch->Replay();
    launch->Frames(20);
    launch->StartOver();  // throws, and so fails the run, when the menu or the new game is not reached
    return 0;
}
