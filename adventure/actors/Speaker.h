#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "adventure/objects/InteractableEntity.h"

namespace Questrel {

class TextBubble;

/// An interactable entity that says lines of text for a while, shown in a bubble above its head
/// while the player can see it. While it talks its room counts as having just heard speech, which
/// holds back the chatter of the other actors.
class Speaker : public InteractableEntity {
public:
    Speaker();
    explicit Speaker(const std::string& imageName);

    /// A line is being shown.
    bool Speaking = false;
    std::shared_ptr<Questrel::TextBubble> TextBubble;

    virtual void Freeze() {}
    virtual void Unfreeze() {}

    /// For the larger of 3 seconds and the text's length / 12. A view, not a string: most lines are
    /// literals, and the bubble keeps its own copy.
    void SayText(std::string_view text);
    void SayText(std::string_view text, float seconds);
    void SayText(std::string_view text, float seconds, std::function<void()> endAction);
    /// Replaces a line being shown at once; the replaced line's end action is dropped and what it held
    /// is let go.
    virtual void SayText(std::string_view text, float seconds, bool freezeSpeaker, std::function<void()> endAction);
    /// Says a line that holds something for as long as it is shown. The release runs once, when the
    /// line ends in any way: it runs out (the release first, then the end action), it is cleared,
    /// another line replaces it, or the speaker leaves the game.
    void SayTextHolding(std::string_view text, float seconds, std::function<void()> release,
                        std::function<void()> endAction);
    /// The line shown now holds something until it ends.
    bool HoldingLine() const { return Speaking && lineRelease != nullptr; }
    /// The line shown now keeps the speaker frozen until it ends.
    bool FreezingLine() const { return Speaking && frozeSpeaker; }
    /// Ends the line at once without its end action or the state's hook; a frozen speaker thaws and
    /// a holding line lets go.
    void ClearText();
    /// Whether the line is drawn: in the in-game state, for the player always, otherwise when the
    /// speaker is in the current zone and inside the camera's view.
    virtual bool CanSpeak();

    /// The default duration of a line.
    static float DefaultSeconds(std::string_view text);
    /// The text of the line shown now (or shown last).
    const std::string& Text() const;
    float TextSeconds() const { return textSeconds; }
    float TextSecondsSoFar() const { return textSecondsSoFar; }

    void Update(float secondsElapsed) override;
    void Draw() override;
    void AddedToGame() override;
    /// Ends a line being shown.
    void RemovedFromGame() override;

private:
    void ReleaseLine();

    float textSeconds = 0;
    float textSecondsSoFar = 0;
    std::function<void()> endAction;
    std::function<void()> lineRelease;
    bool frozeSpeaker = false;
};

}  // namespace Questrel
