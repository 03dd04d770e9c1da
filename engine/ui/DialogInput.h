#pragma once
#include <functional>
#include <string>
#include <utility>

namespace Jexora {

/// One input of a dialog: the input name that fires it (also its button's name), the button's
/// label, what it does and whether it closes the dialog first.
struct DialogInput {
    DialogInput() = default;
    DialogInput(std::string buttonName, std::string text, std::function<void()> action = nullptr,
                bool closeOnInput = true)
        : ButtonName(std::move(buttonName)),
          Text(std::move(text)),
          Action(std::move(action)),
          CloseOnInput(closeOnInput) {}

    std::string ButtonName;
    /// Kept for callers; every input fires on the click of its name, when the press ends.
    bool WaitForRelease = true;
    std::string Text;
    std::function<void()> Action;
    bool CloseOnInput = true;
};

}  // namespace Jexora
