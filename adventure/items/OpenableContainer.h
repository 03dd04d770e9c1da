#pragma once
#include <string>

#include "adventure/items/ItemContainer.h"

namespace Questrel {

/// A container that opens and closes (fridge, oven, cupboard, box): its item shows only while it
/// is open. A character using it opens it and closes it again when done.
class OpenableContainer : public ItemContainer {
public:
    OpenableContainer();
    /// An animation of the image with the one-frame sequences "Closed" (frame 0) and "Open" (1).
    explicit OpenableContainer(const std::string& imageName);

    std::string OpenAnimationSequence = "Open";
    std::string ClosedAnimationSequence = "Closed";
    std::string OpenCloseSound = "DefaultItem";

    virtual bool OpenContainer(RoomObject& entity);
    virtual bool CloseContainer(RoomObject& entity);

    std::string_view ActionString() const override;
    std::string_view GetItemInteractText(InventoryItem& item) override;
    bool Interact(RoomObject& entity) override;
    void StartInteraction() override;
    void AddedToRoom() override;

private:
    void PlayOpenSequence();
};

}  // namespace Questrel
