#pragma once

#include <stdexcept>
#include <string>

namespace BrolloContent {

/// A mistake in a content source, carrying the file and line where it was found.
class SourceError : public std::runtime_error {
public:
    SourceError(std::string file, int line, std::string reason)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason),
          File(std::move(file)),
          Line(line),
          Reason(std::move(reason)) {}

    std::string File;
    int Line;
    std::string Reason;
};

}  // namespace BrolloContent
