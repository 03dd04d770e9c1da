#include "platform/common/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/Files.h"

namespace Platform {
namespace {

AtomicFileOperations& Operations() {
    static AtomicFileOperations operations = SystemAtomicFileOperations();
    return operations;
}

}  // namespace

AtomicFileOperations SystemAtomicFileOperations() {
    AtomicFileOperations operations;
    operations.Open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    operations.Write = [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); };
    operations.Sync = [](int fd) { return ::fsync(fd); };
    operations.Close = [](int fd) { return ::close(fd); };
    operations.Rename = [](const char* from, const char* to) { return ::rename(from, to); };
    operations.Unlink = [](const char* path) { return ::unlink(path); };
    return operations;
}

void SetAtomicFileOperations(AtomicFileOperations operations) { Operations() = std::move(operations); }

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    AtomicFileOperations ops = Operations();
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const std::string target = path.string();
    const std::string temporary = target + ".tmp";

    // Never write through a link: a temporary name that some other program made a link would
    // send the bytes to wherever it points. A stale temporary file (left by a save that was
    // killed) or a link is removed, never followed, and the file is created afresh; should
    // anything take the name again in between, the exclusive create fails instead.
    ops.Unlink(temporary.c_str());
    int fd = ops.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    auto abandon = [&](bool open) {
        if (open) ops.Close(fd);
        ops.Unlink(temporary.c_str());
        return false;
    };

    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t count = ops.Write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return abandon(true);
        written += static_cast<std::size_t>(count);
    }
    if (ops.Sync(fd) != 0) return abandon(true);
    if (ops.Close(fd) != 0) return abandon(false);
    if (ops.Rename(temporary.c_str(), target.c_str()) != 0) return abandon(false);

    // The new name is in place; syncing the folder makes the rename itself survive a power cut.
    int folderFd = ops.Open(folder.string().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folderFd < 0) return false;
    bool synced = ops.Sync(folderFd) == 0;
    bool closed = ops.Close(folderFd) == 0;
    return synced && closed;
}

}  // namespace Platform
