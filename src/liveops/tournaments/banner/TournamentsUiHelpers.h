#pragma once

#include <string>

#include "engine/tween/Ease.h"

// What the tournament's banner and widget share.
namespace veltrix::tournaments::ui_helpers {

// The module's cubic-Bézier eases.

/// The module's text of the key, unshaped; empty when it has none.
std::string Translate(const std::string& key);
bool IsArabic();
/// In the language's own digit grouping.
std::string FormatScore(int32_t score);
/// The text with its "{0}" (and "{1}") filled; the text itself when it has no such place.
std::string FormatText(const std::string& text, const std::string& first, const std::string& second = {});

}  // namespace veltrix::tournaments::ui_helpers
