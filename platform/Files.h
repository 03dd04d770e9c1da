#pragma once
// The files seam: packaged content (read-only) and the user's own data folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Platform {

enum class ContentKind : std::uint8_t { Texture, Text, Audio, Bytes };

class IFiles {
public:
    virtual ~IFiles() = default;

    /// Reads packaged content by its extensionless path ("Textures/ImageManifest"); the kind picks
    /// the extension (.png; .xml, .txt or .bytes; .wav; any). Missing content gives nullopt.
    virtual std::optional<std::vector<std::uint8_t>> ReadContent(std::string_view path, ContentKind kind) const = 0;
    virtual std::filesystem::path ContentRoot() const = 0;

    /// The per-user folder for saves and settings; created on first use.
    virtual std::filesystem::path UserDataFolder() const = 0;
};

/// Writes a file so that afterwards it is wholly the old one or wholly the new one: a temporary
/// file beside it, every result checked, fsync, rename, fsync of the folder. Returns false (and
/// leaves the old file) on any failure. Nothing is written through a link: a link in the
/// temporary file's place is removed, and one in the file's place is replaced by the file.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace Platform
