#include "engine/ui/PrefabUIElement.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/graphics/SpriteBatchPrefab.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

PrefabUIElement::PrefabUIElement(std::int32_t drawLayer)
    : prefab(std::make_shared<SpriteBatchPrefab>()), drawLayer(drawLayer) {}

void PrefabUIElement::Update(float secondsElapsed) {
    // Registered only while the subtree updates, so only changes made there reach this cache.
    struct Registration {
        std::shared_ptr<UIDrawingCache> previous;
        explicit Registration(std::shared_ptr<UIDrawingCache> self) : previous(JexUI::PrefabUIElement) {
            JexUI::PrefabUIElement = std::move(self);
        }
        ~Registration() { JexUI::PrefabUIElement = std::move(previous); }
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
    } registration(std::dynamic_pointer_cast<PrefabUIElement>(shared_from_this()));
    UIElementWrapper::Update(secondsElapsed);
}

void PrefabUIElement::UpdateContentLayout() {
    UIElementWrapper::UpdateContentLayout();
    NeedPrefab = true;
}

void PrefabUIElement::DrawContents() {
    if (NeedPrefab) {
        JexGame* game = JexGame::Instance;
        if (game == nullptr) throw InvalidOperation("PrefabUIElement::DrawContents needs the running game");
        contextBak = game->UIGraphicsContext();
        // The game gets its context back also when the child's drawing throws.
        struct Restore {
            JexGame& game;
            PrefabUIElement& element;
            bool recording = true;
            ~Restore() {
                if (recording) element.prefab->Abandon();
                game.SetUIGraphicsContext(std::move(element.contextBak));
                element.contextBak.reset();
            }
        } restore{*game, *this};
        prefab->Begin(false, drawLayer, game->ScreenWidth(), game->ScreenHeight());
        game->SetUIGraphicsContext(prefab);
        UIElementWrapper::DrawContents();
        restore.recording = false;
        prefab->End();
        NeedPrefab = false;
    }
    prefab->Draw(static_cast<float>(ID));
}

}  // namespace Jexora
