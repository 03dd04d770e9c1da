#pragma once
#include <string>
#include <vector>

#include "engine/ui/InputDialog.h"

namespace Jexora {

/// A ready-made dialog: the "PopupOutlineNinePatch" frame, a body text and the given inputs.
class Popup : public InputDialog {
public:
    Popup(const std::string& bodyText, const std::vector<DialogInput>& inputs);
};

}  // namespace Jexora
