#pragma once
// How loud and how high a stretch of rendered stereo output is, for the tests that listen to the
// loopback device.
#include <cmath>
#include <cstddef>
#include <vector>

namespace Platform {

struct StereoMeasure {
    double Left = 0, Right = 0;  ///< root mean square
    int Crossings = 0;           ///< upward zero crossings of the left channel
};

/// Interleaved left and right samples.
inline StereoMeasure Analyse(const std::vector<float>& stereo) {
    StereoMeasure m;
    const std::size_t frames = stereo.size() / 2;
    if (frames == 0) return m;
    for (std::size_t i = 0; i < frames; ++i) {
        m.Left += stereo[i * 2] * stereo[i * 2];
        m.Right += stereo[i * 2 + 1] * stereo[i * 2 + 1];
        if (i > 0 && stereo[(i - 1) * 2] < 0 && stereo[i * 2] >= 0) ++m.Crossings;
    }
    m.Left = std::sqrt(m.Left / static_cast<double>(frames));
    m.Right = std::sqrt(m.Right / static_cast<double>(frames));
    return m;
}

}  // namespace Platform
