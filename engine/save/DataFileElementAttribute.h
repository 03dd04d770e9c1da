#pragma once

namespace Jexora {

/// What a record type declares about one of its properties: where it lies in a fixed-layout data
/// record and, for a text, how many characters it takes.
struct DataFileElementAttribute {
    /// Fields are laid out by ascending order.
    int Order = 0;
    /// For a text field, its length in characters.
    int FieldLength = 0;
};

}  // namespace Jexora
