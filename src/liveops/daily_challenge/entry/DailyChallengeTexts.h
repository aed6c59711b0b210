#pragma once

#include <string>
#include <string_view>

#include "engine/base/Format.h"

namespace veltrix::localization {
class ILocalizationController;
}

// The module's texts as its screens show them.
namespace veltrix::daily_challenge {

/// Null before the module is up.
localization::ILocalizationController* DailyChallengeStrings();
/// For a label: in Arabic shaped, with the digits that the player chose; as it is otherwise.
std::string ShapedForLabel(std::string text, bool withMarks = false);
/// The key's text, unshaped; empty when the language lacks it.
std::string LocalizedText(std::string_view key);
/// The key's pattern filled with the argument; empty when the language lacks it, rather than a pattern with nothing
/// to fill it.
std::string FormatKey(std::string_view key, const FormatArg& argument);

}  // namespace veltrix::daily_challenge
