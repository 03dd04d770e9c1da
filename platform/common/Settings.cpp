/*
 * Keeps typed key-value settings in memory and stores them as text in a file under the user data
 * folder. The constructor of FileSettings loads the file, the setters and deletes change only the
 * entries in memory, and Save writes the whole list back. Settings hands out one shared store and
 * swaps it when the platform's folder changes.
 */
#include "platform/Settings.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <variant>
#include <vector>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace Platform {
namespace {

// Stored as pairs of lines: a kind letter and the key, then the value. Keys and texts are
// escaped so that line breaks survive.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The backslash is doubled so that a text holding a real backslash and an n stays distinct
        // from an escaped line break.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] == '\\' && i + 1 < text.size()) {
            char next = text[++i];
            // Characters other than n and r stand for themselves, which is how a doubled backslash
            // becomes one again.
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Entries stay in the order in which their keys were first set, and Set keeps keys unique. Lookups
// walk the list from the front.
class FileSettings : public ISettings {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    // Read runs in the body, when both the path and the empty list it fills exist.
    explicit FileSettings(std::filesystem::path file) : file(std::move(file)) { Read(); }

    void SetInt(const std::string& key, std::int32_t value) override { Set(key, value); }
    std::int32_t GetInt(const std::string& key) const override { return Get<std::int32_t>(key); }
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    float GetFloat(const std::string& key) const override { return Get<float>(key); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    std::string GetString(const std::string& key) const override { return Get<std::string>(key); }
    bool HasKey(const std::string& key) const override { return Find(key) != entries.end(); }
    void DeleteKey(const std::string& key) override {
        auto found = Find(key);
        if (found != entries.end()) entries.erase(found);
    }
    void DeleteAll() override { entries.clear(); }

    bool Save() override {
        std::string text;
        for (const auto& [key, value] : entries) {
            char kind = std::holds_alternative<std::int32_t>(value) ? 'I'
                        : std::holds_alternative<float>(value)      ? 'F'
                                                                    : 'S';
            text += kind + Escape(key) + '\n';
            if (const auto* i = std::get_if<std::int32_t>(&value)) {
                text += std::to_string(*i);
            } else if (const auto* f = std::get_if<float>(&value)) {
                char buffer[32];
                // to_chars gives the shortest text that reads back as the same float, whatever the
                // locale, so 0.1f is stored as 0.1; 32 characters are enough for that.
                text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, *f).ptr);
            } else {
                text += Escape(std::get<std::string>(value));
            }
            text += '\n';
        }
        return WriteFileAtomically(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

    const std::filesystem::path& File() const { return file; }

private:
    using Entries = std::vector<std::pair<std::string, Value>>;

    Entries::const_iterator Find(const std::string& key) const {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->first == key) return it;
        }
        return entries.end();
    }

    // Overwrites in place, and the new value may have another type: SetString on a key that held
    // an integer turns it into a text.
    void Set(const std::string& key, Value value) {
        for (auto& entry : entries) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        entries.emplace_back(key, std::move(value));
    }

    // A missing key and a value of another type both give T's zero value, so GetFloat on a key set
    // with SetInt returns 0 without converting. HasKey tells a missing key from a stored zero.
    template <typename T>
    T Get(const std::string& key) const {
        auto found = Find(key);
        if (found == entries.end()) return T{};
        const T* value = std::get_if<T>(&found->second);
        return value != nullptr ? *value : T{};
    }

    // A damaged line pair is skipped; the store is only a convenience.
    void Read() {
        // Binary mode keeps line ends exactly as Save wrote them.
        std::ifstream in(file, std::ios::binary);
        std::string tag, value;
        // Two lines are consumed per round, so a bad pair does not shift the ones after it, and a
        // last tag without a value line is dropped. An empty text still has its own empty line.
        while (std::getline(in, tag) && std::getline(in, value)) {
            if (tag.empty()) continue;
            std::string key = Unescape(tag.substr(1));
            if (tag[0] == 'I') {
                std::int32_t number = 0;
                // A value that does not start with a number, or is out of range, is not set. Going
                // through Set means the last of several pairs with one key wins.
                if (std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc())
                    Set(key, number);
            } else if (tag[0] == 'F') {
                float number = 0;
                if (std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc())
                    Set(key, number);
            } else if (tag[0] == 'S') {
                Set(key, Unescape(value));
            }
        }
    }

    std::filesystem::path file;
    Entries entries;
};

}  // namespace

// The returned reference holds only while the user data folder stays the same: a later call under
// another folder destroys the old store, along with changes that were not saved.
ISettings& Settings() {
    static std::unique_ptr<FileSettings> settings;
    std::filesystem::path file = Current().Files().UserDataFolder() / "Settings";
    // A new platform (in tests) brings its own folder and so its own store.
    if (settings == nullptr || settings->File() != file) settings = std::make_unique<FileSettings>(file);
    return *settings;
}

}  // namespace Platform
