#pragma once
// The interface content drawn by the desktop back end at its art size, for the tests that read the
// screen back. With UI_RENDER_DIR set, every screen is also written there as a PNG for a person to
// look at.
#include "engine/ui/JexUI.h"
#include "tests/engine/host/DesktopRenderFixture.h"
#include "tests/engine/ui/InterfaceContent.h"

namespace JexoraTest {

class InterfaceRenderTest : public DesktopRenderTest {
protected:
    InterfaceRenderTest() : DesktopRenderTest("UI_RENDER_DIR") {}
    void SetUp() override {
        DesktopRenderTest::SetUp();
        if (!game) return;
        LoadInterfaceContent(Game());
        Jexora::JexUI::SetDefaultScale(1);
    }

    static bool White(Pixel p) { return p.R > 240 && p.G > 240 && p.B > 240; }
};

}  // namespace JexoraTest
