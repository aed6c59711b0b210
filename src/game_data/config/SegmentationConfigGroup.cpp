/*
 * Keeps the thresholds twice, as the configured text and as the parsed numbers that the getter
 * returns. Validate parses the text again, and UseDefaults replaces both together so that ToString
 * prints what is in force.
 */
#include "game_data/config/SegmentationConfigGroup.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace veltrix::game_data {

namespace {

constexpr std::string_view kDefaultThresholds = "26, 52, 99";

/// Empty unless every piece is a positive number.
std::vector<int32_t> ParseThresholds(std::string_view text) {
    std::vector<int32_t> thresholds;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<int32_t> threshold = ParseInt(piece);
        // One bad piece rejects the whole list: 10,0,30 gives no thresholds, not 10 and 30.
        if (!threshold || *threshold < 1) return {};
        thresholds.push_back(*threshold);
    }
    return thresholds;
}

}  // namespace

// Fills both fields at once, so the getter has thresholds before Validate runs.
SegmentationConfigGroup::SegmentationConfigGroup() {
    UseDefaults();
}

std::vector<ConfigParameter> SegmentationConfigGroup::Parameters() {
    return {{"levels_thresholds", &_levelsThresholds}};
}

void SegmentationConfigGroup::Validate() {
    const std::string text = _levelsThresholds.value_or("");
    _parsedThresholds = ParseThresholds(text);
    if (!_parsedThresholds.empty()) return;
    ReportInvalidValue(fmt::format("levels_thresholds = '{}' is invalid", text));
    UseDefaults();
}

void SegmentationConfigGroup::UseDefaults() {
    _levelsThresholds = kDefaultThresholds;
    // The result is not checked here, so the default text must itself hold only positive numbers.
    _parsedThresholds = ParseThresholds(kDefaultThresholds);
}

std::string SegmentationConfigGroup::ToString() const {
    return "Segmentation: levels_thresholds = " + _levelsThresholds.value_or("");
}

}  // namespace veltrix::game_data
