#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace veltrix::engine {

/// The nesting level of each character in right-to-left paragraphs: odd levels run from the right.
/// Brackets at odd levels are replaced by their mirror images.
std::vector<uint8_t> ResolveRightToLeft(std::u32string& text);

/// The indices of one line's characters from left to right.
std::vector<int> VisualOrder(std::span<const uint8_t> levels);

}  // namespace veltrix::engine
