#pragma once
#include <string>
#include <vector>

#include "engine/core/RandomBucket.h"

namespace Brollo {

/// Granny's complaints about one kind of spot, with one silent turn; the first line is the main
/// complaint.
class GrannyComplainBucket : public Jexora::RandomBucket<std::string> {
public:
    explicit GrannyComplainBucket(const std::vector<std::string>& lines);

    std::string MainComplaint;
};

}  // namespace Brollo
