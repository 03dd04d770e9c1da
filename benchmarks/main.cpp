// brollovia-bench: the figures of docs/performance.md. Google Benchmark's flags apply, e.g.
// --benchmark_filter=Game. The game benchmarks need the packaged content (BROLLOVIA_CONTENT, or
// content/ beside the program); the sprite benchmarks need a display or SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>

#include "benchmarks/GameBench.h"
#include "benchmarks/SceneScaleBench.h"
#include "benchmarks/SpriteBench.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        // First, while nothing else has grown the process.
        Bench::MeasureLoadedMemory();
        // The game's frames are measured in the rooms of the house's front, where the guests gather.
        Bench::RegisterGameBenchmarks({"Kitchen", "LivingRoom", "DiningRoom"});
        Bench::RegisterSceneScaleBenchmarks();
        Bench::RegisterSpriteBenchmarks();
        benchmark::RunSpecifiedBenchmarks();
        Bench::EndGameBenchmarks();
        Bench::ReportSprites();
        Bench::EndSpriteBenchmarks();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
