#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace BrolloContent {

/// Reads every source under the content folder and makes the packaged files: sheets, masks, plain images
/// and the manifest under Textures/, WAVs under Audio/, contact sheets under ContactSheets/.
class ContentBuilder {
public:
    struct OutputFile {
        std::string Path;  // relative to the output folder, with "/"
        std::vector<uint8_t> Bytes;
    };

    /// Throws SourceError for a mistake in a source. The files come sorted by path. Unlabelled sheets
    /// (ContactSheets/unlabelled/<topic>.png, numbered in a mixed order, with the numbers' names in
    /// ContactSheets/unlabelled-key.txt) are for a naming test of the art.
    static std::vector<OutputFile> Build(const std::filesystem::path& sourceFolder, bool contactSheets = true,
                                         bool unlabelledSheets = false);
    /// Writes the files, leaving unchanged ones untouched, and removes stale files from the folders it owns.
    static void Write(const std::vector<OutputFile>& files, const std::filesystem::path& outputFolder);
};

}  // namespace BrolloContent
