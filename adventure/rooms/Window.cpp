/*
 * Makes a pair of windows that takes two interactions: the first opens both sides and returns
 * false, and the next passes to the base door.
 */
#include "adventure/rooms/Window.h"

#include "engine/core/Errors.h"
#include "engine/graphics/JexAnimation.h"

namespace Questrel {

Window::Window() : Door("Door") {
    InstantTransport = true;
    DoorSound = "Ladder";
}

std::string_view Window::ActionString() const {
    if (!OtherDoor) return {};
    return Open ? "Climb Through Window" : "Open Window";
}

bool Window::Interact(RoomObject& entity) {
    if (!OtherDoor) return false;
    if (Open) return Door::Interact(entity);
    // The pairing is checked before anything changes, so a wrong one throws with this window still
    // closed.
    auto* other = dynamic_cast<Window*>(OtherDoor);
    if (!other) throw Jexora::InvalidOperation("Window " + ToString() + " is paired with a door that is no window");
    PlaySound("Click");
    OpenWindow();
    other->OpenWindow();
    return false;
}

void Window::OpenWindow() {
    Open = true;
    if (auto animation = Animation(); animation && animation->HasSequence("Open")) animation->PlaySequence("Open");
}

}  // namespace Questrel
