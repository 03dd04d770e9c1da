#pragma once
#include <istream>
#include <string>

namespace Jexora {

/// Reads UTF-8 text line by line: skips a leading byte-order mark and accepts LF, CR and CR LF as
/// line ends. A read fault of the stream throws std::ios_base::failure instead of ending quietly.
class TextLineReader {
public:
    explicit TextLineReader(std::istream& stream) : stream(stream) {}

    /// The next line without its end, or false at the end of the stream.
    bool ReadLine(std::string& line);

private:
    std::istream& stream;
    bool started = false;
};

}  // namespace Jexora
