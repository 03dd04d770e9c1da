#pragma once

namespace Brollo {

class Pigeon;

/// A room object that carries a pigeon perch and wants to know when the pigeon comes and goes.
class IPigeonPerch {
public:
    virtual ~IPigeonPerch() = default;

    /// Whether the pigeon may land here; it is told as it lands.
    virtual bool Perch(Pigeon& pigeon) = 0;
    /// The pigeon flies off.
    virtual void Leave(Pigeon& pigeon) = 0;
};

}  // namespace Brollo
