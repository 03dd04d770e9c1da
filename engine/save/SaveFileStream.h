#pragma once
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

namespace Jexora {

/// A save file opened through a storage manager. The bytes live in memory: a file opened for
/// reading is read whole at once; a file opened for writing is put in place only by Close, with
/// one atomic write, so the file on disk is always wholly the old or wholly the new version.
/// Going out of scope closes a written file too, unless an error is unwinding the stack (a half
/// written file is then dropped); only an explicit Close reports a failed write.
class SaveFileStream : public std::iostream {
public:
    /// Reading: over the given bytes. Writing: starts from them (the existing bytes when the
    /// file is not truncated) with the position at 0.
    SaveFileStream(std::filesystem::path path, std::string bytes, bool writable);
    SaveFileStream(const SaveFileStream&) = delete;
    SaveFileStream& operator=(const SaveFileStream&) = delete;
    ~SaveFileStream() override;

    /// Writes the file atomically; throws std::filesystem::filesystem_error when the write fails
    /// or the stream went bad, leaving the old file. Further use of the stream fails.
    void Close();

    const std::filesystem::path& Path() const { return path; }

    /// Ends the writing of a stream a storage manager opened under the given name: a save file is
    /// closed, any other stream flushed. Throws when the bytes did not reach the file.
    static void CloseWritten(std::iostream& stream, const std::string& name);

private:
    std::stringbuf buffer;
    std::filesystem::path path;
    bool writable;
    bool closed = false;
    int exceptionsAtOpen;
};

}  // namespace Jexora
