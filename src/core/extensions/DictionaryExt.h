#pragma once

#include <algorithm>
#include <utility>

// Operations on maps that need no test for the key first: the extension class of the platform's dictionaries, as free
// functions, since C++ has no extension methods and a class of statics would only lengthen each call.
namespace veltrix::core {

/// Adds the pair, or replaces the key's value.
template <class Map>
void AddSafely(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map[key] = std::move(value);
}

template <class Map>
typename Map::mapped_type& GetOrAddList(Map& map, const typename Map::key_type& key) {
    return map[key];
}

template <class Map>
void AddSafelyToList(Map& map, const typename Map::key_type& key, typename Map::mapped_type::value_type value) {
    GetOrAddList(map, key).push_back(std::move(value));
}

/// Removes the first equal element, and tells whether there was one. A list left empty stays in the map.
template <class Map>
bool RemoveSafelyFromList(Map& map, const typename Map::key_type& key,
                          const typename Map::mapped_type::value_type& value) {
    const auto entry = map.find(key);
    if (entry == map.end()) return false;
    auto& list = entry->second;
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace veltrix::core
