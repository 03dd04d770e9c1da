#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "adventure/arcade/ArcadeGameState.h"
#include "adventure/arcade/HiScore.h"
#include "engine/graphics/JexColor.h"

namespace Jexora {
class HelpDisplay;
class ImageElement;
class JexRectangle;
}  // namespace Jexora

namespace Questrel {

class ArcadeGameWaveHandler;
class HiScoreEntryUI;

/// An arcade game in coin-op style: an attract screen with the logo, the five best scores and a
/// start line; a coin and a short delay before play; score and hi score during play; game over;
/// entry of initials for a score that makes the table; the table kept in the save state under
/// keys named after the game's short name.
class HiScoreGameState : public ArcadeGameState {
public:
    /// The attract screen's last line; read once, when a state is made.
    static inline std::string StartText = "Insert Coin";

    HiScoreGameState(const std::string& shortName, const std::string& name, int width, int height,
                     Jexora::JexColor attractBackgroundColor, Jexora::JexColor gameBackgroundColor);
    ~HiScoreGameState() override;

    void Constructed() override;

    std::array<HiScore, 5> HiScores;
    /// The derived game's table, used when nothing is stored.
    std::vector<HiScore> DefaultHiScores;
    std::string PlaySound = "CoinInsert";
    std::shared_ptr<ArcadeGameWaveHandler> WaveHandler;
    /// The controls page; set by the derived game.
    std::shared_ptr<Jexora::HelpDisplay> HelpDisplay;

    int Score() const { return score; }
    void SetScore(int value);
    void SetLogoScale(float value);

    /// Inserts the entry and stores the table; false when every entry is above the score.
    bool AddScore(int newScore, const std::string& name, bool isPlayer);
    bool IsHiScore(int value) const;
    /// The save-state key of entry i: ShortName, i and the suffix.
    std::string Key(int index, const std::string& suffix) const;

    virtual void StartWave();
    virtual std::shared_ptr<ArcadeGameWaveHandler> GetWaveHandler() { return nullptr; }
    virtual void ShowControls();

    void Start() override;
    void Update(float secondsElapsed) override;
    void Initialize() override;
    void StartGame() override;
    void ShowAttract() override;
    void UpdateGame(float secondsElapsed) override;
    void DoStopGame() override;

    const std::shared_ptr<HiScoreEntryUI>& EntryUI() const { return entryUI; }
    bool GameOverShowing() const;
    bool AttractShowing() const;
    std::string HiScoreText() const;
    std::string ScoreText() const;
    std::string TableText() const;

protected:
    /// The entry's finish: the score goes in under the initials, then the attract screen.
    void AddEnteredScore();
    void LoadScores();
    void SaveScores();
    void ClearScene();
    static std::string FiveDigits(int value);

    int score = -1;
    bool scoresLoaded = false;
    float startCountdown = 0;
    bool startNextUpdate = false;
    float gameOverCountdown = 0;
    std::shared_ptr<Jexora::JexRectangle> attractBackground;
    std::shared_ptr<Jexora::JexRectangle> gameBackground;

    std::shared_ptr<Jexora::Dock> attractDock;
    std::shared_ptr<Jexora::ImageElement> logo;
    std::shared_ptr<ArcadeTextBlock> hiScoreList;
    std::shared_ptr<ArcadeTextBlock> scoreText;
    std::shared_ptr<ArcadeTextBlock> hiScoreText;
    std::shared_ptr<Jexora::Dock> gameOverDock;
    std::shared_ptr<HiScoreEntryUI> entryUI;
    std::shared_ptr<Jexora::Dock> initialsTouchDock;
};

}  // namespace Questrel
