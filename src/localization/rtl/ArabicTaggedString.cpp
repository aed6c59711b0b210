/*
 * Cuts a text into tags and stretches between them, hands each stretch the tags that touch it,
 * then drops the tag parts. The constructors shape each stretch by itself and put its tags back
 * unshaped, so the letters of a tag are never joined or reversed. The Apply methods keep the
 * constructed text and split it again, after which positions refer to that text, as Substring
 * needs for lines measured on it.
 */
#include "localization/rtl/ArabicTaggedString.h"

#include <algorithm>

#include "engine/base/Namespace.h"
#include "engine/base/Strings.h"
#include "localization/rtl/ArabicFixer.h"

namespace veltrix::localization {

namespace {

int LengthOf(std::string_view text) {
    return static_cast<int>(ToUtf32(text).size());
}

std::string Shaped(const ArabicTaggedStringPart& part, bool needReverse) {
    return part.openTag + ArabicFixer::Fix(part.value, false, false, needReverse) + part.closeTag;
}

}  // namespace

int ArabicTaggedStringPart::CalculateInnerStartIndex(int index) const {
    return std::max(0, index - startIndex);
}

int ArabicTaggedStringPart::GetMaxSubstringCount(int index, int length) const {
    return std::min(LengthOf(value) - CalculateInnerStartIndex(index), length);
}

// `index` counts from the start of the whole text and must not lie beyond this part's end, or
// `substr` throws; the caller's IsInInterval check sees to that.
std::string ArabicTaggedStringPart::Substring(int index, int length, bool addTags) const {
    const std::string piece =
        ToUtf8(ToUtf32(value).substr(CalculateInnerStartIndex(index), GetMaxSubstringCount(index, length)));
    return addTags ? openTag + piece + closeTag : piece;
}

ArabicTaggedString::ArabicTaggedString(std::string_view str, std::vector<std::string> tags) : _tags(std::move(tags)) {
    SplitByTags(str);
}

void ArabicTaggedString::SplitByTags(std::string_view str) {
    if (str.empty()) return;
    FillParts(str);
    ConnectTagsToStrings();
    // Only now, because connecting finds a stretch's tags by looking at its neighbours.
    std::erase_if(_parts, [](const ArabicTaggedStringPart& part) { return part.isTag; });
}

std::string ArabicTaggedString::ConstructLtr() const {
    if (!_constructedLtr.empty()) return _constructedLtr;
    std::string text;
    // Visual order runs backwards, so each part goes in front of the earlier ones: parts A, B, C
    // give C, B, A, each reversed within its own tags.
    for (const ArabicTaggedStringPart& part : _parts) text.insert(0, Shaped(part, true));
    return text;
}

std::string ArabicTaggedString::ConstructRtl() const {
    if (!_constructedRtl.empty()) return _constructedRtl;
    std::string text;
    for (const ArabicTaggedStringPart& part : _parts) text += Shaped(part, false);
    return text;
}

void ArabicTaggedString::ApplyAndSplitLtr() {
    // Once this is set, ConstructLtr returns it as it is; shaping the new parts again would
    // reverse them a second time.
    _constructedLtr = ConstructLtr();
    SplitByTags(_constructedLtr);
}

void ArabicTaggedString::ApplyAndSplitRtl() {
    _constructedRtl = ConstructRtl();
    SplitByTags(_constructedRtl);
}

// Walks the parts and takes what each can give until `length` is used up. With "abc" at 0 to 2 and
// "def" at 3 to 5, start 2 and length 3 take "c" from the first and "de" from the second.
std::string ArabicTaggedString::Substring(int startIndex, int length, bool addTags) const {
    std::string text;
    int remaining = length;
    for (const ArabicTaggedStringPart& part : _parts) {
        if (remaining < 1) break;
        if (!part.IsInInterval(startIndex, length)) continue;
        text += part.Substring(startIndex, remaining, addTags);
        remaining -= part.GetMaxSubstringCount(startIndex, remaining);
    }
    return text;
}

void ArabicTaggedString::FillParts(std::string_view str) {
    _parts.clear();
    int position = 0;
    size_t start = 0;
    for (size_t end = 1; end <= str.size(); ++end) {
        const std::string_view pending = str.substr(start, end - start);
        const bool isTag = ClosesTag(pending);
        // Text runs on until a '<' follows or the string ends. The cuts fall only beside ASCII
        // brackets or at the end, so stepping by bytes never splits a UTF-8 character.
        if (!isTag && end < str.size() && str[end] != '<') continue;

        // Tags take no room: in "a<b>c</b>", "a" is at 0 and "c" at 1.
        const int length = isTag ? 0 : LengthOf(pending);
        _parts.push_back({.isTag = isTag,
                          .isCloseTag = isTag && pending.size() > 1 && pending[1] == '/',
                          .value = std::string(pending),
                          .startIndex = position,
                          .endIndex = isTag ? position : position + length - 1});
        position += length;
        start = end;
    }
}

bool ArabicTaggedString::ClosesTag(std::string_view pending) const {
    if (!pending.ends_with('>')) return false;
    return _tags.empty() || std::ranges::any_of(_tags, [&](const std::string& tag) {
               return pending.find(tag) != std::string_view::npos;
           });
}

void ArabicTaggedString::ConnectTagsToStrings() {
    for (size_t i = 0; i < _parts.size(); ++i) {
        if (_parts[i].isTag) continue;
        if (i > 0 && _parts[i - 1].isTag && !_parts[i - 1].isCloseTag) _parts[i].openTag = _parts[i - 1].value;
        if (i + 1 < _parts.size() && _parts[i + 1].isCloseTag) _parts[i].closeTag = _parts[i + 1].value;
    }
}

}  // namespace veltrix::localization
