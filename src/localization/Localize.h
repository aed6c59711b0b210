#pragma once

#include "engine/base/Format.h"
#include "localization/StringKey.h"

// The game's strings in one call. They come unshaped, as notifications and further formatting need them; put them on a
// label through Localized.h.
namespace veltrix::localization {

/// Without arguments, the pattern comes as it is. A missing key or argument shows among the `Problems`.
std::string LocalizeList(const StringKey& key, std::span<const FormatArg> arguments);

/// The key's text in the current language, with "{0}" and "{1:N0}" filled in.
template <class... Args>
std::string Localize(const StringKey& key, const Args&... args) {
    const std::initializer_list<FormatArg> arguments = {FormatArg(args)...};
    return LocalizeList(key, arguments);
}

/// In groups of three, with the current language's separator.
std::string FormatNumber(int64_t number);

/// Whether the current language is written right to left.
bool IsArabic();

}  // namespace veltrix::localization
