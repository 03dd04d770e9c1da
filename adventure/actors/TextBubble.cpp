#include "adventure/actors/TextBubble.h"

#include <algorithm>

#include "adventure/hud/ActionContextDisplay.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "engine/graphics/JexText.h"

namespace Questrel {

using Jexora::JexGame;

TextBubble::TextBubble() : Text(std::make_shared<Jexora::JexText>()) {
    Text->Depth = 0.05f;
    Text->Color = Jexora::JexColor::White;
}

void TextBubble::SetText(std::string_view text) {
    Text->Clear();
    Text->Append(text);
}

void TextBubble::SetScene(const std::shared_ptr<Jexora::JexScene>& scene) { Text->SetScene(scene); }

void TextBubble::Draw() {
    auto scene = Text->Scene();
    if (!scene || !JexGame::Instance) return;
    JexGame& game = *JexGame::Instance;
    const float cameraX = scene->CameraX();
    const float cameraY = scene->CameraY();
    const float screenWidth = static_cast<float>(game.ScreenWidth());
    const float margin = std::max(static_cast<float>(game.TitleSafeArea().X), 2.0f * JexGame::PixelScale);

    Text->X = XCenter - Text->Width / 2;
    if (Text->X < cameraX + margin) Text->X = cameraX + margin;
    if (Text->X + Text->Width > cameraX + screenWidth - margin) Text->X = cameraX + screenWidth - margin - Text->Width;
    Text->Y = YBottom - Text->Height;

    // Above the strip along the bottom of the screen (the touch buttons' bar while it is shown, else
    // a letterbox), which would hide the line of a speaker low on the screen. On a screen too short
    // for both limits the top one wins.
    AdventureGameState* state = AdventureGameState::Instance;
    const float bottom = cameraY + static_cast<float>(game.ScreenHeight()) - (state ? state->BottomLetterbox : 0);
    if (Text->Y + Text->Height > bottom) Text->Y = bottom - Text->Height;
    float top = cameraY;
    if (!game.SecondaryUI && AvoidActionContext && state && state->ActionContextDisplay &&
        state->ActionContextDisplay->Visible())
        top += state->ActionContextDisplay->ContentLayout().Bottom();
    if (Text->Y < top) Text->Y = top;
    Text->Draw();
}

}  // namespace Questrel
