#pragma once
#include <cstdint>
#include <memory>

#include "engine/ui/UIDrawingCache.h"
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

class Jex2DGraphicsContext;
class SpriteBatchPrefab;

/// A wrapper that records the drawing of its child into a prebaked batch and replays that one
/// mesh every frame, recording again only after its own layout pass, a change a descendant reports
/// during its update, or a flag from the UI root.
class PrefabUIElement : public UIElementWrapper, public UIDrawingCache {
public:
    /// drawLayer is the render layer the recording is made for.
    explicit PrefabUIElement(std::int32_t drawLayer);

    /// Record again at the next draw.
    bool NeedPrefab = true;
    void SetNeedPrefab(bool value) override { NeedPrefab = value; }
    SpriteBatchPrefab& Prefab() const { return *prefab; }

    void Update(float secondsElapsed) override;
    void UpdateContentLayout() override;
    void DrawContents() override;

private:
    std::shared_ptr<SpriteBatchPrefab> prefab;
    std::int32_t drawLayer;
    std::shared_ptr<Jex2DGraphicsContext> contextBak;
};

}  // namespace Jexora
