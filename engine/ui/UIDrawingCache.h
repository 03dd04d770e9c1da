#pragma once

namespace Jexora {

/// A recorded drawing of part of the UI that must be recorded again when the UI changes. The UI
/// root flags the one registered in JexUI::PrefabUIElement.
class UIDrawingCache {
public:
    virtual ~UIDrawingCache() = default;
    virtual void SetNeedPrefab(bool value) = 0;
};

}  // namespace Jexora
