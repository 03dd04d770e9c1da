#pragma once
#include <string>

#include "adventure/objects/RoomObject.h"
#include "adventure/state/WorldInstance.h"

namespace Brollo {

/// The small television of the brother's game console; the console plays its pictures.
class TVSmall : public Questrel::RoomObject {
public:
    static inline Questrel::WorldInstance<TVSmall> Instance;

    TVSmall();
    /// Plays the picture "Title", "On" or "Off".
    void Play(const std::string& sequenceName);
    /// The picture shown now; empty without one.
    std::string CurrentSequenceName() const;
};

}  // namespace Brollo
