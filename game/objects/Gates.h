#pragma once
// The garden gates between the street and the two front yards. A gate's open-action check decides
// whether an actor may pass: a refusal leaves everybody where they are.
#include <string>

#include "adventure/rooms/Door.h"

namespace Brollo {

/// A garden gate.
class Gate : public Questrel::Door {
public:
    explicit Gate(const std::string& imageName);
};

/// A gate seen from the yard side.
class SideGate : public Gate {
public:
    SideGate();
};

/// The street side of the home garden gate: Granny may not be left behind.
class HomeGate : public Gate {
public:
    HomeGate();
    bool TryOpen(Questrel::RoomObject& entity);
};

/// The yard side of the home garden gate: the player goes out only once the bird can be stuffed;
/// the cousins never do.
class HomeSideGate : public SideGate {
public:
    HomeSideGate();
    bool TryOpen(Questrel::RoomObject& entity);
};

/// The street side of the neighbour's garden gate: the yams' story step runs on every use.
class NeighborGate : public Gate {
public:
    NeighborGate();
    bool TryOpen(Questrel::RoomObject& entity);
};

/// The yard side of the neighbour's garden gate.
class NeighborSideGate : public SideGate {
public:
    NeighborSideGate();
    bool TryOpen(Questrel::RoomObject& entity);
};

}  // namespace Brollo
