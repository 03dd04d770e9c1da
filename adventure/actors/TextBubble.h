#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace Jexora {
class JexScene;
class JexText;
}  // namespace Jexora

namespace Questrel {

/// The text of a speaker's line, drawn above its head, kept on screen, clear of the action prompts
/// and above the touch buttons' bar. Not a scene object of its own: the speaker draws it.
class TextBubble {
public:
    /// White text at depth 0.05.
    TextBubble();

    float XCenter = 0;
    /// The bottom edge of the text.
    float YBottom = 0;
    std::shared_ptr<Jexora::JexText> Text;
    /// Keep the text below the action prompts.
    bool AvoidActionContext = false;

    void SetText(std::string_view text);
    void SetScene(const std::shared_ptr<Jexora::JexScene>& scene);
    void Draw();
};

}  // namespace Questrel
