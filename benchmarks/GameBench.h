#pragma once
// Benchmarks of the real game on the headless platform.
#include <string>
#include <vector>

namespace Bench {

/// Loading to the logo, and for each room a standing and a walking frame of play.
void RegisterGameBenchmarks(const std::vector<std::string>& rooms);
/// Ends the game the frame benchmarks share.
void EndGameBenchmarks();
/// Prints the process's memory before loading, at the logo and in play. Best run first, before
/// anything else has grown the process.
void MeasureLoadedMemory();

}  // namespace Bench
