#pragma once
#include <functional>
#include <string>

namespace Jexora {

/// One named screen of the game (logo, play, pause menu, mini-game). The application object keeps
/// every state for the whole run and only calls these hooks when it switches between them.
class JexGameState {
public:
    JexGameState() = default;
    JexGameState(const JexGameState&) = delete;
    JexGameState& operator=(const JexGameState&) = delete;
    virtual ~JexGameState() = default;

    /// Updated while the application is paused.
    bool UpdateWhenPaused = false;
    /// When false, the 2D game draws no scene pass while this state is current.
    bool DrawScene = true;
    /// The name the state was registered under.
    std::string Name;
    /// True while the state lies under a pushed state without having been stopped.
    bool Suspended = false;
    /// Run when the state is popped back to.
    std::function<void()> ResumeAction;
    /// How long the state lingers as the outgoing state when it is replaced.
    float TransitionSeconds = 0;

    virtual void Start() {}
    virtual void Update(float secondsElapsed) {}
    /// Called each frame while outgoing, with twice the seconds remaining; false ends the transition.
    virtual bool UpdateTransition(float transitionPercent) { return true; }
    virtual void BeginTransition() { transitionSecondsSoFar = TransitionSeconds; }
    virtual void Stop() {}
    virtual void Render() {}
    /// Inside the depth-sorted scene pass, before the scene's objects.
    virtual void DrawImages() {}
    /// In the unsorted screen-fixed pass.
    virtual void DrawImmediate() {}
    virtual void Draw3D() {}
    /// After the screen-fixed pass, before the user interface.
    virtual void PostDraw() {}

    /// Counts the remaining transition time down; false once it has run out.
    bool UpdateTransitionInternal(float secondsElapsed);

protected:
    float transitionSecondsSoFar = 0;
};

}  // namespace Jexora
