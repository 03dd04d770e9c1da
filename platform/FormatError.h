#pragma once
// The one error kind of the platform's readers.
#include <stdexcept>

namespace Platform {

/// Bytes from outside (a PNG, a WAV, an XML document) that are damaged or of the wrong form. The
/// message names the file.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
