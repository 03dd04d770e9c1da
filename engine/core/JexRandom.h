#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Jexora {

/// The engine's random numbers: a multiplicative congruential generator over one unsigned 32-bit
/// word. A state of 0 stays 0. Next() can return exactly 1, so it must never be used as an index.
class JexRandom {
public:
    /// Seeded from the wall clock.
    JexRandom();
    explicit JexRandom(std::uint32_t seed) : seed(seed) {}

    /// Ticks of 100 ns since the first day of year 1, local time, modulo 2^32 - 1.
    void RandomizeSeed();
    void SetSeed(std::uint32_t newSeed) { seed = newSeed; }
    std::uint32_t GetSeed() const { return seed; }

    /// 0 to 1, both included.
    float Next();
    /// 0 up to, not including, 1.
    double NextDouble();
    /// 0 to maxValue - 1 (maxValue + 1 to 0 for a negative maxValue, 0 for 0).
    int Next(int maxValue);

    float RandomBracket(float midPoint, float delta);
    float RandomBracket(float midPoint, float minDelta, float maxDelta);
    float Gaussian(float mean, float stdDev);
    JexMath::Vector2 RandomVector(float minLength, float maxLength);
    /// The direction comes from the game-wide generator, the length from this one.
    JexMath::Vector3 RandomVector3(float minLength, float maxLength);

    /// T's default value for a missing or empty list.
    template <typename T>
    T GetRandomElement(const std::vector<T>* list) {
        if (list == nullptr || list->empty()) return T{};
        return list->at(static_cast<std::size_t>(Next(CountOf(*list))));
    }
    template <typename T>
    T GetRandomElement(const std::vector<T>& list) {
        return GetRandomElement(&list);
    }

    /// Picks among the elements that pass the filter, drawing from the game-wide generator; draws
    /// nothing when none passes.
    template <typename Sequence, typename Filter>
    static auto GetRandomElement(const Sequence& sequence, Filter filter) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        int count = 0;
        for (const auto& element : sequence) {
            if (filter(element)) ++count;
        }
        if (count == 0) return T{};
        int n = Shared().Next(count);
        for (const auto& element : sequence) {
            if (filter(element) && n-- == 0) return T(element);
        }
        return T{};
    }

    template <typename T>
    void RandomizeList(std::vector<T>& list) {
        int i = CountOf(list);
        while (i > 1) {
            auto j = static_cast<std::size_t>(Next(i));
            // T, not auto: a std::vector<bool> element is a proxy that would change under us.
            T remembered = list[j];
            --i;
            list[j] = list[static_cast<std::size_t>(i)];
            list[static_cast<std::size_t>(i)] = remembered;
        }
    }
    template <typename T>
    void RandomizeList(std::vector<T>* list) {
        if (list == nullptr) throw ArgumentError("JexRandom::RandomizeList: no list");
        RandomizeList(*list);
    }

private:
    void Step() { seed = (seed * 16807u) % 4294967295u; }

    template <typename T>
    static int CountOf(const std::vector<T>& list) {
        if (list.size() > static_cast<std::size_t>(INT32_MAX)) throw ArgumentError("JexRandom: list too long");
        return static_cast<int>(list.size());
    }

    /// JexGame::Random; throws InvalidOperation before the application object exists.
    static JexRandom& Shared();

    std::uint32_t seed = 0;
};

}  // namespace Jexora
