/*
 * Keeps the entries in a vector, in the order they came, and a hash map from each key to its
 * position there. Lookups go through the hash map, iteration through the vector alone. Both must
 * change together: position i in the vector is what the hash map holds for that key. Iterators
 * expose the key as mutable, but changing it through one would break that match.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

/// A map that iterates in insertion order, with the standard containers' names. Inserting and erasing move its
/// entries, and erasing takes linear time.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A key listed twice keeps its first place and takes its last value.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const Key& key) const { return _indices.contains(key); }
    void reserve(size_t count) {
        _indices.reserve(count);
        _entries.reserve(count);
    }

    // A missing key has the index `size()`, which makes this `end()`.
    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    // For a missing key the index is `size()`, so the vector's own check throws
    // `std::out_of_range`.
    Value& at(const Key& key) { return _entries.at(IndexOf(key)).second; }
    const Value& at(const Key& key) const { return _entries.at(IndexOf(key)).second; }

    Value& operator[](const Key& key) {
        const auto found = find(key);
        return (found != end() ? found : emplace(key, Value()).first)->second;
    }

    /// Leaves an existing entry as it is.
    std::pair<iterator, bool> emplace(const Key& key, Value value) {
        // The size before the push is the position of the new entry. For a known key the stored
        // index comes back unchanged, and `value` is dropped.
        const auto [index, added] = _indices.emplace(key, _entries.size());
        if (added) _entries.emplace_back(key, std::move(value));
        return {begin() + index->second, added};
    }

    size_t erase(const Key& key) {
        const size_t index = IndexOf(key);
        if (index == size()) return 0;
        // The index goes first, while `key` is still intact: it may refer to the very entry that
        // the next line overwrites.
        _indices.erase(key);
        _entries.erase(begin() + index);
        // Later entries have moved down by one: erasing b from a, b, c takes c from 2 to 1.
        for (size_t i = index; i < size(); ++i) _indices[_entries[i].first] = i;
        return 1;
    }

    void clear() {
        _entries.clear();
        _indices.clear();
    }

    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    size_t IndexOf(const Key& key) const {
        const auto found = _indices.find(key);
        return found == _indices.end() ? size() : found->second;
    }

    std::vector<value_type> _entries;
    std::unordered_map<Key, size_t> _indices;
};

}  // namespace veltrix::engine
