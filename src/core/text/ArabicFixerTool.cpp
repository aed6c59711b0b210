#include "core/text/ArabicFixerTool.h"

#include <new>
#include <numeric>
#include <vector>

#include <fribidi.h>

#include "engine/base/Strings.h"
#include "engine/text/Bidi.h"

namespace veltrix::core {

namespace {

constexpr char32_t kHinduZero = 0x0660;
/// Stands in for a placeholder: it joins nothing and takes the direction of its surroundings.
constexpr char32_t kObjectReplacement = 0xFFFC;

/// One line in logical order. `placeholders[i]` is what `characters[i]` stands in for, or empty.
struct Line {
    std::vector<FriBidiChar> characters;
    std::vector<std::u32string_view> placeholders;
};

bool IsTashkeel(char32_t character) {
    return (character >= 0x064B && character <= 0x065F) || character == 0x0670;
}

/// The placeholder that starts the text, or empty.
std::u32string_view LeadingPlaceholder(std::u32string_view text) {
    if (!text.starts_with(U'{')) return {};
    const size_t close = text.find(U'}');
    return close == std::u32string_view::npos || close == 1 ? std::u32string_view() : text.substr(0, close + 1);
}

Line Prepare(std::u32string_view text, const ShapingOptions& options) {
    Line line;
    while (!text.empty()) {
        const auto placeholder = options.keepPlaceholders ? LeadingPlaceholder(text) : std::u32string_view();
        if (options.showTashkeel || !IsTashkeel(text.front())) {
            line.characters.push_back(placeholder.empty() ? text.front() : kObjectReplacement);
            line.placeholders.push_back(placeholder);
        }
        text.remove_prefix(placeholder.empty() ? 1 : placeholder.size());
    }
    return line;
}

/// Shapes the characters in place, and returns their indices in output order.
std::vector<FriBidiStrIndex> Shape(std::vector<FriBidiChar>& characters, const ShapingOptions& options) {
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    std::vector<FriBidiArabicProp> joining(length);
    std::vector<FriBidiStrIndex> order(length);
    std::iota(order.begin(), order.end(), 0);

    FriBidiParType direction = FRIBIDI_PAR_RTL;
    fribidi_get_bidi_types(characters.data(), length, types.data());
    engine::JoinLeadingSigns(std::u32string(characters.begin(), characters.end()), types);
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        throw std::bad_alloc();
    }

    FriBidiFlags flags = FRIBIDI_FLAGS_ARABIC;
    if (options.needReverse) flags |= FRIBIDI_FLAG_SHAPE_MIRRORING;
    if (options.combineTashkeel) flags |= FRIBIDI_FLAG_REORDER_NSM;
    fribidi_get_joining_types(characters.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(flags, levels.data(), length, joining.data(), characters.data());

    if (options.needReverse &&
        fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), nullptr, order.data()) == 0) {
        throw std::bad_alloc();
    }
    return order;
}

}  // namespace

std::string ArabicFixerTool::FixLine(std::string_view text, const ShapingOptions& options) {
    const std::u32string logical = ToUtf32(text);
    Line line = Prepare(logical, options);
    if (line.characters.empty()) return {};

    std::u32string shaped;
    for (const FriBidiStrIndex index : Shape(line.characters, options)) {
        const char32_t character = line.characters[index];
        if (!line.placeholders[index].empty()) {
            shaped += line.placeholders[index];
        } else if (options.useHinduNumbers && character >= U'0' && character <= U'9') {
            shaped += kHinduZero + (character - U'0');
        } else if (character != FRIBIDI_CHAR_FILL) {  // A ligature leaves a filler in its second letter's place.
            shaped += character;
        }
    }
    return ToUtf8(shaped);
}

std::string ArabicFixerTool::FixLines(std::string_view text, const ShapingOptions& options) {
    std::string shaped;
    while (true) {
        // The line separator here is the line feed itself, so nothing is replaced first. A carriage return ends a
        // line too: left inside one, it would be reversed to the line's head.
        const size_t end = text.find_first_of("\r\n");
        shaped += FixLine(text.substr(0, end), options);
        if (end == std::string_view::npos) return shaped;
        shaped += text[end];
        text.remove_prefix(end + 1);
    }
}

}  // namespace veltrix::core
