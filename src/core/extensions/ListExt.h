#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/base/Random.h"

// Operations on lists that give a default rather than fail on an empty list or an index out of range: the extension
// classes of the platform's indexable and growable lists, as free functions (see DictionaryExt.h).
namespace veltrix::core {

namespace detail {

template <class T>
bool IsAbsent(const T& element) {
    if constexpr (requires { *element; }) {
        return !element;
    } else {
        return false;
    }
}

}  // namespace detail

/// Appends an element that is not null, when all those already in the list satisfy the predicate.
template <class List, class Predicate>
bool AddOnce(List& list, typename List::value_type element, Predicate predicate) {
    if (detail::IsAbsent(element) || !std::ranges::all_of(list, predicate)) return false;
    list.push_back(std::move(element));
    return true;
}

/// Appends an element that is neither null nor in the list already.
template <class List>
bool AddOnce(List& list, const typename List::value_type& element) {
    return AddOnce(list, element, [&](const auto& other) { return !(other == element); });
}

/// Drawn with the game's shared generator. The two draws are named apart from the `Random` class, which a function
/// of that name would hide.
template <std::ranges::random_access_range List>
auto RandomElement(const List& list, std::ranges::range_value_t<List> defaultValue = {}) {
    return std::ranges::empty(list) ? defaultValue : list[Random::Shared().Range(0, static_cast<int>(list.size()))];
}

/// One of the elements that satisfy the predicate.
template <class Range, class Predicate>
auto RandomElementWhere(const Range& source, Predicate predicate, std::ranges::range_value_t<Range> defaultValue = {}) {
    std::vector<std::ranges::range_value_t<Range>> matches;
    std::ranges::copy_if(source, std::back_inserter(matches), predicate);
    if (matches.empty()) return defaultValue;
    // Seeded from the shared generator rather than the time, so that runs repeat.
    return matches[Random(Random::Shared().Next()).Range(0, static_cast<int>(matches.size()))];
}

template <class List>
typename List::value_type GetValueAndRemove(List& list, int index, typename List::value_type defaultValue = {}) {
    if (index < 0 || index >= std::ssize(list)) return defaultValue;
    typename List::value_type value = std::move(list[index]);
    list.erase(list.begin() + index);
    return value;
}

template <class List>
auto GetFirstAndRemove(List& list, typename List::value_type defaultValue = {}) {
    return GetValueAndRemove(list, 0, std::move(defaultValue));
}

template <class List>
auto GetLastAndRemove(List& list, typename List::value_type defaultValue = {}) {
    return GetValueAndRemove(list, static_cast<int>(list.size()) - 1, std::move(defaultValue));
}

/// Copies of consecutive parts; the last may be shorter. A size below 1 throws `std::invalid_argument`.
/// Lazy: each part follows the list as it is at that moment, so the list must outlive the result.
template <class T>
auto SplitList(const std::vector<T>& list, int partSize) {
    if (partSize < 1) throw std::invalid_argument("partSize");
    const auto size = static_cast<size_t>(partSize);
    const auto exists = [&list, size](size_t part) { return part * size < list.size(); };
    const auto copy = [&list, size](size_t part) {
        return std::vector<T>(list.begin() + part * size, list.begin() + std::min((part + 1) * size, list.size()));
    };
    return std::views::iota(size_t{0}) | std::views::take_while(exists) | std::views::transform(copy);
}

template <class T>
void SplitList(const std::vector<T>&& list, int partSize) = delete;

}  // namespace veltrix::core
