/*
 * Splits shaped text into lines for a given width and shortens lines that must be cut. BreakLines
 * starts each line where the one before ended; NextLine adds up advances until a character does
 * not fit, then Wrap goes back to the nearest place where a line may begin. Those places are
 * worked out at the first overflow and kept in the content, so text that fits does not pay for the
 * search. A last pass may move one word down to a paragraph's last line.
 */
#include "engine/text/LineBreaker.h"

#include <memory>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace veltrix::engine {
namespace {

/// A box made from a measured width must not wrap over a rounding error.
constexpr float kWidthTolerance = 1.0002f;

// Line feeds are blank too, so they are never part of a line's ink. No-break spaces are not blank
// and stay in it.
bool IsBlankCharacter(char32_t character) {
    return u_isWhitespace(static_cast<UChar32>(character));
}

bool IsLineFeed(char32_t character) {
    return character == U'\n' || character == U'\u2028' || character == U'\u2029';
}

// Null when ICU cannot open its rules. FindBreaks gives the one iterator new text on each call.
UBreakIterator* SharedBreakIterator() {
    // Opening one parses the rules, which costs far more than any label's text.
    static const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>(ubrk_open(UBRK_LINE, "", nullptr, 0, &status),
                                                                      ubrk_close);
    }();
    return iterator.get();
}

// Entry i tells whether a line may begin at character i. ICU counts UTF-16 units, so for "a", an
// emoji and "b" the unit map is 0, 1, 1, 2, 3, where the last entry stands for the end of the
// text.
std::vector<bool> FindBreaks(const std::u32string& text) {
    std::u16string units;
    std::vector<size_t> characterOfUnit;
    for (size_t i = 0; i < text.size(); ++i) {
        if (U16_LENGTH(text[i]) == 2) units += U16_LEAD(text[i]);
        units += U16_LENGTH(text[i]) == 2 ? U16_TRAIL(text[i]) : static_cast<char16_t>(text[i]);
        characterOfUnit.resize(units.size(), i);
    }
    characterOfUnit.push_back(text.size());

    std::vector<bool> breaks(text.size() + 1);
    UBreakIterator* iterator = SharedBreakIterator();
    // All false but not empty, so Wrap splits words and does not search again.
    if (!iterator) return breaks;
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator, units.data(), static_cast<int32_t>(units.size()), &status);
    for (int32_t unit = ubrk_first(iterator); unit != UBRK_DONE; unit = ubrk_next(iterator)) {
        breaks[characterOfUnit[unit]] = true;
    }
    return breaks;
}

LineRange Measure(const TextContent& content, int first, int end) {
    LineRange line{.first = first, .inkEnd = end, .end = end, .size = first == end ? content.baseSize : 0};
    while (line.inkEnd > first && IsBlankCharacter(content.text[line.inkEnd - 1])) --line.inkEnd;
    for (int i = first; i < line.inkEnd; ++i) line.width += content.characters[i].advance;
    // Spacing follows a character, and nothing follows the last one.
    if (line.inkEnd > first) line.width -= content.characters[line.inkEnd - 1].spacing;
    // A line of blanks alone takes its size from the blanks.
    const int sizedEnd = line.inkEnd > first ? line.inkEnd : end;
    for (int i = first; i < sizedEnd; ++i) line.size = std::max(line.size, content.characters[i].size);
    return line;
}

/// Ends the line before `overflow`, the first character that does not fit.
LineRange Wrap(const TextContent& content, int first, int overflow) {
    if (content.breaks.empty()) content.breaks = FindBreaks(content.text);
    // The break may lie at `overflow` itself: when the "w" of "hello world" does not fit, the line
    // ends at 6 and the space becomes its tail.
    for (int end = overflow; end > first; --end) {
        if (content.breaks[end]) return Measure(content, first, end);
    }
    LineRange line = Measure(content, first, overflow);
    line.splitsWord = true;
    return line;
}

LineRange NextLine(const TextContent& content, int first, float width) {
    const auto length = static_cast<int>(content.text.size());
    float pen = 0;
    int end = first;
    while (end < length) {
        const char32_t code = content.text[end];
        const ShapedCharacter& character = content.characters[end];
        // The first character stays however narrow the width is, so each wrapped line takes at
        // least one.
        const bool canMoveDown =
            end > first && character.advance > 0 && !character.isAttached && !IsBlankCharacter(code);
        pen += character.advance;
        if (canMoveDown && pen - character.spacing > width * kWidthTolerance) return Wrap(content, first, end);
        ++end;
        if (IsLineFeed(code)) break;
    }
    LineRange line = Measure(content, first, end);
    line.endsParagraph = true;
    return line;
}

/// The last place in (first, end) where a line may begin, or `first`.
int LastBreakWithin(const TextContent& content, int first, int end) {
    for (int at = end - 1; at > first; --at) {
        if (content.breaks[at]) return at;
    }
    return first;
}

/// A word left alone on a paragraph's last line takes the word before it along, where the line has room for both
/// and the line above keeps two words of its own.
void KeepLastWordCompany(const TextContent& content, LineRange& above, LineRange& last, float width) {
    if (content.breaks.empty() || above.splitsWord || last.splitsWord) return;
    if (LastBreakWithin(content, last.first, last.inkEnd) != last.first) return;
    const int moved = LastBreakWithin(content, above.first, above.end);
    // "one two three" over "four" becomes "one two" over "three four". "two three" over "four"
    // stays, since only one word would be left above.
    if (LastBreakWithin(content, above.first, moved) == above.first) return;
    LineRange joined = Measure(content, moved, last.end);
    if (joined.width > width * kWidthTolerance) return;
    joined.endsParagraph = true;
    above = Measure(content, above.first, moved);
    last = joined;
}

}  // namespace

std::vector<LineRange> BreakLines(const TextContent& content, float width) {
    if (!content.style.wrap) width = ShapedText::kUnbounded;
    const auto length = static_cast<int>(content.text.size());
    std::vector<LineRange> lines{NextLine(content, 0, width)};
    while (lines.back().end < length) lines.push_back(NextLine(content, lines.back().end, width));
    // "a\n" gives the line [0, 2) and an empty line at 2.
    if (length > 0 && IsLineFeed(content.text.back())) lines.push_back(NextLine(content, length, width));
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].endsParagraph && !lines[i - 1].endsParagraph)
            KeepLastWordCompany(content, lines[i - 1], lines[i], width);
    }
    return lines;
}

void CutLine(const TextContent& content, LineRange& line, float width) {
    const float markWidth = content.ellipsis ? content.ellipsis->advance : 0;
    // Room for the mark is taken first: with a width of 100, a mark of 10 and characters of 20,
    // four are kept and the line is 90 wide.
    float pen = markWidth;
    int end = line.first;
    for (; end < line.inkEnd; ++end) {
        pen += content.characters[end].advance;
        if (pen > width * kWidthTolerance && !content.characters[end].isAttached) break;
    }
    const LineRange kept = Measure(content, line.first, end);
    line.inkEnd = kept.inkEnd;
    line.width = kept.width + markWidth;
    // Keeps a cut line from being justified. `end` stays as it was, so the dropped characters
    // still belong to the line.
    line.endsParagraph = true;
    line.hasEllipsis = content.ellipsis.has_value();
}

}  // namespace veltrix::engine
