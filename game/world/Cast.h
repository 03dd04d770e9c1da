#pragma once
// The characters that the food and yard objects talk to, reached by what these objects need of
// them. Each call does nothing while the character is absent from the world.
#include <string>

namespace Questrel {
class BehavingActor;
class InteractableEntity;
class RoomObject;
class Room;
}  // namespace Questrel

namespace Brollo {

class PigeonPerch;

namespace Cast {

Questrel::BehavingActor* Mom();
Questrel::BehavingActor* Dad();
Questrel::BehavingActor* Peabody();
Questrel::BehavingActor* Granny();
Questrel::BehavingActor* MrPickles();

/// The character stops the player and says the line.
void DoPlayerInterrupt(Questrel::BehavingActor* character, const std::string& text);
/// Rebuilds the character's idle actions from the story flags, interrupting what it does.
void ResetIdleActions(Questrel::BehavingActor* character);

/// The main complaint of Granny's bucket for where she is; empty when she is comfortable.
std::string GrannyComplaint();
void TriggerGrannyStory();

/// The dog follows the ham bone: missing and not yet found.
bool DogFollowsBone();
/// Brings the lost dog out in the room, his middle at the x, on the middle floor line.
void MakeMrPickles(Questrel::Room& room, float midX);

void LeonFreakOut();
void LeonCalm();
void LeonCheer();

/// Sends Dad to use the entity, interrupting what he does.
void SendDadTo(Questrel::InteractableEntity& entity);
/// Stops Dad when he is using the entity.
void StopDadAt(const Questrel::InteractableEntity& entity);

void DisruptCrow();

/// The pigeon's perch on the object at the offset; none without the pigeon's registry.
PigeonPerch* AddPerch(Questrel::RoomObject& object, float xOffset, float yOffset);
void RemovePerches(Questrel::RoomObject& object);
void DisturbPerch(PigeonPerch* perch);

}  // namespace Cast
}  // namespace Brollo
