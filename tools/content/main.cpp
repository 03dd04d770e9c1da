#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>

#include "tools/content/ContentBuilder.h"
#include "tools/content/SourceError.h"

// brollo-content [--unlabelled] SOURCE_FOLDER OUTPUT_FOLDER: packages the text sources of the game's
// content; --unlabelled adds numbered contact sheets and their key, for a naming test of the art.
int main(int argc, char** argv) {
    const bool unlabelled = argc == 4 && std::strcmp(argv[1], "--unlabelled") == 0;
    if (argc != 3 && !unlabelled) {
        std::fprintf(stderr, "usage: brollo-content [--unlabelled] SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    try {
        auto files = BrolloContent::ContentBuilder::Build(argv[argc - 2], true, unlabelled);
        BrolloContent::ContentBuilder::Write(files, argv[argc - 1]);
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
