#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrix::net {

/// Header fields in the order in which they were first set. Names are compared without regard to case.
class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Entry> entries);

    /// Replaces the value of a field that is already there.
    void Set(std::string_view name, std::string value);

    /// Null when there is no such field.
    const std::string* Find(std::string_view name) const;
    /// Empty when there is no such field.
    std::string Get(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    /// Whether the name is made of the token characters of RFC 7230.
    static bool IsToken(std::string_view name);
    /// Whether the field can go on the wire without changing the request around it.
    static bool IsSendable(std::string_view name, std::string_view value);

private:
    std::vector<Entry> _entries;
};

}  // namespace veltrix::net
