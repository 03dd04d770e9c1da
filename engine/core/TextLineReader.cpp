/*
 * Reads lines straight from the stream buffer, accepting LF, CR and CR LF as endings and dropping
 * a leading byte-order mark. Since this bypasses the stream's own read functions, the code sets
 * eofbit and badbit itself, and the next call acts on them.
 */
#include "engine/core/TextLineReader.h"

#include <ios>

namespace Jexora {

bool TextLineReader::ReadLine(std::string& line) {
    line.clear();
    std::streambuf* buffer = stream.rdbuf();
    if (buffer == nullptr || !stream.good()) {
        if (stream.bad()) throw std::ios_base::failure("reading a text stream failed");
        return false;
    }
    using Traits = std::char_traits<char>;
    if (!started) {
        started = true;
        // Skip a byte-order mark; a partial one is ordinary text.
        static constexpr char bom[] = "\xEF\xBB\xBF";
        std::string prefix;
        for (int i = 0; i < 3; ++i) {
            Traits::int_type c = buffer->sgetc();
            if (Traits::eq_int_type(c, Traits::eof()) || Traits::to_char_type(c) != bom[i]) break;
            prefix += Traits::to_char_type(buffer->sbumpc());
        }
        // These bytes are already consumed, so a partial mark has to be put back at the start of
        // the line.
        if (prefix.size() != 3) line = prefix;
    }
    // Tells an unterminated last line from the plain end of input: "a\nb" gives a, b, then false,
    // while "a\n" gives a, then false.
    bool any = !line.empty();
    try {
        for (;;) {
            Traits::int_type c = buffer->sbumpc();
            if (Traits::eq_int_type(c, Traits::eof())) {
                stream.setstate(std::ios_base::eofbit);
                return any;
            }
            char ch = Traits::to_char_type(c);
            if (ch == '\n') return true;
            if (ch == '\r') {
                // Peeks before consuming, so CR LF is one break while "a\r\rb" gives a, an empty
                // line and b.
                if (Traits::eq_int_type(buffer->sgetc(), Traits::to_int_type('\n'))) buffer->sbumpc();
                return true;
            }
            line += ch;
            any = true;
        }
    } catch (const std::ios_base::failure&) {
        // This type derives from std::exception, so without its own handler the next one would
        // wrap it again. The setstate call above can throw it when the stream has exceptions
        // enabled for eofbit.
        throw;
    } catch (const std::exception& e) {
        // A stream buffer that throws (a failing file) is a read fault of the stream.
        stream.setstate(std::ios_base::badbit);
        throw std::ios_base::failure(std::string("reading a text stream failed: ") + e.what());
    }
}

}  // namespace Jexora
