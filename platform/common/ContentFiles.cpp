/*
 * Finds packaged files by a path without extension, trying the extensions that belong to the
 * requested kind, and hands back their bytes. The user's data folder is worked out on demand and
 * then remembered.
 */
#include "platform/common/ContentFiles.h"

#include <fstream>
#include <initializer_list>
#include <system_error>

namespace Platform {

ContentFiles::ContentFiles(std::filesystem::path contentRoot, std::function<std::filesystem::path()> makeUserData)
    : root(std::move(contentRoot)), makeUserData(std::move(makeUserData)) {}

std::optional<std::vector<std::uint8_t>> ContentFiles::ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    char buffer[65536];
    // The last block usually fails the read yet still delivers bytes: 70000 bytes arrive as 65536
    // and then 4464, and the next pass, with a count of 0, ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ContentFiles::ReadContent(std::string_view path, ContentKind kind) const {
    if (root.empty() || path.empty()) return std::nullopt;
    std::string relative(path);
    for (char& c : relative) {
        if (c == '\\') c = '/';
    }
    const std::filesystem::path base = root / std::filesystem::path(relative);
    auto withExtensions =
        [&](std::initializer_list<const char*> extensions) -> std::optional<std::vector<std::uint8_t>> {
        for (const char* extension : extensions) {
            std::filesystem::path candidate = base;
            // Appends to the name as text, so a dot already in it survives: "map.v2" becomes
            // "map.v2.png".
            candidate += extension;
            if (auto bytes = ReadWholeFile(candidate)) return bytes;
        }
        return std::nullopt;
    };
    switch (kind) {
        case ContentKind::Texture:
            return withExtensions({".png"});
        case ContentKind::Text:
            return withExtensions({".xml", ".txt", ".bytes"});
        case ContentKind::Audio:
            return withExtensions({".wav"});
        case ContentKind::Bytes: {
            if (auto bytes = withExtensions({".bytes", ""})) return bytes;
            // Any other extension: the first file of that stem, by name so the choice is stable.
            std::error_code error;
            std::filesystem::path best;
            // With the error code given, a folder that cannot be opened yields no entries instead
            // of throwing, and the result is nullopt.
            for (const auto& entry : std::filesystem::directory_iterator(base.parent_path(), error)) {
                const auto& p = entry.path();
                if (p.stem() == base.filename() && entry.is_regular_file(error) && (best.empty() || p < best)) best = p;
            }
            if (!best.empty()) return ReadWholeFile(best);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::filesystem::path ContentFiles::UserDataFolder() const {
    // Asks again on later calls for as long as the answer is empty.
    if (userData.empty() && makeUserData) userData = makeUserData();
    std::error_code error;
    // Runs on every call, so a folder deleted meanwhile is created again; a failure is not
    // reported and the path is returned regardless.
    if (!userData.empty()) std::filesystem::create_directories(userData, error);
    return userData;
}

}  // namespace Platform
