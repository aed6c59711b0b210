#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace veltrix::engine {

/// The nesting level of each character in right-to-left paragraphs: odd levels run from the right.
/// Brackets at odd levels are replaced by their mirror images.
std::vector<uint8_t> ResolveRightToLeft(std::u32string& text);

/// Gives a sign or a multiplication mark that leads a number the number's own bidirectional type, so that "-60%"
/// and "×3" keep their reading order inside right-to-left text, as numbers do. `types` are FriBidi's, one a character;
/// a sign between two numbers is left alone, as the bidirectional algorithm already joins it to them.
void JoinLeadingSigns(std::u32string_view text, std::span<uint32_t> types);

/// The indices of one line's characters from left to right.
std::vector<int> VisualOrder(std::span<const uint8_t> levels);

}  // namespace veltrix::engine
