#include <chrono>
#include <cstdio>
#include <exception>

#include "tools/content/ContentBuilder.h"
#include "tools/content/SourceError.h"

// brollo-content SOURCE_FOLDER OUTPUT_FOLDER: packages the text sources of the game's content.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brollo-content SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    try {
        auto files = BrolloContent::ContentBuilder::Build(argv[1]);
        BrolloContent::ContentBuilder::Write(files, argv[2]);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("brollo-content: %zu files in %.2f s\n", files.size(), seconds);
    } catch (const BrolloContent::SourceError& error) {
        std::fprintf(stderr, "content/%s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brollo-content: %s\n", error.what());
        return 1;
    }
    return 0;
}
