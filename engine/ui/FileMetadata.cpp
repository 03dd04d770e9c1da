/*
 * Turns a listing entry into its row text and orders entries with a three-way comparison whose
 * result is -1, 0 or 1.
 */
#include "engine/ui/FileMetadata.h"

#include <cctype>

namespace Jexora {

namespace {

std::string LastPart(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Needed because string::compare promises the sign of its result, not its size.
int Sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

}  // namespace

std::string FileMetadata::ToString() const { return IsDirectory ? "-> " + LastPart(FilePath) : LastPart(FilePath); }

int FileMetadata::CompareTo(const FileMetadata& other) const {
    if (IsDirectory != other.IsDirectory) return IsDirectory ? -1 : 1;
    const std::string& a = FilePath;
    const std::string& b = other.FilePath;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        int ca = std::tolower(static_cast<unsigned char>(a[i]));
        int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return Sign(ca - cb);
    }
    // Reached when one name begins with the whole of the other, case aside: "save" comes before
    // "Save2".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Lower case first among names that differ only in case, as in a culture-aware order.
    return -Sign(a.compare(b));
}

}  // namespace Jexora
