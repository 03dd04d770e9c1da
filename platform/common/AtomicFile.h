#pragma once
// The system calls behind WriteFileAtomically, replaceable so that a test can make any one of
// them fail and check that the file is then wholly the old one or wholly the new one.
#include <sys/types.h>

#include <cstddef>
#include <functional>

namespace Platform {

struct AtomicFileOperations {
    std::function<int(const char* path, int flags, mode_t mode)> Open;
    std::function<ssize_t(int fd, const void* data, std::size_t size)> Write;
    std::function<int(int fd)> Sync;
    std::function<int(int fd)> Close;
    std::function<int(const char* from, const char* to)> Rename;
    std::function<int(const char* path)> Unlink;
};

/// The real system calls.
AtomicFileOperations SystemAtomicFileOperations();
/// The calls WriteFileAtomically makes from now on; SystemAtomicFileOperations() restores them.
void SetAtomicFileOperations(AtomicFileOperations operations);

}  // namespace Platform
