#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/JexColor.h"
#include "engine/ui/HorizontalStack.h"

namespace Jexora {

class JexFont;
class OptionsMenuValueText;
class TextBlock;

/// One row of an options menu: a name on the left and a value cell, with any arrow buttons, on
/// the right.
class OptionsMenuItem : public HorizontalStack {
public:
    static inline JexColor ItemHighlightColor{255, 255, 0, 255};
    static inline JexColor TextColor = JexColor::White;
    /// The application's default font when first asked for.
    static const std::shared_ptr<JexFont>& Font();
    static void SetFont(std::shared_ptr<JexFont> value) { font = std::move(value); }

    OptionsMenuItem(const std::string& name, bool isTouchable);

    /// Highlights the name, except on touch-only devices.
    void SetSelected(bool selected);
    const std::shared_ptr<OptionsMenuValueText>& ValueText() const { return valueText; }
    const std::shared_ptr<TextBlock>& NameTextBlock() const { return nameTextBlock; }
    /// Asks the UI for a layout pass; the kinds then show their value.
    virtual void UpdateBinding();
    void ValueChanged();

    std::function<void()> ValueChangedAction;

protected:
    /// The width of the text measured in the rows' font at the UI's default scale.
    static float MeasureWidth(const std::string& text);

    std::shared_ptr<HorizontalStack> valueStack;
    std::shared_ptr<TextBlock> nameTextBlock;
    std::shared_ptr<OptionsMenuValueText> valueText;

private:
    static inline std::shared_ptr<JexFont> font;
};

}  // namespace Jexora
