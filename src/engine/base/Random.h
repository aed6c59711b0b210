#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Math.h"

namespace veltrix::engine {

/// A small generator whose sequence for a seed is the same on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// The game's generator, for the main thread. It is seeded when the engine starts.
    static Random& Shared();

    uint64_t Next();
    /// From 0 up to, not including, 1.
    float Value();
    /// `max` is left out; an empty range gives `min`.
    int Range(int min, int max);
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    /// A version 4 UUID in lower case, with dashes.
    std::string Uuid();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t _state;
};

}  // namespace veltrix::engine
