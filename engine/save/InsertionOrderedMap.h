#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace Jexora {

/// A dictionary that enumerates in insertion order (a removed key that returns goes last), for
/// stored files whose line order should not wander between runs.
template <typename Key, typename Value>
class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool Contains(const Key& key) const { return index.contains(key); }

    /// The value, or none.
    const Value* Find(const Key& key) const {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }

    /// Throws LookupError for an absent key.
    const Value& At(const Key& key, const char* owner) const {
        const Value* value = Find(key);
        if (value == nullptr) throw LookupError(std::string(owner) + ": key not found: " + KeyText(key));
        return *value;
    }

    void Set(const Key& key, Value value) {
        auto found = index.find(key);
        if (found != index.end()) {
            entries[found->second].second = std::move(value);
            return;
        }
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
    }

    /// Removes the key if present.
    bool Remove(const Key& key) {
        auto found = index.find(key);
        if (found == index.end()) return false;
        std::size_t position = found->second;
        index.erase(found);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [k, i] : index) {
            if (i > position) --i;
        }
        return true;
    }

    void Clear() {
        entries.clear();
        index.clear();
    }

private:
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_convertible_v<Key, std::string>) {
            return key;
        } else {
            return std::to_string(key);
        }
    }

    std::vector<Entry> entries;
    std::unordered_map<Key, std::size_t> index;
};

}  // namespace Jexora
