#pragma once

#include <functional>
#include <string>
#include <vector>

#include "localization/controller/ILocalizationController.h"

namespace veltrix::kit {

/// Keeps rich-text tags and placeholders whole while Arabic is put in visual order, by swapping them for markers.
/// The result is for a plain `SetText`; a label that is filled through `ShowText` needs none of this.
class VeltrixArabicFixer {
public:
    using Tokens = std::vector<std::string>;

    static constexpr std::string_view kMarkerOpen = "~^";
    static constexpr std::string_view kMarkerClose = "^~";

    /// Gives the text with markers. `customPattern` is a regular expression for what to protect instead.
    static std::string Extract(const std::string& input, Tokens& tokens, const std::string& customPattern = {});
    /// Pairs of tags that now stand the wrong way round are swapped. A marker without a token stays.
    static std::string Restore(const std::string& input, const Tokens& tokens);
    static std::string TransformPreservingTags(const std::string& input,
                                               const std::function<std::string(const std::string&)>& transform,
                                               const std::string& customPattern = {});
    /// Other languages come back unchanged.
    static std::string PassthroughArabic(const localization::ILocalizationController& strings, const std::string& text);
    static bool ContainsMarkers(const std::string& input);
};

}  // namespace veltrix::kit
