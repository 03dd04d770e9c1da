#pragma once
// What the interface tests draw with: the default input, the packaged pictures, the menu sounds and
// the packaged font, which is already drawn three times its art size.
#include "engine/core/JexGame.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/input/JexInputManager.h"

namespace JexoraTest {

inline void LoadInterfaceContent(Jexora::JexGame& game) {
    Jexora::JexGame::InputManager->AddDefaultMappings();
    game.LoadImageManifest(game.DeserializeXml<Jexora::ImageManifest>("Textures/ImageManifest.xml"));
    for (const char* name : {"MenuMove", "MenuSelect", "MenuBack", "Static", "GlassBreak"}) game.AddSound(name);
    game.DefaultFont = game.GetFont("04b25-3");
}

}  // namespace JexoraTest
