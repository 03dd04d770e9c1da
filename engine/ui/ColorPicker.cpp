/*
 * Builds a colour-choosing panel and keeps one colour consistent across its square, hue bar,
 * number editors and swatch. The state is hue, saturation and brightness; the setters for these
 * move a cursor and then call UpdateRGB, which writes the resulting colour to the swatch and the
 * editors. SetColor runs the other way, splitting a given colour into those three values.
 * HandleInput polls named clicks and changed editors, while typed text comes back through the
 * keyboard callback to the string form of SetColor. The constructor fills only the swatch, so
 * cursor positions and editor numbers wait for the setters.
 */
#include "engine/ui/ColorPicker.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/TR.h"
#include "engine/graphics/JexImage.h"
#include "engine/host/AppStore.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/ui/Border.h"
#include "engine/ui/ColorRamp.h"
#include "engine/ui/DialogButton.h"
#include "engine/ui/Dock.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/HuePicker.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/LeftRightValueEditor.h"
#include "engine/ui/PopupGameState.h"
#include "engine/ui/SaturationValuePicker.h"
#include "engine/ui/TextTouchButton.h"

namespace Jexora {

namespace {

// The cast gives null both for a missing state and for one of another type, so one check covers
// both. The reference does not keep the state alive; use it at once and do not store it.
PopupGameState& CurrentPopupState() {
    auto state = std::dynamic_pointer_cast<PopupGameState>(JexGame::Require("ColorPicker").CurrentGameState());
    if (!state) throw InvalidOperation("ColorPicker: the current game state is not a PopupGameState");
    return *state;
}

std::shared_ptr<Border> WhiteFrame(float thickness, std::shared_ptr<UIElement> child) {
    auto frame = std::make_shared<Border>(JexColor::White, thickness);
    frame->SetChild(std::move(child));
    return frame;
}

/// A frame that fills its place in the row, so the square's and the bar's frames reach as far
/// down as the editors beside them.
std::shared_ptr<Border> StretchedWhiteFrame(float thickness, std::shared_ptr<UIElement> child) {
    std::shared_ptr<Border> frame = WhiteFrame(thickness, std::move(child));
    frame->HorizontalAlignment = EHorizontalAlignment::Stretch;
    frame->VerticalAlignment = EVerticalAlignment::Stretch;
    return frame;
}

// The label is a translation key, not display text. The 0 to 255 range matches one colour
// component.
std::shared_ptr<LeftRightValueEditor> ByteEditor(const std::string& label) {
    auto editor = std::make_shared<LeftRightValueEditor>(TR::T(label));
    editor->IntAlign = true;
    editor->MinValue = 0;
    editor->MaxValue = 255;
    editor->HorizontalAlignment = EHorizontalAlignment::Stretch;
    return editor;
}

/// Whole parts of a decimal number that fits an int; none otherwise.
bool ParseInt(const std::string& text, int& value) {
    // Checking the end pointer as well as the error rejects partly numeric text: "12a" parses as
    // 12 but stops at the "a". A number too large for an int sets the error and leaves value
    // untouched.
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The cast matters because isxdigit is undefined for a negative char, which typed non-ASCII text
// can contain.
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

ColorPicker::ColorPicker(int size) : size(size) {
    const float s = JexUI::DefaultScale();
    const auto fsize = static_cast<float>(size);
    // One buffer serves the three gradients in turn, either 16 wide and size high or the reverse,
    // so each image is made before the next loop overwrites it.
    std::vector<JexColor> colors(static_cast<std::size_t>(size) * 16);

    auto top = std::make_shared<HorizontalStack>();
    top->ChildSpacing = 4 * s;

    // The square: white, the hue fading out downward, black fading out to the right, the cursor.
    auto layers = std::make_shared<Dock>();
    auto white = std::make_shared<UIElement>();
    white->BackgroundColor = JexColor::White;
    white->Width = fsize;
    white->Height = fsize;
    layers->Children().push_back(white);
    // The ramp is white so that the tint SetHue assigns supplies the hue. Alpha falls by row: with
    // size 100, row 0 has 1.0 and row 50 has 0.5, which puts full saturation at the top.
    for (int i = 0; i < size; ++i)
        for (int x = 0; x < 16; ++x)
            colors[static_cast<std::size_t>(i) * 16 + static_cast<std::size_t>(x)] =
                JexColor(1.0f, 1.0f, 1.0f, 1.0f - static_cast<float>(i) / fsize);
    colorRamp = std::make_shared<ColorRamp>(JexImage::FromColorData(colors, 16, size), size, size);
    layers->Children().push_back(colorRamp);
    // Here a row is size pixels long, so the index is y * size + i. Alpha falls by column, leaving
    // full black at the left edge, where brightness is 0.
    for (int y = 0; y < 16; ++y)
        for (int i = 0; i < size; ++i)
            colors[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(i)] =
                JexColor(0.0f, 0.0f, 0.0f, 1.0f - static_cast<float>(i) / fsize);
    layers->Children().push_back(std::make_shared<ColorRamp>(JexImage::FromColorData(colors, size, 16), size, size));
    svCursorWrapper = std::make_shared<UIElementWrapper>();
    svCursorWrapper->HorizontalAlignment = EHorizontalAlignment::Absolute;
    svCursorWrapper->VerticalAlignment = EVerticalAlignment::Absolute;
    svCursorImage = JexGame::Require("ColorPicker").GetImage("ColorPickerCursor");
    // SetSaturation and SetBrightness read this image's size without a null check, so construction
    // has to fail here.
    if (!svCursorImage) throw LookupError("ColorPicker: no image ColorPickerCursor");
    auto cursor = std::make_shared<ImageElement>(svCursorImage);
    cursor->Scale = s;
    svCursorWrapper->SetChild(cursor);
    layers->Children().push_back(svCursorWrapper);
    auto svPicker = std::make_shared<SaturationValuePicker>(this);
    svPicker->SetChild(layers);
    auto svDock = std::make_shared<Dock>();
    svDock->HorizontalPadding = s;
    svDock->VerticalPadding = s;
    svDock->Children().push_back(svPicker);
    top->Children().push_back(StretchedWhiteFrame(s, svDock));

    // The hue bar: 359 at the top falling to 0 at the bottom.
    for (int i = 0; i < size; ++i) {
        // The cast to double keeps i / size from being an integer division, which would give 359
        // on every row. With size 100, row 50 gets 179.5 and row 99 gets 3.59.
        JexColor color = JexColor::FromHSV((1.0 - static_cast<double>(i) / size) * 359.0, 1.0, 1.0);
        for (int x = 0; x < 16; ++x) colors[static_cast<std::size_t>(i) * 16 + static_cast<std::size_t>(x)] = color;
    }
    auto hueDock = std::make_shared<Dock>();
    hueDock->HorizontalPadding = s;
    hueDock->VerticalPadding = s;
    hueDock->Children().push_back(
        std::make_shared<HuePicker>(this, JexImage::FromColorData(colors, 16, size), static_cast<int>(fsize * 0.1f)));
    // Absolute vertical alignment lets SetHue place the marker through VerticalPadding alone,
    // while the stretch spans the bar's width.
    hueCursorWrapper = std::make_shared<UIElementWrapper>();
    hueCursorWrapper->HorizontalAlignment = EHorizontalAlignment::Stretch;
    hueCursorWrapper->VerticalAlignment = EVerticalAlignment::Absolute;
    auto hueCursor = std::make_shared<Border>(JexColor::White, s);
    hueCursor->Height = 3 * s;
    hueCursor->HorizontalAlignment = EHorizontalAlignment::Stretch;
    hueCursor->VerticalAlignment = EVerticalAlignment::Top;
    hueCursorWrapper->SetChild(hueCursor);
    hueDock->Children().push_back(hueCursorWrapper);
    top->Children().push_back(StretchedWhiteFrame(s, hueDock));

    auto editors = std::make_shared<VerticalStack>();
    redValue = ByteEditor("Red");
    greenValue = ByteEditor("Green");
    blueValue = ByteEditor("Blue");
    editors->Children().push_back(redValue);
    editors->Children().push_back(greenValue);
    editors->Children().push_back(blueValue);
    auto enter = std::make_shared<TextTouchButton>("EnterRGB", TR::T("Enter RGB Values"));
    enter->HorizontalAlignment = EHorizontalAlignment::Center;
    enter->VerticalPadding = 5 * s;
    editors->Children().push_back(enter);
    top->Children().push_back(editors);
    children.push_back(top);

    auto spacer = std::make_shared<UIElement>();
    spacer->Height = 10 * s;
    children.push_back(spacer);

    auto bottom = std::make_shared<HorizontalStack>();
    bottom->HorizontalAlignment = EHorizontalAlignment::Stretch;
    bottom->ChildSpacing = 2 * s;
    currentColorDisplay = std::make_shared<UIElement>();
    currentColorDisplay->Width = 25 * s;
    currentColorDisplay->Height = 25 * s;
    currentColorDisplay->BackgroundColor = CurrentColor();
    auto swatchWrapper = std::make_shared<UIElementWrapper>();
    swatchWrapper->HorizontalPadding = 2 * s;
    swatchWrapper->VerticalPadding = 2 * s;
    swatchWrapper->SetChild(currentColorDisplay);
    bottom->Children().push_back(WhiteFrame(s, swatchWrapper));
    auto buttons = std::make_shared<HorizontalStack>();
    buttons->HorizontalAlignment = EHorizontalAlignment::Stretch;
    buttons->ChildSpacing = 2 * s;
    // HandleInput looks for these two button names, so a rename has to be made in both places.
    for (auto [name, label] : {std::pair{"Continue", "Select"}, std::pair{"MenuBack", "Cancel"}}) {
        auto button = std::make_shared<DialogButton>(name, TR::T(label));
        button->HorizontalAlignment = EHorizontalAlignment::Stretch;
        buttons->Children().push_back(button);
    }
    bottom->Children().push_back(buttons);
    children.push_back(bottom);
}

JexColor ColorPicker::CurrentColor() const { return JexColor::FromHSV(hue, saturation, brightness); }

// The flag keeps the three setters from running UpdateRGB on a half-changed mix of old and new
// values. GetHSV's hue is scaled by 359.9 to reach the range that SetHue divides by.
void ColorPicker::SetColor(JexColor color) {
    float h = 0, sat = 0, val = 0;
    color.GetHSV(h, sat, val);
    suppressUpdate = true;
    SetHue(h * 359.9f);
    SetSaturation(sat);
    SetBrightness(val);
    suppressUpdate = false;
    // The given components are written directly instead of being recomputed from HSV, so rounding
    // cannot shift them. The swatch also keeps the given alpha, which EnterRGB's reply reads back.
    redValue->SetValue(color.R);
    greenValue->SetValue(color.G);
    blueValue->SetValue(color.B);
    currentColorDisplay->BackgroundColor = color;
}

void ColorPicker::SetHue(float value) {
    const float s = JexUI::DefaultScale();
    hue = value;
    // Hue runs from the bottom up, and 2 * s lifts the marker towards centring on its row. With
    // size 200 and s = 1, hue 179.95 gives 0.5 * 200 - 2 = 98.
    hueCursorWrapper->VerticalPadding = (1 - hue / 359.9f) * static_cast<float>(size) - 2 * s;
    colorRamp->Color = JexColor::FromHSV(hue, 1.0, 1.0);
    UpdateRGB();
    JexGame::RequestLayout();
}

void ColorPicker::SetSaturation(float value) {
    const float s = JexUI::DefaultScale();
    saturation = value;
    // Subtracting half the scaled image height puts the cursor's centre on the value. With s = 1
    // and a 16-pixel image, saturation 1 gives -8, so the centre sits on the top edge.
    svCursorWrapper->VerticalPadding =
        (1 - saturation) * static_cast<float>(size) - s * static_cast<float>(svCursorImage->Height) * 0.5f;
    UpdateRGB();
    JexGame::RequestLayout();
}

void ColorPicker::SetBrightness(float value) {
    const float s = JexUI::DefaultScale();
    brightness = value;
    // Brightness grows to the right, so it is not inverted as saturation is: size 200, brightness
    // 1 and a 16-pixel image give 192.
    svCursorWrapper->HorizontalPadding =
        static_cast<float>(size) * brightness - s * static_cast<float>(svCursorImage->Width) * 0.5f;
    UpdateRGB();
    JexGame::RequestLayout();
}

void ColorPicker::UpdateRGB() {
    // While SetColor is applying its three parts this does nothing; SetColor then writes the
    // editors and the swatch itself.
    if (suppressUpdate) return;
    JexColor color = CurrentColor();
    currentColorDisplay->BackgroundColor = color;
    redValue->SetValue(color.R);
    greenValue->SetValue(color.G);
    blueValue->SetValue(color.B);
}

void ColorPicker::HandleInput(JexInputManager& inputManager) {
    // Closing the popup may drop the last owner of this panel, yet the checks further down still
    // read its members. This reference keeps it alive until the method returns.
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    VerticalStack::HandleInput(inputManager);
    JexGame& game = JexGame::Require("ColorPicker");
    if (inputManager.WasClicked("Continue")) {
        game.PlaySound("MenuSelect");
        if (FinishAction) {
            // The call goes through a copy, so a callback that replaces FinishAction does not
            // destroy the function while it runs. It gets the swatch colour, not one rebuilt from
            // HSV, and runs before the panel closes.
            ColorAction action = FinishAction;
            action(currentColorDisplay->BackgroundColor);
        }
        Close();
    } else if (inputManager.WasClicked("MenuBack")) {
        game.PlaySound("MenuBack");
        Close();
    }
    if (inputManager.WasClicked("EnterRGB")) {
        game.PlaySound("MenuSelect");
        if (JexSaveState::HasKey("DontShowEnterRGBPopupAgain"))
            EnterRGB();
        else
            ShowTextHelp();
    }
    if (redValue->WasChanged() || greenValue->WasChanged() || blueValue->WasChanged()) {
        suppressUpdate = true;
        // Rounds to the nearest whole number, where a bare cast would cut 127.6 down to 127.
        auto byte = [](float v) { return static_cast<int>(std::nearbyint(v)); };
        SetColor(JexColor(byte(redValue->Value()), byte(greenValue->Value()), byte(blueValue->Value())));
        suppressUpdate = false;
    }
}

void ColorPicker::ShowTextHelp() {
    // The popup's callbacks may outlive the panel, so they hold it weakly and do nothing once it
    // is gone. The static cast is sound because the pointer came from this ColorPicker.
    std::weak_ptr<UIElement> weak = weak_from_this();
    auto enter = [weak] {
        if (auto self = std::static_pointer_cast<ColorPicker>(weak.lock())) self->EnterRGB();
    };
    CurrentPopupState().ShowPopup(
        TR::T("RGB values should be entered separated by\n  dashes, like this: RRR-GGG-BBB\n\nYou can also use hex "
              "values\n  like this: RRGGBB"),
        {DialogInput("Continue", TR::T("Continue"), enter),
         DialogInput("DontShowPopupAgain", TR::T("Don't show this again"), [enter] {
             // The choice is saved before the keyboard is requested; from then on HandleInput
             // skips this help and calls EnterRGB directly.
             JexSaveState::SetBool("DontShowEnterRGBPopupAgain", true);
             JexSaveState::Save();
             enter();
         })});
}

void ColorPicker::Close() { CurrentPopupState().ClosePopup(); }

void ColorPicker::EnterRGB() {
    JexColor color = currentColorDisplay->BackgroundColor;
    // The current colour is offered in the form the reply parser accepts, such as 255-128-0, so
    // confirming it unedited gives the same colour.
    std::string defaultText =
        AppStore::StoreType == EAppStore::N3DS
            ? ""
            : std::to_string(color.R) + "-" + std::to_string(color.G) + "-" + std::to_string(color.B);
    std::weak_ptr<UIElement> weak = weak_from_this();
    JexGame::Require("ColorPicker")
        .GetKeyboardInput(TR::T("Enter RGB values separated by dashes"), "", defaultText,
                          [weak](const std::string& text, const std::any& userData) {
                              if (auto self = std::static_pointer_cast<ColorPicker>(weak.lock()))
                                  self->SetColor(text, userData);
                          },
                          {});
}

void ColorPicker::SetColor(const std::string& colorString, const std::any&) {
    // Typed text carries no alpha, so the swatch's current alpha is carried over.
    const std::uint8_t alpha = currentColorDisplay->BackgroundColor.A;
    std::string hex;
    for (char c : colorString)
        if (IsHexDigit(c)) hex += c;
    // Six hex digits and nothing else but an optional "#" read as hex, before any decimal split
    // could cut 1A2B3C apart at its letters.
    std::size_t start = !colorString.empty() && colorString[0] == '#' ? 1 : 0;
    // Without this test 1A2B3C would split into the decimals 1, 2 and 3. An all-digit 123456 also
    // counts as hex and gives 0x12, 0x34 and 0x56.
    bool plainHex = colorString.size() - start == 6 && hex.size() == 6 && colorString.substr(start) == hex;
    if (!plainHex) {
        std::vector<std::string> parts;
        std::string part;
        for (char c : colorString) {
            if (std::isdigit(static_cast<unsigned char>(c))) {
                part += c;
            } else if (!part.empty()) {
                parts.push_back(part);
                part.clear();
            }
        }
        // The loop stores a part only when a separator follows it, so a number that ends the text
        // is added here.
        if (!part.empty()) parts.push_back(part);
        if (parts.size() >= 3) {
            int r = 0, g = 0, b = 0;
            // A part too long for an int changes nothing.
            if (!ParseInt(parts[0], r) || !ParseInt(parts[1], g) || !ParseInt(parts[2], b)) return;
            // Only the low eight bits are kept, so larger numbers wrap instead of clamping: 300
            // becomes 44.
            SetColor(JexColor(static_cast<std::uint8_t>(r & 255), static_cast<std::uint8_t>(g & 255),
                              static_cast<std::uint8_t>(b & 255), alpha));
            return;
        }
    }
    // Text with fewer than three decimal parts still gets a hex reading with its separators
    // dropped: FF-88-00 has only the parts 88 and 00, but its collected digits are FF8800. Empty
    // text ends here unchanged.
    if (hex.size() != 6) return;
    SetColor(JexColor(GetByteFromHex(hex, 0), GetByteFromHex(hex, 2), GetByteFromHex(hex, 4), alpha));
}

std::uint8_t ColorPicker::GetByteFromHex(const std::string& str, std::size_t offset) {
    if (offset + 2 > str.size()) return 0;
    unsigned value = 0;
    auto result = std::from_chars(str.data() + offset, str.data() + offset + 2, value, 16);
    // Both characters must be consumed; otherwise "F-" would pass as 15.
    if (result.ec != std::errc() || result.ptr != str.data() + offset + 2) return 0;
    return static_cast<std::uint8_t>(value);
}

}  // namespace Jexora
