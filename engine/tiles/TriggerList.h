#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/tiles/TriggerType.h"

namespace Jexora {

/// The trigger types of a level, found by text and by tile number; both are unique. Entries keep
/// the order they were added in.
template <typename T>
class TriggerList {
    static_assert(std::is_base_of_v<TriggerType, T>, "a trigger list holds trigger types");

public:
    /// Sets the entry's text and tile and adds it; a text or tile already present throws
    /// InvalidOperation (the text is tested first) and changes nothing.
    void AddEntry(const std::string& s, int tile, std::shared_ptr<T> entry) {
        if (!entry) throw ArgumentError("TriggerList::AddEntry: no entry for [" + s + "]");
        if (Find(s)) throw InvalidOperation("The trigger list already contains [" + s + "]");
        if (Find(tile)) throw InvalidOperation("The trigger list already contains tile [" + std::to_string(tile) + "]");
        entry->TriggerString = s;
        entry->TriggerTile = tile;
        entries.push_back({s, tile, std::move(entry)});
    }

    /// Throws LookupError for a text not present.
    const std::shared_ptr<T>& operator[](const std::string& s) const {
        if (const std::shared_ptr<T>* entry = Find(s)) return *entry;
        throw LookupError("The trigger list has no entry [" + s + "]");
    }
    /// Throws LookupError for a tile number not present.
    const std::shared_ptr<T>& operator[](int tile) const {
        if (const std::shared_ptr<T>* entry = Find(tile)) return *entry;
        throw LookupError("The trigger list has no tile [" + std::to_string(tile) + "]");
    }

    std::vector<std::shared_ptr<T>> Values() const {
        std::vector<std::shared_ptr<T>> values;
        for (const Entry& entry : entries) values.push_back(entry.Value);
        return values;
    }
    std::size_t Count() const { return entries.size(); }
    void Clear() { entries.clear(); }

    void Update(float secondsElapsed) {
        // A copy: an action may clear the list.
        for (const std::shared_ptr<T>& entry : Values()) entry->Update(secondsElapsed);
    }

private:
    // The keys are kept as they were added, so later changes to an entry's fields do not move it.
    struct Entry {
        std::string Text;
        int Tile = 0;
        std::shared_ptr<T> Value;
    };

    const std::shared_ptr<T>* Find(const std::string& s) const {
        for (const Entry& entry : entries)
            if (entry.Text == s) return &entry.Value;
        return nullptr;
    }
    const std::shared_ptr<T>* Find(int tile) const {
        for (const Entry& entry : entries)
            if (entry.Tile == tile) return &entry.Value;
        return nullptr;
    }

    std::vector<Entry> entries;
};

}  // namespace Jexora
