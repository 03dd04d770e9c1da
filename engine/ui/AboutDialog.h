#pragma once
#include <optional>
#include <string>

#include "engine/ui/InputDialog.h"

namespace Jexora {

/// The "about" popup: the game's name and version, links to the makers' pages on two social
/// networks, an optional extra text, "Continue" and, where pages can be opened, the website.
class AboutDialog : public InputDialog {
public:
    /// Set by the game at start-up: its title and version, lines separated by line feeds.
    static inline std::string GameNameAndVersion;
    static inline std::string NinePatchImage = "PopupOutline";
    static inline std::optional<std::string> ExtraText;
    /// The makers' handles and pages on the two networks: settings of the application.
    static inline std::string FacebookHandle = "Harvelin";
    static inline std::string FacebookURL = "https://friends.social.example/Harvelin";
    static inline std::string TwitterHandle = "@Harvelin";
    static inline std::string TwitterURL = "https://chirps.social.example/Harvelin";

    AboutDialog() : AboutDialog(true) {}
    /// Throws LookupError when the frame image is not registered.
    explicit AboutDialog(bool showSocialLinks);

    void HandleInput(JexInputManager& inputManager) override;
};

}  // namespace Jexora
