/*
 * Turns a JSON text or decoded levels into a map from mechanic to level ids, and answers lookups
 * on it. TryReadManifest passes a pack's text to TryParse, while FromLevels collects the same data
 * from the levels themselves. Both sort the id lists and leave out mechanics without levels, which
 * the binary searches and IsEmpty rely on. BuildMilestones then walks a sequence of ids and notes
 * where each mechanic first appears, and TryGetNextMilestone searches the resulting list.
 */
#include "levels/pack/LevelsMechanicsManifest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "levels/description/JsonFields.h"
#include "levels/model/LevelDataExtension.h"
#include "net/kvr/KvrPackageParserBase.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::levels {
namespace {

using platform::HandledExceptionReason;

/// By the value of `ArrowMechanic`.
constexpr std::array kMechanicKeys = {"portal",      "stop_point", "redirect_zone",
                                      "locked_zone", "two_sided",  "binded_arrows"};

// Gives back `nullopt` so that a caller can report and fail in a single return statement.
std::nullopt_t Report(HandledExceptionReason reason, std::string_view message) {
    platform::ErrorAnalytics::SendHandledException("mechanics_manifest", reason, "TryParse", message);
    return std::nullopt;
}

}  // namespace

// The handler around the whole body turns an exception from the JSON parser or the field readers
// into a report and `nullopt`.
std::optional<LevelsMechanicsManifest> LevelsMechanicsManifest::TryParse(std::string_view text) try {
    // A blank text becomes a null value, so it is reported as null on the next line and not as a
    // syntax error.
    const Json root = IsBlank(text) ? Json() : json::Parse(text);
    if (root.is_null()) return Report(HandledExceptionReason::parse_error, "null after deserialization");
    if (const int32_t version = json::Integer(json::Field(root, "version")); version != kSupportedVersion) {
        return Report(HandledExceptionReason::invalid_value,
                      fmt::format("unsupported version {}, expected {}", version, kSupportedVersion));
    }
    LevelsMechanicsManifest manifest;
    const Json& mechanics = json::Field(root, "mechanics");
    // The index doubles as the enum value. Names outside the key table are never looked up, and a
    // null `mechanics` gives an empty manifest, not a failure.
    for (size_t value = 0; value < kMechanicKeys.size() && !mechanics.is_null(); ++value) {
        std::vector<int32_t> ids = json::Integers(json::Field(mechanics, kMechanicKeys[value]));
        // Every lookup searches by halves; sorting costs little and spares a pack written out of order.
        std::ranges::sort(ids);
        if (!ids.empty()) manifest._data[static_cast<ArrowMechanic>(value)] = std::move(ids);
    }
    return manifest;
} catch (const std::exception& failure) {
    return Report(HandledExceptionReason::parse_error, failure.what());
}

// A pack without the resource yields `nullopt` with no report; TryParse reports just a text that
// was found.
std::optional<LevelsMechanicsManifest> LevelsMechanicsManifest::TryReadManifest(const net::KvrPackageParserBase& pack) {
    const auto text = pack.TryGetResourceString(kResourceName);
    return text ? TryParse(*text) : std::nullopt;
}

LevelsMechanicsManifest LevelsMechanicsManifest::FromLevels(std::span<const LevelData> levels) {
    LevelsMechanicsManifest manifest;
    for (const LevelData& level : levels) {
        for (const ArrowMechanic mechanic : GetMechanics(level)) manifest._data[mechanic].push_back(level.id);
    }
    // The levels may come in any order, so the lists are sorted once all ids are in.
    for (auto& [mechanic, ids] : manifest._data) std::ranges::sort(ids);
    return manifest;
}

std::string LevelsMechanicsManifest::ToJson() const {
    Json mechanics = Json::object();
    for (const auto& [mechanic, ids] : _data) mechanics[kMechanicKeys[static_cast<size_t>(mechanic)]] = ids;
    return Json{{"version", kSupportedVersion}, {"mechanics", mechanics}}.dump();
}

bool LevelsMechanicsManifest::HasMechanicAt(ArrowMechanic mechanic, int32_t levelId) const {
    const auto listed = _data.find(mechanic);
    return listed != _data.end() && std::ranges::binary_search(listed->second, levelId);
}

std::optional<int32_t> LevelsMechanicsManifest::TryGetNextLevelId(ArrowMechanic mechanic, int32_t afterLevelId) const {
    const auto listed = _data.find(mechanic);
    if (listed == _data.end()) return std::nullopt;
    // The bound is strict: with ids 5 and 9, asking after 5 gives 9, and asking after 9 gives
    // nothing.
    const auto next = std::ranges::upper_bound(listed->second, afterLevelId);
    return next == listed->second.end() ? std::nullopt : std::optional(*next);
}

std::vector<MechanicMilestone> LevelsMechanicsManifest::BuildMilestones(std::span<const int32_t> sequence) const {
    std::vector<MechanicMilestone> milestones;
    std::array<bool, kMechanicKeys.size()> isSeen{};
    for (int32_t position = 0; position < std::ssize(sequence); ++position) {
        MechanicMilestone milestone{position, sequence[position]};
        for (const auto& [mechanic, ids] : _data) {
            // The order of the two tests matters: the exchange marks the mechanic as seen, so it
            // may run only for a level that has it. With portals in levels 4 and 7, the sequence
            // 9, 7, 4 gives one milestone, at position 1 for level 7.
            if (HasMechanicAt(mechanic, milestone.levelId) &&
                !std::exchange(isSeen[static_cast<size_t>(mechanic)], true)) {
                milestone.mechanics.push_back(mechanic);
            }
        }
        if (!milestone.mechanics.empty()) milestones.push_back(std::move(milestone));
    }
    return milestones;
}

std::optional<MechanicMilestone> TryGetNextMilestone(std::span<const MechanicMilestone> milestones,
                                                     int32_t sequencePosition) {
    // Needs milestones in ascending sequence order, as BuildMilestones makes them. With milestones
    // at 0 and 6, position 0 gives the one at 6.
    const auto next = std::ranges::upper_bound(milestones, sequencePosition, {}, &MechanicMilestone::sequenceIndex);
    return next == milestones.end() ? std::nullopt : std::optional(*next);
}

}  // namespace veltrix::levels
