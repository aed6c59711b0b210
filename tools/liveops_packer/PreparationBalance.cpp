/*
 * Turns one JSON description of a preparation event into several binary resources of a `Kvr`
 * package. `AddPreparationBalance` first builds, checks and adds the event-wide balance, then does
 * the same for each segment in turn. The event's levels mode, read at the start, governs the
 * segments: it decides whether their levels are tied to the package's and is handed to their
 * check. `Ids` reads the optional id lists, and `Add` records each finished container.
 */
#include "liveops_packer/PreparationBalance.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/files/File.h"
#include "engine/base/JsonParse.h"
#include "liveops/preparation/PreparationPackages.h"
#include "liveops/preparation/PreparationRecords.h"
#include "storage/Serializer.h"

namespace veltrix::liveops_packer {

using preparation::EventBalance;
using preparation::LevelsMode;
using preparation::SegmentBalance;

namespace {

// A missing list reads as empty, so the JSON needs to name only the items that change.
std::vector<uint32_t> Ids(const nlohmann::json& entry, const char* key) {
    return entry.value(key, std::vector<uint32_t>());
}

// Lists the resource and stores its bytes under the same path, so a name "balance" gives
// "/balance.bin" in both. Neither should be changed without the other.
void Add(const std::string& name, Bytes bytes, net::KvrContentData& content, std::map<std::string, Bytes>& made) {
    content.resources.push_back({name, "/" + name + ".bin"});
    made[content.resources.back().path] = std::move(bytes);
}

}  // namespace

void AddPreparationBalance(const std::filesystem::path& file, const std::vector<PackedLevel>& packed,
                           net::KvrContentData& content, std::map<std::string, Bytes>& made) {
    const nlohmann::json json = engine::ParseJson<nlohmann::json>(core::File::ReadAllText(file.string()));
    EventBalance balance;
    balance.levelsMode = static_cast<LevelsMode>(json.value("levelsMode", 0));
    balance.finishEventMode = static_cast<preparation::FinishEventMode>(json.value("finishEventMode", 0));
    balance.parallelAnimations = json.value("parallelAnimations", uint8_t{0});
    if (std::string error; !balance.IsDataValid(error)) throw BundleError(file.string() + ": " + error);
    Add(preparation::PathHelper::GetBalancePath(0), storage::SerializeContainer(balance), content, made);
    // Required, unlike most members here: a description without "segments" throws.
    for (const nlohmann::json& entry : json.at("segments")) {
        SegmentBalance segment;
        segment.startItemIds = Ids(entry, "startItemIds");
        segment.meta.currencyStartValue = entry.value("currencyStartValue", 0u);
        const nlohmann::json levels = entry.value("levels", nlohmann::json::array());
        // Only the default mode pairs levels with the package's by position, so only there must
        // the package hold enough. Three described levels against two packed ones are refused,
        // while two against three leave the last unused.
        if (balance.levelsMode == LevelsMode::Default && levels.size() > packed.size()) {
            throw BundleError(
                fmt::format("{}: {} levels, but the package holds {}", file.string(), levels.size(), packed.size()));
        }
        for (size_t i = 0; i < levels.size(); ++i) {
            preparation::LevelBalance level;
            level.difficulty = levels[i].value("difficulty", 0u);
            // The packed level's difficulty replaces whatever the JSON gave, so that the two
            // cannot disagree. In other modes the JSON's difficulty stands, or 0, and no level id
            // is set here.
            if (balance.levelsMode == LevelsMode::Default) {
                level.levelId = packed[i].id;
                level.difficulty = packed[i].difficulty;
            }
            level.hideItemIds = Ids(levels[i], "hideItemIds");
            level.showItemIds = Ids(levels[i], "showItemIds");
            level.finalHideItemIds = Ids(levels[i], "finalHideItemIds");
            segment.levels.push_back(std::move(level));
        }
        // Steps are separate from levels and take nothing from the package: points and item lists
        // come from the JSON alone.
        for (const nlohmann::json& source : entry.value("steps", nlohmann::json::array())) {
            preparation::StepBalance step;
            step.points = source.value("points", 0u);
            step.hideItemIds = Ids(source, "hideItemIds");
            step.showItemIds = Ids(source, "showItemIds");
            step.finalHideItemIds = Ids(source, "finalHideItemIds");
            segment.steps.push_back(std::move(step));
        }
        for (const nlohmann::json& source : entry.value("payments", nlohmann::json::array())) {
            segment.payments.push_back(
                {source.value("mode", 0), source.value("difficulty", 0), source.value("value", 0u)});
        }
        const uint32_t number = entry.value("segment", 0u);
        // The segment does not carry the levels mode itself, so the check is given it from the
        // event's balance.
        if (std::string error; !segment.IsDataValid({balance.levelsMode}, error)) {
            throw BundleError(fmt::format("{}: segment {}: {}", file.string(), number, error));
        }
        Add(preparation::PathHelper::GetSegmentPath(0, number), storage::SerializeContainer(segment), content, made);
    }
}

}  // namespace veltrix::liveops_packer
