// The room-layout store over any bytes, in place of the packaged "BrolloRooms.bytes": the whole
// game builds its world from it and plays a few frames. A damaged layout may be logged by the host
// as an exception; nothing may crash, leak or read out of bounds.
#include <cstdint>
#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include "adventure/rooms/SaveableRoom.h"
#include "engine/save/StreamJexSaveState.h"
#include "tests/fuzz/GameInPlay.h"

namespace {

/// Reads the fuzzer's bytes as the packaged store reads its file: faults are swallowed and what
/// was read before one stays.
class FuzzedLayouts : public Jexora::StreamJexSaveState {
public:
    std::string Bytes;

    void Load() override {
        Prefs.Clear();
        try {
            std::istringstream text(Bytes);
            LoadFromStream(text);
        } catch (const std::exception&) {
        }
    }
    void Save() override {}
    void DeleteSaveData() override {}
};

FuzzSupport::GameInPlay* game = nullptr;
std::shared_ptr<FuzzedLayouts> layouts;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game = &FuzzSupport::LaunchToPlay("rooms");
    layouts = std::make_shared<FuzzedLayouts>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    layouts->Bytes.assign(reinterpret_cast<const char*>(data), size);
    Questrel::SaveableRoom::RoomSaveState = layouts;
    game->Launch->Replay();
    game->Launch->Frames(5);
    return 0;
}
