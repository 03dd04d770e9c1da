#pragma once
// Makes the n-th system call of the atomic file writer fail (counting from 1; 0 fails none) and
// counts every call, so a test can fail each step of a save in turn.
#include <cerrno>

#include "platform/common/AtomicFile.h"

struct FailingFileCalls {
    FailingFileCalls() {
        Platform::AtomicFileOperations system = Platform::SystemAtomicFileOperations();
        Platform::AtomicFileOperations ops = system;
        ops.Open = [this, system](const char* path, int flags, mode_t mode) {
            return Fails() ? -1 : system.Open(path, flags, mode);
        };
        ops.Write = [this, system](int fd, const void* data, std::size_t size) -> ssize_t {
            return Fails() ? -1 : system.Write(fd, data, size);
        };
        ops.Sync = [this, system](int fd) { return Fails() ? -1 : system.Sync(fd); };
        ops.Close = [this, system](int fd) {
            int result = system.Close(fd);  // the descriptor is gone even when close reports an error
            return Fails() ? -1 : result;
        };
        ops.Rename = [this, system](const char* from, const char* to) {
            return Fails() ? -1 : system.Rename(from, to);
        };
        Platform::SetAtomicFileOperations(ops);
    }
    FailingFileCalls(const FailingFileCalls&) = delete;
    FailingFileCalls& operator=(const FailingFileCalls&) = delete;
    ~FailingFileCalls() { Platform::SetAtomicFileOperations(Platform::SystemAtomicFileOperations()); }

    /// Starts counting again, failing the given call.
    void FailAt(int call) {
        failAt = call;
        calls = 0;
    }

    int failAt = 0;
    int calls = 0;

private:
    bool Fails() {
        if (++calls != failAt) return false;
        errno = EIO;
        return true;
    }
};
