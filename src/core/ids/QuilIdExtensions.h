#pragma once

#include <span>

#include "core/ids/QuilId.h"

namespace veltrix::core {

/// The index of the first id that matches the key, or -1.
inline int IndexOfQuilId(std::span<const QuilId> ids, const QuilId& key, bool exact) {
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].EqualsQuilId(key, exact)) return static_cast<int>(i);
    }
    return -1;
}

/// Whether an id matches the key; `found` receives the first that does.
inline bool ContainsQuilId(std::span<const QuilId> ids, const QuilId& key, bool exact, QuilId* found = nullptr) {
    const int index = IndexOfQuilId(ids, key, exact);
    if (index >= 0 && found) *found = ids[index];
    return index >= 0;
}

/// Whether a key of the map matches; `found` receives the first that does, in the map's order.
template <class Map>
bool ContainsKeyQuilId(const Map& map, const QuilId& key, bool exact, QuilId* found = nullptr) {
    if (exact) {
        const bool contains = map.contains(key);
        if (contains && found) *found = key;
        return contains;
    }
    for (const auto& [id, value] : map) {
        if (!id.EqualsQuilId(key, false)) continue;
        if (found) *found = id;
        return true;
    }
    return false;
}

}  // namespace veltrix::core
