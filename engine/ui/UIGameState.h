#pragma once
#include <memory>

#include "engine/core/JexGameState.h"

namespace Jexora {

class JexUI;
class UIElement;

/// A game state whose screen is one UI element: while it runs, the element is the UI's root and
/// the active input element. Keeps running while paused and hides the scene.
class UIGameState : public JexGameState {
public:
    UIGameState();
    /// Stores the element directly: a constructor cannot reach a derived SetElement, so a derived
    /// state that overrides it calls it again from its own constructor.
    explicit UIGameState(std::shared_ptr<UIElement> element);

    virtual std::shared_ptr<UIElement> Element() const { return element; }
    virtual void SetElement(std::shared_ptr<UIElement> value) { element = std::move(value); }

    void Start() override;
    void Stop() override;

    /// The UI root the element is shown on; the game's main root at construction.
    std::shared_ptr<JexUI> UserInterface;

protected:
    std::shared_ptr<UIElement> element;
    std::shared_ptr<UIElement> previousRoot;
};

}  // namespace Jexora
