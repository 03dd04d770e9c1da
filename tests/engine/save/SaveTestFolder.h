/*
 * Creates a randomly named folder under the system's temporary directory and deletes it with its
 * contents on destruction, with helpers that take names relative to it.
 */
#pragma once
// A fresh folder for one test's files, removed afterwards; tests never touch the real save.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

struct SaveTestFolder {
    SaveTestFolder() {
        std::random_device seed;
        Path = std::filesystem::temp_directory_path() / ("brollovia-save-test-" + std::to_string(seed()));
        std::filesystem::create_directories(Path);
    }
    ~SaveTestFolder() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor, which would end the program.
        std::filesystem::remove_all(Path, ignored);
    }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path / name, std::ios::binary) << bytes;
    }
    // A missing file reads as empty text, so use Has to tell the two apart.
    std::string Read(const std::string& name) const {
        std::ifstream in(Path / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(Path / name); }

    std::filesystem::path Path;
};
