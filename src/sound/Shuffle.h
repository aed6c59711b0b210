#pragma once

#include "engine/base/Namespace.h"
#include "engine/base/Random.h"

namespace veltrix::sound {

/// Not uniform: the result is one cycle, so in a list of two or more every element leaves its place.
template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Random::Shared().Range(0, i)]);
}

}  // namespace veltrix::sound
