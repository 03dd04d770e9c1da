/*
 * Builds a dialog with two number editors and two buttons, and forwards the chosen size to the
 * running level editor. The constructor wires the buttons to static functions, so an answer
 * depends on no member of the dialog. Confirm turns the two values into whole tiles and then
 * creates or resizes, according to the flag captured at construction.
 */
#include "engine/tiles/NewResizeLevelPopup.h"

#include "engine/core/TR.h"
#include "engine/core/Truncate.h"
#include "engine/tiles/TileLevelEditor.h"
#include "engine/ui/Dock.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/LeftRightValueEditor.h"
#include "engine/ui/PopupGameState.h"
#include "engine/ui/VerticalStack.h"

namespace Jexora {

namespace {

// The label goes through TR::T here, so callers pass the untranslated text. The lower limit of 8
// tiles is shared by both dimensions, while the upper one comes from the caller.
std::shared_ptr<LeftRightValueEditor> SizeEditor(const std::string& label, int maximum, int value) {
    auto editor = std::make_shared<LeftRightValueEditor>(TR::T(label));
    editor->HorizontalAlignment = EHorizontalAlignment::Center;
    editor->IntAlign = true;
    editor->MinValue = 8;
    editor->MaxValue = static_cast<float>(maximum);
    editor->SetIsEditable(true);
    editor->SetValue(static_cast<float>(value));
    return editor;
}

}  // namespace

NewResizeLevelPopup::NewResizeLevelPopup(bool isResize, int defaultWidth, int defaultHeight)
    : InputDialog(PopupGameState::DefaultPopupNinePatch()), isResize(isResize) {
    auto contents = std::make_shared<Dock>();
    auto stack = std::make_shared<VerticalStack>();
    stack->HorizontalAlignment = EHorizontalAlignment::Stretch;
    stack->ChildSpacing = 10 * JexUI::DefaultScale();
    widthEditor = SizeEditor("Width:", TileLevelEditor::MaxLevelWidth(), defaultWidth);
    heightEditor = SizeEditor("Height:", TileLevelEditor::MaxLevelHeight(), defaultHeight);
    // An empty element used as a gap of 10 scaled units below the height editor.
    auto spacer = std::make_shared<UIElement>();
    spacer->Height = 10 * JexUI::DefaultScale();
    stack->Children() = {widthEditor, heightEditor, spacer};
    contents->Children().push_back(stack);
    SetContents(contents);
    // The actions hold what they read rather than the dialog, which is closed before they run.
    AddInput(
        DialogInput("Continue", TR::T(isResize ? "Resize" : "Create"),
                    [width = widthEditor, height = heightEditor, isResize] { Confirm(*width, *height, isResize); }));
    AddInput(DialogInput("MenuBack", TR::T("Cancel"), [] { Cancel(); }));
}

void NewResizeLevelPopup::Confirm(const LeftRightValueEditor& widthEditor, const LeftRightValueEditor& heightEditor,
                                  bool isResize) {
    // The editor is looked up when the button acts, not when the dialog is built, so a press after
    // the editor has gone does nothing.
    TileLevelEditor* editor = TileLevelEditor::Instance;
    if (!editor) return;
    // The editors hold floats; truncation drops a fraction, so 20.9 becomes 20 tiles.
    const int width = TruncateToInt(widthEditor.Value());
    const int height = TruncateToInt(heightEditor.Value());
    if (isResize)
        editor->ResizeLevel(width, height);
    else
        editor->CreateLevel(width, height);
}

void NewResizeLevelPopup::Cancel() {
    if (TileLevelEditor* editor = TileLevelEditor::Instance) editor->CancelCreateLevel();
}

}  // namespace Jexora
