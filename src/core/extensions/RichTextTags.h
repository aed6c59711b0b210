#pragma once

#include "engine/base/Color.h"
#include "engine/render/Color32.h"

namespace veltrix::core {

/// Wraps the text in a colour tag; channels are clamped.
std::string ToStringColorize(std::string_view text, Color color);
std::string ToStringColorize(std::string_view text, Color32 color);
/// Wraps the text in a size tag. The size is written invariantly, as the tag's reader expects.
std::string ToStringSized(std::string_view text, float size);

}  // namespace veltrix::core
