#pragma once
#include <memory>

#include "engine/ui/InputDialog.h"

namespace Jexora {

class LeftRightValueEditor;

/// The tile editor's dialog asking for a level size in tiles, to create a level or to resize the
/// current one; it hands the answer to the running editor.
class NewResizeLevelPopup : public InputDialog {
public:
    NewResizeLevelPopup(bool isResize, int defaultWidth, int defaultHeight);

    const std::shared_ptr<LeftRightValueEditor>& WidthEditor() const { return widthEditor; }
    const std::shared_ptr<LeftRightValueEditor>& HeightEditor() const { return heightEditor; }
    bool IsResize() const { return isResize; }

private:
    static void Confirm(const LeftRightValueEditor& widthEditor, const LeftRightValueEditor& heightEditor,
                        bool isResize);
    static void Cancel();

    std::shared_ptr<LeftRightValueEditor> widthEditor;
    std::shared_ptr<LeftRightValueEditor> heightEditor;
    bool isResize;
};

}  // namespace Jexora
