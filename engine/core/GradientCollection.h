#pragma once
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/ILerpable.h"

namespace Jexora {

/// Values at float keys, blended between neighbours. Keys are expected in ascending order; the
/// collection never sorts them.
template <ILerpable T>
class GradientCollection : public std::vector<std::pair<float, T>> {
public:
    /// The first value before the first key, the last at or past the last key, else the blend of
    /// the two keys around the position. Throws InvalidOperation when empty.
    T GetGradientValue(float gradient) const {
        if (this->empty()) throw InvalidOperation("GradientCollection::GetGradientValue on an empty collection");
        std::size_t i = 0;
        while (i < this->size() && !((*this)[i].first > gradient)) ++i;
        if (i == 0) return (*this)[0].second;
        if (i == this->size()) return this->back().second;
        const auto& [ka, a] = (*this)[i - 1];
        const auto& [kb, b] = (*this)[i];
        return a.LerpTo(b, (gradient - ka) / (kb - ka));
    }
};

}  // namespace Jexora
