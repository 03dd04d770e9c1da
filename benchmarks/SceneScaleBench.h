#pragma once
// Benchmarks of engine scenes of growing size.

namespace Bench {

/// One whole engine frame of a scene of 1,000, 10,000 and 100,000 moving objects.
void RegisterSceneScaleBenchmarks();

}  // namespace Bench
