/*
 * Adds the lines plus one empty entry as the silent turn; without lines, MainComplaint stays
 * empty.
 */
#include "game/characters/GrannyComplainBucket.h"

namespace Brollo {

GrannyComplainBucket::GrannyComplainBucket(const std::vector<std::string>& lines) {
    Add(lines);
    Add(std::string());
    if (!lines.empty()) MainComplaint = lines.front();
}

}  // namespace Brollo
