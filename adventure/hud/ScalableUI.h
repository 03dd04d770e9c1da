#pragma once
#include <optional>

namespace Questrel {

/// The scale of the on-screen buttons, from the screen's pixel density.
class ScalableUI {
public:
    ScalableUI() = delete;

    /// At first use the ceiling of the screen's dots per inch / 40.
    static float Scale();
    static void SetScale(float value) { scale = value; }
    /// Back to "computed at next use".
    static void ResetScale() { scale.reset(); }

private:
    static inline std::optional<float> scale;
};

}  // namespace Questrel
