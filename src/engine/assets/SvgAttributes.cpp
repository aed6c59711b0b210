/*
 * Finds, reads, removes and rewrites attributes directly in the text of a tag, without building a
 * tree. The other functions rest on `FindSvgAttribute`, whose offsets hold only for the text as it
 * was searched, so an edit calls for a new search. The gradient rewrite reads its coordinates
 * through `SvgNumbers` and puts percentages in their place.
 */
#include "engine/assets/SvgAttributes.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

namespace veltrix::engine {

std::optional<SvgAttributeSpan> FindSvgAttribute(std::string_view attributes, std::string_view name) {
    for (size_t at = attributes.find(name); at != std::string_view::npos; at = attributes.find(name, at + 1)) {
        const size_t equals = attributes.find_first_not_of(" \t\r\n", at + name.size());
        // Only a whole name counts: the "width" in "stroke-width" follows a hyphen and is passed
        // over here, and the "r" of "rx" fails the next test, as no equals sign follows it.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(attributes[at - 1]))) continue;
        if (equals == std::string_view::npos || attributes[equals] != '=') continue;
        const size_t open = attributes.find_first_of("\"'", equals);
        const size_t close = open == std::string_view::npos ? open : attributes.find(attributes[open], open + 1);
        if (close != std::string_view::npos) return SvgAttributeSpan{at, open + 1, close};
    }
    return std::nullopt;
}

void EraseSvgAttribute(std::string& attributes, std::string_view name) {
    if (const auto span = FindSvgAttribute(attributes, name)) {
        // `valueEnd` is the index of the closing quote, so the extra one takes the quote out too.
        attributes.erase(span->start, span->valueEnd + 1 - span->start);
    }
}

std::vector<float> SvgNumbers(std::string_view attributes, std::string_view name) {
    std::vector<float> numbers;
    const auto span = FindSvgAttribute(attributes, name);
    if (!span) return numbers;
    const char* end = attributes.data() + span->valueEnd;
    for (const char* cursor = attributes.data() + span->valueStart; cursor < end;) {
        // This also drops numbers already read: "50%" first yields 50, then nothing.
        if (*cursor == '%') return {};
        float number = 0;
        const auto [next, error] = std::from_chars(cursor, end, number);
        const bool isNumber = error == std::errc() && std::isfinite(number);
        if (isNumber) numbers.push_back(number);
        // Other characters are skipped one by one, so separators and units fall away: "24px" gives
        // 24.
        cursor = isNumber ? next : cursor + 1;
    }
    return numbers;
}

std::string WriteSvgGradientsInPercent(std::string_view svg) {
    std::string text(svg);
    for (const std::string_view tagStart : {"<linearGradient", "<radialGradient"}) {
        for (size_t at = text.find(tagStart); at != std::string::npos; at = text.find(tagStart, at + 1)) {
            const size_t close = text.find('>', at);
            if (close == std::string::npos) break;
            std::string tag = text.substr(at, close - at);
            const auto units = FindSvgAttribute(tag, "gradientUnits");
            if (units && tag.substr(units->valueStart, units->valueEnd - units->valueStart) == "userSpaceOnUse") {
                continue;
            }
            for (const std::string_view name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
                const auto fraction = SvgNumbers(tag, name);
                // Absent coordinates and those already in percent give no number and stay as they
                // are.
                if (fraction.size() != 1) continue;
                // Searched anew for each name, since every replacement shifts what follows it:
                // "0.5" grows to "50%" in the tag.
                const SvgAttributeSpan span = *FindSvgAttribute(tag, name);
                tag.replace(span.valueStart, span.valueEnd - span.valueStart, fmt::format("{}%", fraction[0] * 100));
            }
            text.replace(at, close - at, tag);
        }
    }
    return text;
}

}  // namespace veltrix::engine
