#pragma once
#include <string>
#include <vector>

#include "engine/ui/ScrollingCredits.h"

namespace Brollo {

/// The scrolling end credits; when they have scrolled away the closing popup offers the main menu.
class EndCredits : public Jexora::ScrollingCredits {
public:
    /// The 37 credit lines.
    static const std::vector<std::string>& Lines();
    /// The text of both closing popups.
    static inline const std::string ThanksText =
        "Thanks for playing!\n\nIf you haven't already, be sure\nto check out our other games!";

    EndCredits();
    void Update(float secondsElapsed) override;

    /// Pauses the scroll and offers "Close" and "Main Menu".
    static void ShowCreditInterrupt();
    /// The closing popup, once the text has gone.
    static void ShowGameOver();
};

}  // namespace Brollo
