#include "ui/kit/text/VeltrixArabicFixer.h"

#include <optional>
#include <regex>

#include "engine/base/Strings.h"
#include "localization/rtl/ArabicFixer.h"

namespace veltrix::kit {
namespace {

using Tokens = VeltrixArabicFixer::Tokens;

constexpr char kIndexBase = 'A';
constexpr size_t kIndexRadix = 26;
constexpr const char* kRightToLeftMark = "\u200F";

const std::regex& DefaultRegex() {
    static const std::regex regex(R"(<[^<>]+>|\{\d+(?:[,:][^}]+)?\})");
    return regex;
}

const std::regex& MarkerRegex() {
    static const std::regex regex(R"(~\^([A-Z]+)\^~)");
    return regex;
}

/// The index in letters, mirrored about its last one so that it reads the same from both ends: "Z", "BAB", "BBB".
/// The shaper may hand a marker's letters back reversed, and a plain base-26 index read backwards can name another
/// piece ("BA", 26, as "AB", 1); a mirrored one cannot.
std::string EncodeIndex(size_t index) {
    std::string letters(1, static_cast<char>(kIndexBase + index % kIndexRadix));
    while ((index /= kIndexRadix) > 0) {
        const char letter = static_cast<char>(kIndexBase + index % kIndexRadix);
        letters = letter + letters + letter;
    }
    return letters;
}

std::optional<size_t> ResolveIndex(const std::string& letters, size_t tokenCount) {
    size_t index = 0;
    for (const char letter : letters.substr(0, (letters.size() + 1) / 2)) {
        index = index * kIndexRadix + (letter - kIndexBase);
        if (index >= tokenCount) return std::nullopt;
    }
    return EncodeIndex(index) == letters ? std::optional(index) : std::nullopt;
}

std::string ReplaceMatches(const std::string& input, const std::regex& regex,
                           const std::function<std::string(const std::smatch&)>& replace) {
    std::string output;
    auto rest = input.begin();
    for (std::sregex_iterator match(input.begin(), input.end(), regex), end; match != end; ++match) {
        output.append(rest, (*match)[0].first).append(replace(*match));
        rest = (*match)[0].second;
    }
    return output.append(rest, input.end());
}

struct Tag {
    /// Empty for what is no tag, or closes itself.
    std::string name;
    bool isClosing = false;
};

Tag GetTag(std::string_view token) {
    if (!token.starts_with('<') || !token.ends_with('>')) return {};
    std::string_view inner = Trim(token.substr(1, token.size() - 2));
    const bool isClosing = inner.starts_with('/');
    if (isClosing) inner = Trim(inner.substr(1));
    if (inner.ends_with('/')) return {};
    return {ToLower(inner.substr(0, inner.find_first_of(" ="))), isClosing};
}

/// `positions` says for each token which of the replacements is its own.
void SwapFlippedPairs(const Tokens& tokens, const std::vector<std::optional<size_t>>& positions, Tokens& replacements) {
    using OpenTag = std::pair<std::string, size_t>;
    std::vector<OpenTag> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Tag tag = GetTag(tokens[i]);
        if (tag.name.empty()) continue;
        if (!tag.isClosing) {
            open.emplace_back(tag.name, i);
            continue;
        }
        const auto match = std::ranges::find(open.rbegin(), open.rend(), tag.name, &OpenTag::first);
        if (match == open.rend()) continue;
        const auto opening = positions[match->second];
        const auto closing = positions[i];
        open.erase(std::next(match).base(), open.end());
        if (opening && closing && *closing < *opening) std::swap(replacements[*opening], replacements[*closing]);
    }
}

}  // namespace

std::string VeltrixArabicFixer::Extract(const std::string& input, Tokens& tokens, const std::string& customPattern) {
    tokens.clear();
    const std::regex regex = customPattern.empty() ? DefaultRegex() : std::regex(customPattern);
    return ReplaceMatches(input, regex, [&](const std::smatch& match) {
        tokens.push_back(match.str());
        return std::string(kMarkerOpen).append(EncodeIndex(tokens.size() - 1)).append(kMarkerClose);
    });
}

std::string VeltrixArabicFixer::Restore(const std::string& input, const Tokens& tokens) {
    Tokens replacements;
    std::vector<std::optional<size_t>> positions(tokens.size());
    for (std::sregex_iterator match(input.begin(), input.end(), MarkerRegex()), end; match != end; ++match) {
        const std::optional<size_t> index = ResolveIndex(match->str(1), tokens.size());
        if (index) positions[*index] = replacements.size();
        replacements.push_back(index ? tokens[*index] : match->str());
    }
    SwapFlippedPairs(tokens, positions, replacements);

    size_t next = 0;
    return ReplaceMatches(input, MarkerRegex(), [&](const std::smatch&) { return replacements[next++]; });
}

std::string VeltrixArabicFixer::TransformPreservingTags(const std::string& input,
                                                        const std::function<std::string(const std::string&)>& transform,
                                                        const std::string& customPattern) {
    if (input.empty() || !transform) return input;
    Tokens tokens;
    const std::string marked = Extract(input, tokens, customPattern);
    return Restore(transform(marked), tokens);
}

std::string VeltrixArabicFixer::PassthroughArabic(const localization::ILocalizationController& strings,
                                                  const std::string& text) {
    if (!strings.IsArabic()) return text;

    // Markers are Latin letters, so the shaper would keep a tag in one left-to-right run with a number or another
    // marker beside it, and on the wrong side of it. A right-to-left mark each side makes the tag a run of its own.
    const std::string isolated = ReplaceMatches(text, DefaultRegex(), [](const std::smatch& piece) {
        return piece.str().starts_with('<') ? kRightToLeftMark + piece.str() + kRightToLeftMark : piece.str();
    });
    return TransformPreservingTags(isolated, [](const std::string& marked) {
        return ReplaceAll(localization::ArabicFixer::Fix(marked, false, false), kRightToLeftMark, "");
    });
}

bool VeltrixArabicFixer::ContainsMarkers(const std::string& input) {
    return std::regex_search(input, MarkerRegex());
}

}  // namespace veltrix::kit
