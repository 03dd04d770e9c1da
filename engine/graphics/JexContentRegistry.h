#pragma once
// The application object's registries of images, animations, coordinate sets and fonts, and the
// loading of the image manifest. JexGame derives from this, so they are reached as JexGame's own.

namespace Jexora {

class JexContentRegistry {
public:
    virtual ~JexContentRegistry() = default;
};

}  // namespace Jexora
