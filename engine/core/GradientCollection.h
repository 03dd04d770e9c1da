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
    /// The values of the keys around a position and how far the position is from the first to the
    /// second; Second is none before the first key and at or past the last, where First stands alone.
    struct Around {
        const T* First;
        const T* Second;
        float Amount;
    };

    /// Throws InvalidOperation when empty.
    Around Find(float gradient) const {
        if (this->empty()) throw InvalidOperation("GradientCollection::GetGradientValue on an empty collection");
        std::size_t i = 0;
        while (i < this->size() && !((*this)[i].first > gradient)) ++i;
        if (i == 0) return {&(*this)[0].second, nullptr, 0};
        if (i == this->size()) return {&this->back().second, nullptr, 0};
        const auto& [ka, a] = (*this)[i - 1];
        const auto& [kb, b] = (*this)[i];
        return {&a, &b, (gradient - ka) / (kb - ka)};
    }

    /// The first value before the first key, the last at or past the last key, else the blend of
    /// the two keys around the position. Throws InvalidOperation when empty.
    T GetGradientValue(float gradient) const {
        const Around around = Find(gradient);
        return around.Second ? around.First->LerpTo(*around.Second, around.Amount) : *around.First;
    }
};

}  // namespace Jexora
