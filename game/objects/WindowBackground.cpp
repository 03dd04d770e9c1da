/*
 * Takes the cell the window shows now, cuts the same cell from a second sheet and draws it at the
 * window's position. Both sheets must therefore order their cells alike.
 */
#include "game/objects/WindowBackground.h"

#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexDrawable.h"
#include "engine/graphics/JexImage.h"
#include "game/objects/ShownCell.h"

namespace Brollo {

WindowBackground::WindowBackground(const std::string& sheetName)
    : drawable(std::make_shared<Jexora::JexDrawable>(sheetName)) {}

void WindowBackground::Draw(Questrel::Window& window, Jexora::JexColor color) {
    auto image = drawable->Image();
    auto animation = window.Animation();
    if (!image || !animation) return;
    int cell = ShownCell(*animation);
    if (cell < 0) return;
    // A sheet without a sprite size counts as one cell as large as the image.
    int width = image->SpriteWidth > 0 ? image->SpriteWidth : image->Width;
    int height = image->SpriteHeight > 0 ? image->SpriteHeight : image->Height;
    drawable->SetSrcRectangle(Jexora::JexAnimation::GetFrameRectangle(*image, width, height, cell));
    drawable->X = window.X;
    drawable->Y = window.Y;
    // The slightly larger depth puts it behind the window.
    drawable->SetDepth(window.Depth() + 0.001f);
    drawable->Color = color;
    window.DrawObject(*drawable, false);
}

}  // namespace Brollo
