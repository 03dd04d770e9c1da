#pragma once
#include <string>

namespace Jexora {

/// One entry of a file selector's listing: a folder, or a file with its extension.
struct FileMetadata {
    /// A folder's name; a file's name, with its extension only when the listing shows them.
    std::string FilePath;
    /// A file's extension with its dot; empty for folders.
    std::string FileExtension;
    bool IsDirectory = false;

    /// "-> " and the name for a folder, the name for a file.
    std::string ToString() const;
    /// Folders first, then by name with case aside, lower case first where only case differs.
    int CompareTo(const FileMetadata& other) const;
};

}  // namespace Jexora
