#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "levels/model/ArrowMechanic.h"
#include "levels/model/LevelData.h"

namespace veltrix::net {
class KvrPackageParserBase;
}

namespace veltrix::levels {

/// A place in the sequence where mechanics are met for the first time.
struct MechanicMilestone {
    int32_t sequenceIndex = 0;
    int32_t levelId = 0;
    std::vector<ArrowMechanic> mechanics;

    bool operator==(const MechanicMilestone&) const = default;
};

/// Which levels of a pack use which mechanic, so that nobody has to decode them to find out.
class LevelsMechanicsManifest {
public:
    static constexpr std::string_view kResourceName = "mechanics_manifest";
    static constexpr int kSupportedVersion = 1;

    /// Reports a text that it cannot use.
    static std::optional<LevelsMechanicsManifest> TryParse(std::string_view text);
    /// A pack need not have one.
    static std::optional<LevelsMechanicsManifest> TryReadManifest(const net::KvrPackageParserBase& pack);

    static LevelsMechanicsManifest FromLevels(std::span<const LevelData> levels);
    std::string ToJson() const;

    bool IsEmpty() const { return _data.empty(); }
    bool HasMechanicAt(ArrowMechanic mechanic, int32_t levelId) const;
    /// The smallest listed id above the given one.
    std::optional<int32_t> TryGetNextLevelId(ArrowMechanic mechanic, int32_t afterLevelId) const;

    /// In the order of the sequence. Each mechanic belongs to one of them at most.
    std::vector<MechanicMilestone> BuildMilestones(std::span<const int32_t> sequence) const;

private:
    /// The ids are sorted, and no list is empty.
    std::map<ArrowMechanic, std::vector<int32_t>> _data;
};

/// The first milestone after a position of the sequence.
std::optional<MechanicMilestone> TryGetNextMilestone(std::span<const MechanicMilestone> milestones,
                                                     int32_t sequencePosition);

}  // namespace veltrix::levels
