/*
 * Runs the player's dragon frame by frame: it scores coins, detects death, takes the flap button
 * and then moves the camera. Coins and columns are found through the scene by their collision
 * groups, while score, camera and the end of the game belong to DragonGame. Once dead, the dragon
 * is still updated by the base class but no longer collects or flaps.
 */
#include "game/arcade/Dragon.h"

#include <cmath>
#include <memory>

#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/input/JexInputManager.h"
#include "game/arcade/ArcadePixels.h"
#include "game/arcade/DragonCoin.h"
#include "game/arcade/DragonGame.h"

namespace Brollo {

using namespace Jexora;

Dragon::Dragon(DragonGame& game) : game(&game) {
    SetAnimation(std::make_shared<JexAnimation>("Dragon"));
    GenerateCollisionMaskFromAnimation();
    SetCollisionEnabled(true);
    Gravity = Ap(289);
}

void Dragon::AddedToGame() {
    JexEntity::AddedToGame();
    dead = false;
    Animation()->PlaySequence("Hover");
    GetSrcRectangleFromAnimation();
    SetDepth(0.6f);
    DX = Ap(50);
    UpdateCamera();
}

// With a width of 400 and X 500 the camera is at 400; its height is left alone.
void Dragon::UpdateCamera() { game->CameraX = X - 0.25f * static_cast<float>(game->ArcadeScreenRectangle.Width); }

void Dragon::Update(float secondsElapsed) {
    JexEntity::Update(secondsElapsed);
    if (!dead) {
        std::shared_ptr<JexScene2D> scene = Scene();
        if (scene) {
            auto coin = std::dynamic_pointer_cast<DragonCoin>(scene->CheckCollision(*this, "Coin"));
            if (coin) {
                game->SetScore(game->Score() + 100);
                JexGame::Instance->PlaySound("DragonCoin");
                coin->WinkOut();
            }
        }
        const bool fellOut = Y > static_cast<float>(game->ArcadeScreenRectangle.Bottom());
        // The dead flag lets this run once; a second ResetGame would start the countdown over.
        if (fellOut || (scene && scene->CheckCollision(*this, "Column"))) {
            dead = true;
            Animation()->PlaySequence("Dead");
            JexGame::Instance->PlaySound("DragonDie");
            game->ResetGame();
        }
        const std::shared_ptr<JexAnimationSequence>& sequence = Animation()->CurrentSequence();
        JexInputManager* input = JexGame::InputManager.get();
        // A flap is taken only from Hover, so a press while another sequence plays does nothing.
        if (input && input->WasPressed("ArcadeButton1") && sequence && sequence->Name == "Hover") {
            Animation()->PlaySequence("Flap", 0, true);
            DY = Ap(-100);
            JexGame::Instance->PlaySound("DragonFlap");
        }
        // Caps both directions: 130 arcade pixels falling becomes 100, and -130 rising becomes
        // -100.
        if (std::fabs(DY) > Ap(100)) DY = std::copysign(Ap(100), DY);
    }
    UpdateCamera();
}

}  // namespace Brollo
