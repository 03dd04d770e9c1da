/*
 * Edits a file's bytes in a memory buffer and hands the result to the platform's atomic write.
 * Close does the work once; the destructor calls it for a writable stream left open, and
 * CloseWritten calls it for streams known only as iostream.
 */
#include "engine/save/SaveFileStream.h"

#include <cerrno>
#include <cstdint>
#include <exception>
#include <span>

#include "engine/save/SaveLog.h"
#include "platform/Files.h"

namespace Jexora {

SaveFileStream::SaveFileStream(std::filesystem::path path, std::string bytes, bool writable)
    : std::iostream(nullptr),
      buffer(std::move(bytes), writable ? std::ios_base::in | std::ios_base::out : std::ios_base::in),
      path(std::move(path)),
      writable(writable),
      exceptionsAtOpen(std::uncaught_exceptions()) {
    // The base is constructed before the buffer member exists, so it starts with null; attaching
    // the buffer here also clears the error state that null caused.
    rdbuf(&buffer);
}

SaveFileStream::~SaveFileStream() {
    // Comparing counts, not testing for zero, lets a stream opened while another exception is
    // already unwinding still be written.
    if (closed || !writable || std::uncaught_exceptions() != exceptionsAtOpen) return;
    try {
        Close();
    } catch (const std::exception& e) {
        LogSaveFault(std::string("** Writing a save file failed: ") + e.what());
    }
}

void SaveFileStream::Close() {
    if (closed) return;
    // Set before anything can throw, so the destructor does not retry a failed Close.
    closed = true;
    // Read before the buffer is detached, since that sets the bad bit. Having merely read to the
    // end does not count as a failure.
    bool good = !bad();
    rdbuf(nullptr);  // later reads and writes fail instead of reaching a closed file
    if (!writable) return;
    if (!good) {
        throw std::filesystem::filesystem_error("save file not written: the stream failed", path,
                                                std::make_error_code(std::errc::io_error));
    }
    std::string bytes = buffer.str();
    auto data = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    errno = 0;
    if (!Platform::WriteFileAtomically(path, data)) {
        int error = errno != 0 ? errno : EIO;
        throw std::filesystem::filesystem_error("save file not written", path,
                                                std::error_code(error, std::generic_category()));
    }
}

void SaveFileStream::CloseWritten(std::iostream& stream, const std::string& name) {
    if (auto* file = dynamic_cast<SaveFileStream*>(&stream)) {
        file->Close();
    } else {
        stream.flush();
        if (!stream) throw std::ios_base::failure("writing " + name + " failed");
    }
}

}  // namespace Jexora
