#pragma once
// Packaged content read from a folder, and the user's data folder, created on first use.
#include <filesystem>
#include <functional>

#include "platform/Files.h"

namespace Platform {

class ContentFiles : public IFiles {
public:
    /// `userData` may be empty until first use when `makeUserData` supplies it.
    ContentFiles(std::filesystem::path contentRoot, std::function<std::filesystem::path()> makeUserData);

    std::optional<std::vector<std::uint8_t>> ReadContent(std::string_view path, ContentKind kind) const override;
    std::filesystem::path ContentRoot() const override { return root; }
    std::filesystem::path UserDataFolder() const override;

    /// The whole file, or nullopt when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file);

private:
    std::filesystem::path root;
    std::function<std::filesystem::path()> makeUserData;
    mutable std::filesystem::path userData;
};

}  // namespace Platform
