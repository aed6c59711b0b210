#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltrix::localization {

/// A tag, or a stretch of text with the tags right around it. Positions count code points of the text without tags.
struct ArabicTaggedStringPart {
    bool isTag = false;
    bool isCloseTag = false;
    std::string value;
    int startIndex = 0;
    /// Inclusive.
    int endIndex = 0;
    std::string openTag;
    std::string closeTag;

    int CalculateInnerStartIndex(int index) const;
    int GetMaxSubstringCount(int index, int length) const;
    bool IsInInterval(int start, int length) const { return start + length >= startIndex && endIndex >= start; }
    std::string Substring(int index, int length, bool addTags) const;
};

/// A text whose tags stay around their words while it is shaped and reversed. Of nested tags only the innermost
/// survive.
class ArabicTaggedString {
public:
    /// With a list, only what contains one of `tags` counts as a tag; without one, every '>' ends a tag.
    explicit ArabicTaggedString(std::string_view str, std::vector<std::string> tags = {});

    const std::vector<ArabicTaggedStringPart>& Parts() const { return _parts; }
    /// An empty text keeps the old parts.
    void SplitByTags(std::string_view str);

    /// Shaped, in visual order.
    std::string ConstructLtr() const;
    /// Shaped, in reading order.
    std::string ConstructRtl() const;
    /// These make the parts describe the constructed text, which is kept.
    void ApplyAndSplitLtr();
    void ApplyAndSplitRtl();

    std::string Substring(int startIndex, int length, bool addTags) const;

private:
    void FillParts(std::string_view str);
    bool ClosesTag(std::string_view pending) const;
    void ConnectTagsToStrings();

    std::vector<ArabicTaggedStringPart> _parts;
    std::vector<std::string> _tags;
    std::string _constructedLtr;
    std::string _constructedRtl;
};

}  // namespace veltrix::localization
