/*
 * Passes a shared outline frame and a new text block to InputDialog; construction throws
 * LookupError when the frame image is missing.
 */
#include "engine/ui/Popup.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/ui/PopupGameState.h"
#include "engine/ui/TextBlock.h"

namespace Jexora {

Popup::Popup(const std::string& bodyText, const std::vector<DialogInput>& inputs)
    : InputDialog(PopupGameState::OutlineFrame(), std::make_shared<TextBlock>(bodyText), inputs) {}

}  // namespace Jexora
