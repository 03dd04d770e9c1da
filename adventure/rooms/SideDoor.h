#pragma once
#include <memory>
#include <string>

#include "adventure/rooms/DoorBase.h"

namespace Jexora {
class JexImage;
}

namespace Questrel {

/// A door in the opening between two rooms side by side: closed, nobody walks and nothing falls
/// through; open, the rooms are joined. Once opened it opens from both sides for good.
class SideDoor : public DoorBase {
public:
    /// The image "SideDoor".
    SideDoor();
    /// The closed image, and the image name + "Open" when open.
    explicit SideDoor(const std::string& imageName);

    bool Open = false;
    bool OpenableFromLeft = true;
    bool OpenableFromRight = true;

    /// Closed, only the right quarter blocks: the opening of the left room's right exit.
    JexMath::Rectangle BoundingBox() const override;
    std::string_view ActionString() const override;
    bool Interact(RoomObject& entity) override;
    void Update(float secondsElapsed) override;

    void OpenDoor();
    /// Nothing when already closed.
    void CloseDoor();
    /// Closes by itself after the seconds, later while a character stands in the doorway.
    void AutoClose(float seconds) { closeSeconds = seconds; }

private:
    std::shared_ptr<Jexora::JexImage> closedImage;
    std::shared_ptr<Jexora::JexImage> openImage;
    float closeSeconds = 0;
};

}  // namespace Questrel
