#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/tiles/TileContext.h"
#include "engine/tiles/TileLayer.h"

namespace Jexora {

/// A named stack of tile layers, back to front, over one shared context. A plain record: its
/// stored form is one XML record (below); the layers' grids are rebuilt by their Initialize.
class TileLevel {
public:
    std::string Name;
    std::shared_ptr<Jexora::TileContext> TileContext;
    JexColor BackgroundColor;
    /// A layer's place here is its layer number in the editor's undo records.
    std::vector<std::shared_ptr<TileLayer>> TileLayers;
};

/// Reads a stored level. The context's sizes and each layer's TileData (Base64, long enough for
/// the level) are checked while reading, so damaged or hostile input throws FormatError naming the
/// source before any grid is allocated. The layers still need their Initialize.
void ReadXmlRecord(std::span<const std::uint8_t> xml, std::string_view source, TileLevel& level);
/// The stored form as a UTF-8 document. Run every layer's PreSave first.
std::string WriteXmlRecord(const TileLevel& level);

}  // namespace Jexora
