/*
 * Gives a text block the arcade font and scale as it is built; without a game instance the font
 * stays as inherited.
 */
#include "adventure/arcade/ArcadeTextBlock.h"

#include "adventure/arcade/ArcadeGameState.h"
#include "engine/core/JexGame.h"

namespace Questrel {

ArcadeTextBlock::ArcadeTextBlock() {
    if (Jexora::JexGame::Instance) SetFont(Jexora::JexGame::Instance->GetFont("Bitfont"));
    SetFontScale(static_cast<float>(ArcadeGameState::ArcadePixelScale));
}

ArcadeTextBlock::ArcadeTextBlock(const std::string& text) : ArcadeTextBlock() { SetText(text); }

}  // namespace Questrel
