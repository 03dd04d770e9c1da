#pragma once
#include <memory>
#include <string>

#include "adventure/rooms/Window.h"
#include "engine/graphics/JexColor.h"

namespace Jexora {
class JexDrawable;
}

namespace Brollo {

/// Draws, just behind a window, the cell of a background sheet that matches the window's frame.
class WindowBackground {
public:
    explicit WindowBackground(const std::string& sheetName);
    void Draw(Questrel::Window& window, Jexora::JexColor color);

private:
    std::shared_ptr<Jexora::JexDrawable> drawable;
};

}  // namespace Brollo
