#include "engine/ui/Popup.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/ui/TextBlock.h"

namespace Jexora {

namespace {

std::shared_ptr<JexImage> PopupFrame() {
    std::shared_ptr<JexImage> image =
        JexGame::Instance ? JexGame::Instance->GetImage("PopupOutlineNinePatch") : nullptr;
    if (!image) throw LookupError("Popup needs the image \"PopupOutlineNinePatch\"");
    return image;
}

}  // namespace

Popup::Popup(const std::string& bodyText, const std::vector<DialogInput>& inputs)
    : InputDialog(PopupFrame(), std::make_shared<TextBlock>(bodyText), inputs) {}

}  // namespace Jexora
