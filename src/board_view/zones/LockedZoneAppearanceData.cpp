/*
 * Supplies the sprite sets of the locked zones and a repeatable shuffle of their indices. The
 * shuffle seeds its own generator with the level id, so a change to the generator's numbers or to
 * the order of the draws recolours existing levels.
 */
#include "board_view/zones/LockedZoneAppearanceData.h"

#include <array>
#include <numeric>

#include "board_view/BoardArt.h"

namespace veltrix::board_view {
namespace {

/// Knuth's subtractive generator.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed) {
        // The absolute value of INT32_MIN does not fit in an int32_t, hence its own case.
        int32_t previous = kSeed - (seed == INT32_MIN ? kModulus : std::abs(seed));
        int32_t next = 1;
        _table[kLength] = previous;
        for (int i = 1; i < kLength; ++i) {
            // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each slot from 1
            // to 54 once.
            _table[21 * i % kLength] = next;
            previous = std::exchange(next, Subtract(previous, next));
        }
        for (int pass = 0; pass < 4; ++pass) {
            for (int i = 1; i <= kLength; ++i) _table[i] = Subtract(_table[i], _table[1 + (i + 30) % kLength]);
        }
    }

    /// From 0 up to, not including, the bound.
    int Next(int bound) {
        _first = _first % kLength + 1;
        _second = _second % kLength + 1;
        // The cap keeps the quotient below 1, so the bound itself is not returned.
        _table[_first] = std::min(Subtract(_table[_first], _table[_second]), kModulus - 1);
        return static_cast<int>(static_cast<double>(std::max(_table[_first], 0)) / kModulus * bound);
    }

private:
    static constexpr int32_t kModulus = INT32_MAX;
    static constexpr int32_t kSeed = 161803398;
    static constexpr int kLength = 55;

    /// A large seed leaves a negative entry, and then the difference may wrap.
    static int32_t Subtract(int32_t a, int32_t b) {
        const auto difference = static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
        return difference < 0 ? difference + kModulus : difference;
    }

    std::array<int32_t, kLength + 1> _table{};
    int _first = 0;
    int _second = 21;
};

}  // namespace

std::vector<LockedZoneAppearanceData> DefaultLockedZoneAppearances() {
    std::vector<LockedZoneAppearanceData> appearances;
    for (const std::string color : {"gold", "green", "pink"}) {
        appearances.push_back({BoardSprite("lock_body_" + color), BoardSprite("lock_shackle"),
                               BoardSprite("key_front_" + color), BoardSprite("key_back_" + color)});
    }
    return appearances;
}

std::vector<int> BuildColorPermutation(int count, int32_t levelId) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    SubtractiveRandom random(levelId);
    // Each draw includes the last slot itself, so a value may stay put. For 3 colours it draws
    // below 3, then below 2; for 0 or 1 it draws nothing.
    for (int last = count - 1; last > 0; --last) std::swap(order[last], order[random.Next(last + 1)]);
    return order;
}

}  // namespace veltrix::board_view
