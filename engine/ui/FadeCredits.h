#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JexObject.h"
#include "engine/graphics/JexColor.h"
#include "engine/ui/ECreditFadeState.h"

namespace Jexora {

class JexFont;
class JexText;

/// Credit lines shown one at a time at a fixed screen position or centred: each fades in, stays,
/// fades out, and the screen stays empty for a pause before the next.
class FadeCredits : public JexObject {
public:
    FadeCredits();

    float Depth() const;
    void SetDepth(float value);
    void SetFont(std::shared_ptr<JexFont> value);
    JexColor TextColor() const;
    void SetTextColor(JexColor value);
    float TextScale() const;
    void SetTextScale(float value);
    float X() const;
    void SetX(float value);
    float Y() const;
    void SetY(float value);

    /// Back to the first line. Throws InvalidOperation without lines.
    void Reset();
    void UpdateCredit();

    void SetScene(const std::shared_ptr<JexScene>& newScene) override;
    void AddedToGame() override;
    void Update(float secondsElapsed) override;
    void Draw() override;

    const JexText& CreditText() const { return *creditText; }
    ECreditFadeState FadeState() const { return fadeState; }
    float Alpha() const { return alpha; }

    std::vector<std::string> Credits;
    float FadeInSeconds = 1;
    float ShowSeconds = 1;
    float FadeOutSeconds = 1;
    float BetweenSeconds = 1;
    bool Finished = false;
    bool RemoveFromSceneOnFinish = false;
    bool Centered = false;
    std::function<void()> FinishAction;

private:
    std::shared_ptr<JexText> creditText;
    int position = 0;
    float secondsSoFar = 0;
    ECreditFadeState fadeState = ECreditFadeState::In;
    float alpha = 0;
};

}  // namespace Jexora
