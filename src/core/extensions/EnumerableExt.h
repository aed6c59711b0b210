#pragma once

#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <unordered_set>

// Operations on any sequence: the extension class of the platform's sequences, as free functions (see DictionaryExt.h).
// The comparable, integer and float key forms of `MinElement` and `MaxElement` are one template over the key's `<`,
// which is false for NaN as the float form's comparison is.
namespace veltrix::core {

/// The first element for each key, in order. Each walk starts afresh from the source.
template <std::ranges::view Source, class KeyOf>
class DistinctView {
    using Key = std::decay_t<std::invoke_result_t<const KeyOf&, std::ranges::range_reference_t<const Source>>>;

public:
    class Iterator {
    public:
        using value_type = std::ranges::range_value_t<Source>;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const DistinctView& view) : _view(&view), _position(std::ranges::begin(view._source)) {
            SkipSeen();
        }

        decltype(auto) operator*() const { return *_position; }
        bool operator==(std::default_sentinel_t) const { return _position == std::ranges::end(_view->_source); }
        void operator++(int) { ++*this; }

        Iterator& operator++() {
            ++_position;
            SkipSeen();
            return *this;
        }

    private:
        void SkipSeen() {
            while (*this != std::default_sentinel && !_seen.insert(std::invoke(_view->_keyOf, *_position)).second) {
                ++_position;
            }
        }

        const DistinctView* _view;
        std::ranges::iterator_t<const Source> _position;
        std::unordered_set<Key> _seen;
    };

    DistinctView(Source source, KeyOf keyOf) : _source(std::move(source)), _keyOf(std::move(keyOf)) {}

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Source _source;
    KeyOf _keyOf;
};

/// Lazy: nothing is read until the result is walked, and a named source must outlive it.
template <std::ranges::viewable_range Range, class KeyOf>
auto DistinctBy(Range&& source, KeyOf keyOf) {
    return DistinctView(std::views::all(std::forward<Range>(source)), std::move(keyOf));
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
