#pragma once
#include <optional>
#include <string>

#include "engine/host/EngineHost.h"

namespace Brollo {

/// The game's host component: fixes the build-time settings, makes the one game object and starts it.
class BrolloEngineHost : public Jexora::EngineHost {
public:
    /// The device maker and model; both none off Android, where nothing is read.
    struct BuildAndroid {
        static const std::optional<std::string>& Manufacturer();
        static const std::optional<std::string>& Model();
    };

    /// The store package identifier of this build.
    static inline const std::string PackageIdentifier = "com.harvelin.brollovia";

    void Initialize() override;
};

}  // namespace Brollo
