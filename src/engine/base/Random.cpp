/*
 * Scrambles a 64-bit counter into pseudo-random bits, from which the other methods derive their
 * results, so these depend on the seed and the order of calls.
 */
#include "engine/base/Random.h"

#include <fmt/format.h>

namespace veltrix::engine {

Random& Random::Shared() {
    static Random shared(0);
    return shared;
}

// SplitMix64: any seed is a good one.
uint64_t Random::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly, so nothing rounds up to 1.
    return (Next() >> 40) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // In 64 bits, since max - min can overflow an int.
    return static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

Vec2 Random::InsideUnitCircle() {
    // The square root spreads points evenly over the area; without it they would crowd the centre.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Value() * 360);
}

std::string Random::Uuid() {
    const uint64_t high = Next();
    const uint64_t low = Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace veltrix::engine
