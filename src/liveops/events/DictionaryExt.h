#pragma once

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace veltrix::events {

/// The key and value lists that the framework's analytics and rewards build: lists of pairs, kept in order.
struct DictionaryExt {
    /// Appends each entry of `range` whose key `target` lacks: an entry already there keeps its value.
    template <class Target, class Range>
    static Target& AddRange(Target& target, const Range& range) {
        for (const auto& entry : range) {
            const auto taken = [&](const auto& own) { return own.first == entry.first; };
            if (std::ranges::none_of(target, taken)) target.push_back(entry);
        }
        return target;
    }

    /// "key:value" for each entry, in order, joined by ","; empty for no entries.
    template <class Entries>
    static std::string FormatToString(const Entries& entries) {
        std::string text;
        for (const auto& [key, value] : entries) {
            if (!text.empty()) text += ',';
            text += fmt::format("{}:{}", key, value);
        }
        return text;
    }
};

}  // namespace veltrix::events
