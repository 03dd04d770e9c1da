#pragma once

namespace Brollo {

/// A device that can be plugged in and unplugged.
class IPowerable {
public:
    virtual ~IPowerable() = default;
    /// Asked before the power state changes; may refuse, and may act.
    virtual bool CanChangePower(bool power) = 0;
    virtual void SetPower(bool power) = 0;
};

/// Something that gives power.
class IPowerSource {
public:
    virtual ~IPowerSource() = default;
    virtual bool IsPowered() const = 0;
};

}  // namespace Brollo
