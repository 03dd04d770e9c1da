// The save text reader over any bytes: it either reads them or stops with FormatError, and what it
// read survives a save and a second read (floats to their seven written digits).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/core/Errors.h"
#include "engine/save/StreamJexSaveState.h"

namespace {

using Jexora::StreamJexSaveState;

bool SameFloat(float read, float reread) {
    if (std::isnan(read)) return std::isnan(reread);
    if (std::isinf(read)) return read == reread;
    return std::fabs(reread - read) <= std::fabs(read) * 1e-6f;
}

bool Same(const StreamJexSaveState::Value& read, const StreamJexSaveState::Value& reread) {
    if (read.index() != reread.index()) return false;
    if (const auto* number = std::get_if<float>(&read)) return SameFloat(*number, std::get<float>(reread));
    return read == reread;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    StreamJexSaveState read;
    std::istringstream input(bytes);
    try {
        read.LoadFromStream(input);
    } catch (const Jexora::FormatError&) {
        // Damaged: what came before the fault stays, and is saved like any other state.
    }

    std::ostringstream written;
    read.SaveToStream(written);
    StreamJexSaveState reread;
    std::istringstream again(written.str());
    reread.LoadFromStream(again);  // what the writer wrote always reads

    auto next = reread.Prefs.begin();
    for (const auto& [key, value] : read.Prefs) {
        if (std::holds_alternative<std::monostate>(value)) continue;  // none is not written
        if (next == reread.Prefs.end() || next->first != key || !Same(value, next->second)) std::abort();
        ++next;
    }
    if (next != reread.Prefs.end()) std::abort();

    // The number readers on their own, with the input as one value line.
    for (auto parse : {+[](std::string_view text) { StreamJexSaveState::ParseInt(text); },
                       +[](std::string_view text) { StreamJexSaveState::ParseFloat(text); }}) {
        try {
            parse(bytes);
        } catch (const Jexora::FormatError&) {
        }
    }
    return 0;
}
