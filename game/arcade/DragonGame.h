#pragma once
#include <memory>
#include <vector>

#include "adventure/arcade/HiScoreGameState.h"

namespace Jexora {
class JexSoundInstance;
}

namespace Brollo {

class Dragon;
class DragonCloud;

/// "Gorbwing", the side-scrolling arcade game on the brother's console: the dragon flies right
/// through gaps between pairs of columns, flapping against gravity and picking up coins.
class DragonGame : public Questrel::HiScoreGameState {
public:
    /// The state made last; not owning.
    static inline DragonGame* Instance = nullptr;

    DragonGame();
    ~DragonGame() override;

    void Start() override;
    void Stop() override;
    void StartGame() override;
    void UpdateGame(float secondsElapsed) override;

    /// A fresh scene for a new game: the dragon at the left, the first gap, one cloud.
    void Reset();
    /// The game ends three seconds from now.
    void ResetGame();
    void AddCloud();
    void RemoveCloud(DragonCloud& cloud);
    /// A pair of columns at x around the current gap, then the next gap is chosen.
    void AddColumn(float x);

    const std::shared_ptr<Brollo::Dragon>& CurrentDragon() const { return dragon; }
    const std::vector<std::shared_ptr<DragonCloud>>& Clouds() const { return clouds; }
    float Difficulty() const { return difficulty; }
    float GapSize() const { return gapSize; }
    float GapStart() const { return gapStart; }
    float NextColumn() const { return nextColumn; }
    float ResetSeconds() const { return resetSeconds; }
    float CloudSeconds() const { return cloudSeconds; }
    float ColumnWidth() const { return columnWidth; }

private:
    float nextColumn = 0;
    float gapSize = 0;
    float gapStart = 0;
    std::shared_ptr<Brollo::Dragon> dragon;
    float resetSeconds = 0;
    float columnWidth = 0;
    float cloudSeconds = 5;
    float difficulty = 1;
    std::vector<std::shared_ptr<DragonCloud>> clouds;
    std::shared_ptr<Jexora::JexSoundInstance> backgroundMusic;
};

}  // namespace Brollo
