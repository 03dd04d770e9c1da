#include "adventure/actors/Speaker.h"

#include <algorithm>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/actors/TextBubble.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexText.h"

namespace Questrel {

using Jexora::JexGame;

Speaker::Speaker() : TextBubble(std::make_shared<Questrel::TextBubble>()) {}

Speaker::Speaker(const std::string& imageName)
    : InteractableEntity(imageName), TextBubble(std::make_shared<Questrel::TextBubble>()) {}

float Speaker::DefaultSeconds(std::string_view text) {
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    std::size_t characters = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++characters;
    return std::max(3.0f, static_cast<float>(characters) / 12.0f);
}

void Speaker::SayText(std::string_view text) { SayText(text, DefaultSeconds(text), false, nullptr); }

void Speaker::SayText(std::string_view text, float seconds) { SayText(text, seconds, false, nullptr); }

void Speaker::SayText(std::string_view text, float seconds, std::function<void()> action) {
    SayText(text, seconds, false, std::move(action));
}

void Speaker::SayText(std::string_view text, float seconds, bool freezeSpeaker, std::function<void()> action) {
    // The line shown now ends here, and lets go of what it held.
    ReleaseLine();
    endAction = std::move(action);
    TextBubble->SetText(text);
    // A freeze still in force passes to the new line, so that the speaker thaws when it ends.
    const bool stillFrozen = Speaking && frozeSpeaker;
    frozeSpeaker = freezeSpeaker || stillFrozen;
    if (freezeSpeaker) Freeze();
    textSeconds = seconds;
    Speaking = true;
    textSecondsSoFar = 0;
}

void Speaker::SayTextHolding(std::string_view text, float seconds, std::function<void()> release,
                             std::function<void()> action) {
    SayText(text, seconds, false, std::move(action));
    lineRelease = std::move(release);
}

void Speaker::ReleaseLine() {
    // Taken out first: the release may say a new line, which must not release it again.
    std::function<void()> release = std::move(lineRelease);
    lineRelease = nullptr;
    if (release) release();
}

void Speaker::ClearText() {
    const bool thaw = Speaking && frozeSpeaker;
    Speaking = false;
    frozeSpeaker = false;
    if (thaw) Unfreeze();
    ReleaseLine();
}

const std::string& Speaker::Text() const { return TextBubble->Text->Text(); }

bool Speaker::CanSpeak() {
    if (!JexGame::Instance) return false;
    auto* state = dynamic_cast<AdventureGameState*>(JexGame::Instance->CurrentGameState().get());
    if (!state) return false;
    if (dynamic_cast<AdventurePlayer*>(this)) return true;
    Questrel::Room* current = state->CurrentRoom();
    Questrel::Room* own = Room();
    if (!current || !own || own->Zone != current->Zone) return false;
    if (!state->Scene) return false;
    return state->Scene->CameraRectangle().Intersects(BoundingBox());
}

void Speaker::Update(float secondsElapsed) {
    RoomObject::Update(secondsElapsed);
    if (!Speaking) return;
    if (Questrel::Room* own = Room()) own->SecondsSinceLastSpeech = 0;
    textSecondsSoFar += secondsElapsed;
    if (textSecondsSoFar > textSeconds) {
        Speaking = false;
        if (frozeSpeaker) {
            frozeSpeaker = false;
            Unfreeze();
        }
        // Taken before the release, which may say a new line and so replace the stored action; the
        // action may say one too.
        std::function<void()> action = endAction;
        ReleaseLine();
        if (action) action();
        if (!Speaking && AdventureGameState::Instance) AdventureGameState::Instance->TextWasSaid(*this, Text());
    }
}

void Speaker::Draw() {
    DrawObject(*this, IsLit);
    if (Speaking && CanSpeak()) {
        TextBubble->XCenter = MidX();
        TextBubble->YBottom = Y - static_cast<float>(JexGame::PixelScale);
        TextBubble->Draw();
    }
}

void Speaker::AddedToGame() {
    InteractableEntity::AddedToGame();
    TextBubble->SetScene(Scene());
}

void Speaker::RemovedFromGame() {
    InteractableEntity::RemovedFromGame();
    // Out of the game the line would never run out: it ends now, and lets go of what it held.
    if (Speaking) ClearText();
}

}  // namespace Questrel
