#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/JexRandom.h"

namespace Jexora {

/// A shuffle bag: entries, each held as often as its weight, are drawn without replacement; the
/// draw after the bag ran empty puts every drawn entry back first.
template <typename T>
class RandomBucket {
public:
    /// Draws from a generator of its own, seeded from the clock.
    RandomBucket() : random(std::make_shared<JexRandom>()) {}
    /// Draws from the given generator, shared with its other users.
    explicit RandomBucket(std::shared_ptr<JexRandom> random) : random(std::move(random)) {
        if (this->random == nullptr) throw ArgumentError("RandomBucket: no generator");
    }
    virtual ~RandomBucket() = default;

    /// Reseeds the generator, for all its users when it is shared.
    void SetSeed(std::uint32_t seed) { random->SetSeed(seed); }

    RandomBucket& Add(const T& value) { return Add(value, 1); }
    RandomBucket& Add(const std::vector<T>& values) {
        for (const T& value : values) Add(value, 1);
        return *this;
    }
    RandomBucket& Add(const T& value, int number) {
        for (int i = 0; i < number; ++i) chooseList.push_back(value);
        return *this;
    }

    /// Throws InvalidOperation when the bucket holds no entries at all.
    T Choose() {
        if (chooseList.empty()) std::swap(chooseList, discardList);
        if (chooseList.empty()) throw InvalidOperation("RandomBucket::Choose on an empty bucket");
        auto index = static_cast<std::size_t>(random->Next(static_cast<int>(chooseList.size())));
        // T, not auto: a std::vector<bool> element is a proxy into the list.
        T value = chooseList.at(index);
        chooseList.erase(chooseList.begin() + static_cast<std::ptrdiff_t>(index));
        discardList.push_back(value);
        return value;
    }

    /// Puts every drawn entry back, in drawing order, after the ones still to draw.
    void Reset() {
        chooseList.insert(chooseList.end(), discardList.begin(), discardList.end());
        discardList.clear();
    }

    void Clear() {
        chooseList.clear();
        discardList.clear();
    }

    int ChooseCount() const { return static_cast<int>(chooseList.size()); }
    int TotalCount() const { return static_cast<int>(chooseList.size() + discardList.size()); }

    /// Every entry still to draw, in list order, then every drawn one; read lazily, as the bucket
    /// holds them at each step.
    class ItemSequence {
    public:
        class iterator {
        public:
            using value_type = T;
            using difference_type = std::ptrdiff_t;

            iterator() = default;
            iterator(const RandomBucket* bucket, std::size_t index) : bucket(bucket), index(index) {}
            T operator*() const {
                std::size_t choose = bucket->chooseList.size();
                return index < choose ? T(bucket->chooseList.at(index)) : T(bucket->discardList.at(index - choose));
            }
            iterator& operator++() {
                ++index;
                return *this;
            }
            void operator++(int) { ++index; }
            bool operator==(const iterator& other) const { return Done() == other.Done(); }

        private:
            bool Done() const {
                return bucket == nullptr || index >= bucket->chooseList.size() + bucket->discardList.size();
            }
            const RandomBucket* bucket = nullptr;
            std::size_t index = 0;
        };

        explicit ItemSequence(const RandomBucket* bucket) : bucket(bucket) {}
        iterator begin() const { return iterator(bucket, 0); }
        iterator end() const { return iterator(); }

    private:
        const RandomBucket* bucket;
    };

    ItemSequence AllItems() const { return ItemSequence(this); }

private:
    std::vector<T> chooseList;
    std::vector<T> discardList;
    std::shared_ptr<JexRandom> random;
};

}  // namespace Jexora
