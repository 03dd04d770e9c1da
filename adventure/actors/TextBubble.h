#pragma once
#include <memory>
#include <string>

namespace Jexora {
class JexScene;
class JexText;
}  // namespace Jexora

namespace Questrel {

/// The text of a speaker's line, drawn above its head, kept on screen and clear of the action
/// prompts. Not a scene object of its own: the speaker draws it.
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

    void SetText(const std::string& text);
    void SetScene(const std::shared_ptr<Jexora::JexScene>& scene);
    void Draw();
};

}  // namespace Questrel
