#pragma once

#include <string>
#include <string_view>

#include "engine/base/Enum.h"
#include "engine/base/Namespace.h"

namespace veltrix::localization {

/// The key of a string: a text, or an enumerator, which stands for its name.
struct StringKey {
    StringKey() = default;
    StringKey(const char* key) : text(key) {}
    StringKey(std::string_view key) : text(key) {}
    StringKey(std::string key) : text(std::move(key)) {}
    template <class E>
        requires std::is_enum_v<E>
    StringKey(E key) : text(EnumName(key)) {}

    std::string text;
};

}  // namespace veltrix::localization
