/*
 * Finds the reading order of right-to-left text with FriBidi. ResolveRightToLeft cuts the text at
 * line feeds and resolves each paragraph, with the types of leading signs adjusted first;
 * VisualOrder turns the resulting levels of a line into drawing order. Brackets are swapped in
 * place and the length never changes, so text and levels share their indices.
 */
#include "engine/text/Bidi.h"

#include <algorithm>
#include <numeric>

#include <fribidi.h>

namespace veltrix::engine {
namespace {

bool IsLeadingSign(char32_t character) {
    return character == U'-' || character == U'+' || character == U'\u2212' || character == U'\u00D7';
}

bool IsNumber(FriBidiCharType type) {
    return type == FRIBIDI_TYPE_EN || type == FRIBIDI_TYPE_AN;
}

void ResolveParagraph(std::span<char32_t> text, std::span<uint8_t> levels) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> characters(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> resolved(text.size());
    fribidi_get_bidi_types(characters.data(), length, types.data());
    // Has to come before the brackets and levels are worked out, as both read these types.
    JoinLeadingSigns(std::u32string_view(text.data(), text.size()), types);
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    // Zero means failure: the text stays as it is and the levels keep the caller's default of 1.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, resolved.data()))
        return;
    fribidi_shape_mirroring(resolved.data(), length, characters.data());
    std::ranges::copy(characters, text.begin());
    std::ranges::copy(resolved, levels.begin());
}

}  // namespace

void JoinLeadingSigns(std::u32string_view text, std::span<uint32_t> types) {
    for (size_t i = 0; i + 1 < text.size() && i + 1 < types.size(); ++i) {
        // In "5-3" the sign follows a number and is left alone; in "--5" only the second sign is
        // joined.
        const bool followsNumber = i > 0 && IsNumber(types[i - 1]);
        if (IsLeadingSign(text[i]) && IsNumber(types[i + 1]) && !followsNumber) types[i] = types[i + 1];
    }
}

std::vector<uint8_t> ResolveRightToLeft(std::u32string& text) {
    // Line feeds are never resolved and keep this level.
    std::vector<uint8_t> levels(text.size(), 1);
    for (size_t first = 0; first < text.size();) {
        // The last paragraph has no line feed, so the search result is cut to the text's size.
        // "ab\ncd" gives two characters from 0 and two from 3.
        const size_t count = std::min(text.find(U'\n', first), text.size()) - first;
        if (count > 0) ResolveParagraph(std::span(text).subspan(first, count), std::span(levels).subspan(first, count));
        first += count + 1;
    }
    return levels;
}

std::vector<int> VisualOrder(std::span<const uint8_t> levels) {
    std::vector<int> order(levels.size());
    std::iota(order.begin(), order.end(), 0);
    // Reverses each run at or above a level, from the highest level down. Levels 1 1 2 2 first
    // give 0 1 3 2, then 2 3 1 0: the inner pair reads left to right again.
    for (int level = levels.empty() ? 0 : std::ranges::max(levels); level > 0; --level) {
        const auto isInside = [&](int index) { return levels[index] >= level; };
        for (auto run = order.begin(); (run = std::find_if(run, order.end(), isInside)) != order.end();) {
            const auto end = std::find_if_not(run, order.end(), isInside);
            std::reverse(run, end);
            run = end;
        }
    }
    return order;
}

}  // namespace veltrix::engine
