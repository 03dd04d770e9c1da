#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JexObject.h"

namespace Jexora {

class JexText;

/// All credit lines as one block of text, scrolled from the bottom of the screen upwards until it
/// has left the top. Drawn in scene coordinates.
class ScrollingCredits : public JexObject {
public:
    ScrollingCredits();

    float Depth() const;
    void SetDepth(float value);
    /// Replaces the text: every line followed by a line feed.
    void SetCredits(const std::vector<std::string>& lines);

    void SetScene(const std::shared_ptr<JexScene>& newScene) override;
    void AddedToGame() override;
    void Update(float secondsElapsed) override;
    void Draw() override;

    JexText& CreditText() { return *creditText; }

    /// Screen pixels per second; 5 x JexGame::PixelScale at construction.
    float ScrollSpeed = 0;
    std::function<void()> FinishAction;
    bool Finished = false;
    bool RemoveFromSceneOnFinish = true;

protected:
    std::shared_ptr<JexText> creditText;
};

}  // namespace Jexora
