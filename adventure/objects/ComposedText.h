#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace Questrel {

/// A text joined from parts and kept. Asked again with the same parts it is compared, not rebuilt,
/// so a prompt asked for every frame allocates nothing once it stands. A view it returned lasts
/// until the next Join with other parts.
class ComposedText {
public:
    std::string_view Join(std::initializer_list<std::string_view> parts) {
        if (!Holds(parts)) {
            text.clear();
            for (std::string_view part : parts) text += part;
        }
        return text;
    }

private:
    bool Holds(std::initializer_list<std::string_view> parts) const {
        std::size_t at = 0;
        for (std::string_view part : parts) {
            // A part that matched ends inside the text, so `at` never passes its end.
            if (text.compare(at, part.size(), part) != 0) return false;
            at += part.size();
        }
        return at == text.size();
    }

    std::string text;
};

}  // namespace Questrel
