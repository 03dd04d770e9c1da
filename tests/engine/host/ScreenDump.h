#pragma once
// Keeps a screen read back by a render test as a PNG, for a person to look at, when the named
// environment variable gives a folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace JexoraTest {

/// The pixels are RGBA rows from the top.
inline void DumpScreenIfAsked(const char* folderVariable, const std::string& name, int width, int height,
                              const std::vector<std::uint8_t>& pixels) {
    const char* folder = std::getenv(folderVariable);
    if (folder == nullptr) return;
    std::filesystem::create_directories(folder);
    const std::vector<std::uint8_t> png = Platform::EncodePng(width, height, pixels, Platform::RowOrder::TopDown);
    std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace JexoraTest
