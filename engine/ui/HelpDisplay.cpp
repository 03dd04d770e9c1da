/*
 * Builds a vertical list of help lines by appending ready-made elements to the children it
 * inherits. The overloads for icon rows form a chain: the one without a size works it out, the one
 * taking names looks the images up, and the last one builds the row. Text colour and font are
 * copied into a line as it is added, so TextColor and Font must be set before the Add calls they
 * are meant for. Later changes leave existing lines as they were.
 */
#include "engine/ui/HelpDisplay.h"

#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexFont.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/NinePatch.h"
#include "engine/ui/TextBlock.h"

namespace Jexora {

// The optional tells "not asked yet" from "asked, and the answer was null". A null found on the
// first call, with no game instance, is therefore kept until SetDefaultFont replaces it.
std::shared_ptr<JexFont> HelpDisplay::DefaultFont() {
    if (!defaultFont) defaultFont = JexGame::Instance ? JexGame::Instance->DefaultFont : nullptr;
    return *defaultFont;
}

// The static colour and font are copied here, so changing the defaults later affects new displays
// and not this one.
HelpDisplay::HelpDisplay() : TextColor(DefaultTextColor), Font(DefaultFont()) {
    ChildSpacing = JexUI::DefaultScale() * 4;
}

// The gap is an empty element half a text line high: a TextHeight of 24 gives 12. ChildSpacing
// still applies around it like around other children.
void HelpDisplay::AddLineBreak() {
    auto gap = std::make_shared<UIElement>();
    std::shared_ptr<JexFont> font = Font;
    // Font can be null when the display was built before the game had a default font, so the game
    // is asked again; with no font at all the gap has height 0.
    if (!font && JexGame::Instance) font = JexGame::Instance->DefaultFont;
    gap->Height = font ? font->TextHeight * 0.5f : 0;
    Children().push_back(std::move(gap));
}

void HelpDisplay::AddHelpText(const std::string& text) {
    auto block = std::make_shared<TextBlock>(text);
    block->TextColor = TextColor;
    if (Font) block->SetFont(Font);
    Children().push_back(std::move(block));
}

void HelpDisplay::AddHelpToolText(const std::string& text, const std::vector<std::string>& imageNames) {
    // The size is cut to a whole number: a scale of 1.33 gives 26.6 and so 26.
    AddHelpToolText(text, TruncateToInt(JexUI::DefaultScale() * 20), imageNames);
}

void HelpDisplay::AddHelpToolText(const std::string& text, int imageSize, const std::vector<std::string>& imageNames) {
    std::vector<std::shared_ptr<JexImage>> images;
    images.reserve(imageNames.size());
    // Without a game instance a null is stored in the image's place, so the row keeps one icon
    // slot per name.
    for (const std::string& name : imageNames)
        images.push_back(JexGame::Instance ? JexGame::Instance->GetImage(name) : nullptr);
    AddHelpToolText(text, imageSize, images);
}

void HelpDisplay::AddHelpToolText(const std::string& text, int imageSize,
                                  const std::vector<std::shared_ptr<JexImage>>& images) {
    auto row = std::make_shared<HorizontalStack>();
    const float size = static_cast<float>(imageSize);
    for (const std::shared_ptr<JexImage>& image : images) {
        if (ShowButtonNinePatch) {
            // Here the frame takes the fixed size while the icon keeps its own size, centred
            // inside it. In the other branch the icon element itself is given the fixed size.
            auto frame = std::make_shared<NinePatch>(JexUI::DefaultUnpressedNinePatch);
            frame->Width = size;
            frame->Height = size;
            frame->VerticalAlignment = EVerticalAlignment::Center;
            auto icon = std::make_shared<ImageElement>(image);
            icon->HorizontalAlignment = EHorizontalAlignment::Center;
            icon->VerticalAlignment = EVerticalAlignment::Center;
            frame->SetChild(std::move(icon));
            row->Children().push_back(std::move(frame));
        } else {
            auto icon = std::make_shared<ImageElement>(image);
            icon->Width = size;
            icon->Height = size;
            icon->VerticalAlignment = EVerticalAlignment::Center;
            row->Children().push_back(std::move(icon));
        }
    }
    // The spacer separates the icons from the text, 20 wide at a scale of 2. It is added for an
    // empty image list too, so such a text starts indented.
    auto spacer = std::make_shared<UIElement>();
    spacer->Width = JexUI::DefaultScale() * 10;
    row->Children().push_back(std::move(spacer));
    auto block = std::make_shared<TextBlock>(text);
    block->TextColor = TextColor;
    if (Font) block->SetFont(Font);
    block->VerticalAlignment = EVerticalAlignment::Center;
    row->Children().push_back(std::move(block));
    Children().push_back(std::move(row));
}

}  // namespace Jexora
