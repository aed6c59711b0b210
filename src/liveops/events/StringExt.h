#pragma once

#include <string>
#include <string_view>

namespace veltrix::events {

/// A text here is a value and never null, so an emptiness test is the string's own `empty`.
struct StringExt {
    static constexpr int kDefaultMaxLength = 128;

    /// At most `maxLength` characters of the text, its first or with `trimFromEnd` its last; below 1 means 128.
    /// Characters are counted in UTF-8, so a cut never splits one.
    static std::string Truncate(std::string_view text, int maxLength, bool trimFromEnd);
};

}  // namespace veltrix::events
