#pragma once
#include <cstddef>
#include <iterator>

#include "engine/core/Truncate.h"
#include "engine/math/Point.h"
#include "engine/math/Vector2.h"

namespace Jexora {

/// The integer points of a line from begin to end, produced one at a time as the line is sampled
/// every tenth of a pixel, each sample truncated toward zero. The point of begin itself is not
/// produced; a line whose begin equals its end produces nothing.
class JexLinePoints {
public:
    JexLinePoints(JexMath::Vector2 begin, JexMath::Vector2 end) : from(begin), to(end) {}

    class Iterator {
    public:
        using value_type = JexMath::Point;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const JexLinePoints& line) : from(line.from), active(true) {
            last = Truncate(from);
            sample = from;
            delta = JexMath::Vector2::Normalize(line.to - from) * 0.1f;
            length = JexMath::Vector2::Distance(line.to, from);
            if (from == line.to) {
                active = false;
            } else {
                Advance();
            }
        }

        const JexMath::Point& operator*() const { return current; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        friend bool operator==(const Iterator& a, std::default_sentinel_t) { return !a.active; }

    private:
        static JexMath::Point Truncate(JexMath::Vector2 v) { return {TruncateToInt(v.X), TruncateToInt(v.Y)}; }

        void Advance() {
            if (finished) active = false;
            while (active && JexMath::Vector2::Distance(sample, from) <= length) {
                JexMath::Point p = Truncate(sample);
                JexMath::Vector2 next = sample + delta;
                // Far from the origin a tenth of a pixel can vanish in rounding; the walk must still end.
                finished = next == sample;
                sample = next;
                if (p != last) {
                    last = p;
                    current = p;
                    return;
                }
                if (finished) break;
            }
            active = false;
        }

        JexMath::Vector2 from;
        bool active = false;
        JexMath::Point last, current;
        JexMath::Vector2 sample, delta;
        float length = 0;
        bool finished = false;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    JexMath::Vector2 from;
    JexMath::Vector2 to;
};

}  // namespace Jexora
