#pragma once

#include <functional>
#include <ranges>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace veltrix::core {

/// The first element for each key, in order.
template <std::ranges::input_range Range, class KeyOf>
auto DistinctBy(const Range& source, KeyOf keyOf) {
    using Element = std::ranges::range_value_t<Range>;
    std::unordered_set<std::decay_t<std::invoke_result_t<KeyOf, const Element&>>> seen;
    std::vector<Element> distinct;
    for (const auto& element : source) {
        if (seen.insert(std::invoke(keyOf, element)).second) distinct.push_back(element);
    }
    return distinct;
}

/// Starts with the first element, which each later one replaces when `condition(current, candidate)` holds.
/// An empty source throws `std::invalid_argument`.
template <std::ranges::forward_range Range, class Condition>
std::ranges::range_value_t<Range> SelectByCondition(const Range& source, Condition condition) {
    auto current = std::ranges::begin(source);
    if (current == std::ranges::end(source)) throw std::invalid_argument("no elements");
    for (auto candidate = std::next(current); candidate != std::ranges::end(source); ++candidate) {
        if (condition(*current, *candidate)) current = candidate;
    }
    return *current;
}

/// Ties keep the earliest element.
template <class Range, class KeyOf>
auto MinElement(const Range& source, KeyOf keyOf) {
    return SelectByCondition(source, [&](const auto& current, const auto& candidate) {
        return std::invoke(keyOf, current) > std::invoke(keyOf, candidate);
    });
}

template <class Range, class KeyOf>
auto MaxElement(const Range& source, KeyOf keyOf) {
    return SelectByCondition(source, [&](const auto& current, const auto& candidate) {
        return std::invoke(keyOf, current) < std::invoke(keyOf, candidate);
    });
}

}  // namespace veltrix::core
