#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/ui/VerticalStack.h"

namespace Jexora {

class JexFont;

/// A list of help lines: texts, half-line gaps and rows of icons followed by a text that shows
/// which button or tool does what.
class HelpDisplay : public VerticalStack {
public:
    static inline JexColor DefaultTextColor = JexColor::White;
    /// The application's default font at first use.
    static std::shared_ptr<JexFont> DefaultFont();
    static void SetDefaultFont(std::shared_ptr<JexFont> value) { defaultFont = std::move(value); }

    HelpDisplay();

    void AddLineBreak();
    void AddHelpText(const std::string& text);
    /// Icons JexUI::DefaultScale() x 20 square.
    void AddHelpToolText(const std::string& text, const std::vector<std::string>& imageNames);
    /// A name not registered gives an icon without an image.
    void AddHelpToolText(const std::string& text, int imageSize, const std::vector<std::string>& imageNames);
    void AddHelpToolText(const std::string& text, int imageSize, const std::vector<std::shared_ptr<JexImage>>& images);

    bool ShowButtonNinePatch = false;
    JexColor TextColor;
    std::shared_ptr<JexFont> Font;

private:
    static inline std::optional<std::shared_ptr<JexFont>> defaultFont;
};

}  // namespace Jexora
