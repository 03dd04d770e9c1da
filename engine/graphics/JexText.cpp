/*
 * Keeps a UTF-8 string together with its measured size and draws it through the 2D scene. Each
 * change to the text, font or scale ends in Measure, so Width and Height follow without the caller
 * asking.
 */
#include "engine/graphics/JexText.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "engine/core/JexUtil.h"
#include "engine/core/Truncate.h"
#include "engine/core/Utf16.h"
#include "engine/graphics/JexFont.h"

namespace Jexora {

JexText::JexText() {
    if (JexGame::Instance) font = JexGame::Instance->DefaultFont;
}

// Delegating first sets the font, which Append needs for measuring.
JexText::JexText(std::string_view text) : JexText() { Append(text); }

void JexText::SetText(std::string_view value) {
    Clear();
    Append(value);
}

std::size_t JexText::Length() const { return Utf16Length(text); }

void JexText::Clear() {
    text.clear();
    Width = 0;
    Height = 0;
}

void JexText::Append(std::string_view value) {
    text += value;
    Measure();
}

void JexText::Append(char character) {
    text += character;
    Measure();
}

void JexText::Append(char32_t c) {
    // Surrogates and values above 0x10FFFF have no valid UTF-8 form, so they are stored as the
    // replacement character U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // The lead byte takes the top four bits and each following byte six more: 0x20AC becomes
        // E2 82 AC.
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    Measure();
}

void JexText::Append(int number) {
    JexUtil::AppendNumber(text, number);
    Measure();
}

void JexText::Append(int number, int minDigits) {
    JexUtil::AppendNumber(text, number, minDigits);
    Measure();
}

void JexText::Append(float number, int digitCount) {
    double whole = std::floor(static_cast<double>(number));
    JexUtil::AppendNumber(text, TruncateToInt(whole));
    text += '.';
    double fraction = static_cast<double>(number) - whole;
    // Each pass moves one digit in front of the point and removes it: 2.75 with digitCount 1 gives
    // "2.7", with 3 "2.750". For infinity or NaN the fraction is NaN, so no digits follow the
    // point.
    for (int i = 0; i < digitCount && std::isfinite(fraction); ++i) {
        fraction *= 10;
        double digit = std::floor(fraction);
        text += static_cast<char>('0' + TruncateToInt(digit) % 10);
        fraction -= digit;
    }
    Measure();
}

void JexText::SetFont(std::shared_ptr<JexFont> value) {
    font = std::move(value);
    Measure();
}

void JexText::SetScale(float value) {
    scale = value;
    Measure();
}

void JexText::Measure() {
    if (font == nullptr) return;
    font->MeasureString(text, scale, Width, Height);
}

void JexText::Draw() {
    if (!Visible || font == nullptr) return;
    std::shared_ptr<JexScene2D> scene = Scene();
    if (scene == nullptr) throw InvalidOperation("JexText: drawn without a 2D scene");
    // Local integers take the camera shift, leaving X and Y unchanged for the next frame.
    int x = TruncateToInt(X), y = TruncateToInt(Y);
    if (DrawAbsolute) scene->ScreenToWorld(x, y);
    scene->DrawText(text, *font, static_cast<float>(x), static_cast<float>(y), Depth, Color, scale);
}

}  // namespace Jexora
