#pragma once
// 10,000 sprites through the engine's sprite batch against SDL's own renderer, on the desktop back end.

namespace Bench {

void RegisterSpriteBenchmarks();
/// Prints the ratio of the two frame times, when both ran.
void ReportSprites();
/// Closes both renderers' windows.
void EndSpriteBenchmarks();

}  // namespace Bench
