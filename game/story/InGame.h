#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "adventure/state/AdventureGameState.h"

namespace Jexora {
class DialogButton;
}
namespace Questrel {
class AdventurePlayer;
}

namespace Brollo {

class SlingshotUI;

/// The game's one in-game state and its story driver. Every start rebuilds the world from nothing
/// (player, house and neighbourhood, movable items, characters) and replays the story steps so that
/// it matches the saved flags. The first start of a run plays the intro over a new-game world.
class InGame : public Questrel::AdventureGameState {
public:
    /// The adventure state when it is the game's in-game state, else none.
    static InGame* Instance();

    InGame();
    ~InGame() override;

    /// The intro has been started in this run (memory only).
    bool DidIntro = false;
    /// This start is the intro start.
    bool InIntro = false;
    /// Restart the state at the next update.
    bool ResetNextFrame = false;
    /// A start of this state has loaded the saved flags.
    bool SaveStateLoaded = false;

    void Start() override;
    void Update(float secondsElapsed) override;
    void InitializeItemBrowser() override;

    /// The player's opening lines.
    void DoPlayerStart();
    void ShowSlingshotUI();
    void HideSlingshotUI();
    /// The player, in the scene, carries the loaded sprout shooter: the aim button shows exactly then.
    bool PlayerHoldsLoadedShooter() const;
    const std::shared_ptr<Brollo::SlingshotUI>& SlingshotPanel() const { return slingshotUI; }
    const std::shared_ptr<Jexora::DialogButton>& SkipIntroButton() const { return skipIntroButton; }

    /// Builds the zones, rooms and doors of the house and neighbourhood, then lays out the rooms.
    void AddRooms();

    // Story steps: each checks its own flags, so the same step serves the live moment and the replay
    // at every start. Each may be called any number of times.
    void DoCanStuffBrolloStuff();
    void DoHaveLadderStuff();
    void DoStuffedBrolloStuff();
    void DoBrolloInOvenStuff();
    void DoYamStuff();
    void CheckMomStuff();
    void DoPicklesStuff();
    void DoHamBone();
    void AdultsSitDown(bool immediate);
    void KidsSitDown(bool immediate);

    /// Runs one part of a start. A fault there is logged and the start goes on: one broken object
    /// or step must not leave the rest of the world unbuilt (no family, no items).
    static void StartPart(std::string_view what, const std::function<void()>& part);

private:
    void ResetWorldStatics();
    std::shared_ptr<Questrel::AdventurePlayer> MakePlayer();
    void ResetPigeons();
    void PlaceItems();
    void PlaceCharacters();
    void ReplayStory();
    void StartIntro();
    void UpdateIntroInput();

    std::shared_ptr<Brollo::SlingshotUI> slingshotUI;
    std::shared_ptr<Jexora::DialogButton> skipIntroButton;
};

}  // namespace Brollo
