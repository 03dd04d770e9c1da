#pragma once
#include <string>
#include <vector>

#include "adventure/state/AdventureGame.h"

namespace Brollo {

/// The game object: art-pixel scales, the room-layout store, all content by name, the game's input
/// names and its four game states; it also keeps the pause menu shut during the intro.
class BrolloGame : public Questrel::AdventureGame {
public:
    /// The intro text of the pause menu's how-to-play pages.
    static inline const std::string HowToPlayIntro =
        "It is Thanksgiving, and dinner won't make itself!\nThere is a lot to do before you can have a delicious meal.";
    /// The packaged room-layout store.
    static inline const std::string RoomLayoutFile = "BrolloRooms.bytes";

    BrolloGame(int screenWidth, int screenHeight);

    void LoadContent() override;
    void InitializeStorageManager() override;
    void Exiting() override;
    void ShowPauseMenu() override;

    /// The 33 sounds, in loading order.
    static const std::vector<std::string>& SoundNames();
};

}  // namespace Brollo
