#pragma once
// Folders the development programs and tests find or make for themselves.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace TestLaunch {

/// The folder holding this program, where the build puts the packaged content beside it.
inline std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

/// An empty folder in the temporary folder, named for `name` and this process, so that runs side
/// by side never share one. Whatever an earlier run left there is removed.
inline std::filesystem::path ScratchFolder(std::string_view name) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brollovia-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace TestLaunch
