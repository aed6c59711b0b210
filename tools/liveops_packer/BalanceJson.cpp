/*
 * Turns a JSON file of balances by segment into packed resources, and stops at the first mistake
 * with an error that names the place. AddSegmentBalances drives the work: it checks the outer
 * object, hands each entry to the caller's pack function, and files the bytes under the resource's
 * path. The other two functions are helpers for checking and reading single objects.
 */
#include "liveops_packer/BalanceJson.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/files/File.h"
#include "engine/assets/BundleManifest.h"
#include "engine/base/JsonParse.h"
#include "liveops/events/EventsAdapters.h"

namespace veltrix::liveops_packer {

using nlohmann::json;

// Rejects what is unknown but does not ask for what is missing; that shows up when a member is
// read with at().
void RequireMembers(const json& object, std::initializer_list<std::string_view> known, const std::string& where) {
    if (!object.is_object()) throw BundleError(where + " must be an object");
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(known, key) == known.end())
            throw BundleError(fmt::format("{}: unknown member \"{}\"", where, key));
    }
}

uint8_t RewardTypeByName(const json& reward, const std::string& where) {
    const std::string name = reward.at("type").get<std::string>();
    for (const auto& [known, type] :
         {std::pair{"Hints", events::EventsRewardType::Hints}, std::pair{"Coins", events::EventsRewardType::Coins},
          std::pair{"Custom", events::EventsRewardType::Custom}}) {
        // The match is exact, so "coins" is refused.
        if (name == known) return static_cast<uint8_t>(type);
    }
    throw BundleError(fmt::format("{}: the reward type must be Hints, Coins or Custom, not \"{}\"", where, name));
}

void AddSegmentBalances(const std::filesystem::path& file,
                        const std::function<Bytes(const json& segment, const std::string& where)>& pack,
                        const std::function<std::string(uint8_t segment)>& name, net::KvrContentData& content,
                        std::map<std::string, Bytes>& made) {
    const std::string where = file.string();
    try {
        const json source = engine::ParseJson<json>(core::File::ReadAllText(where));
        RequireMembers(source, {"segments"}, where);
        std::set<uint32_t> segments;
        for (const json& entry : source.at("segments")) {
            // Read wider than a byte so that 256 reaches the range check below, instead of
            // wrapping to 0 and passing for the fallback.
            const uint32_t segment = entry.at("segment").get<uint32_t>();
            const std::string at = fmt::format("{}: segment {}", where, segment);
            if (segment > UINT8_MAX) throw BundleError(at + ": a segment is one byte");
            if (!segments.insert(segment).second) throw BundleError(at + " is given twice");
            Bytes bytes = pack(entry, at);
            const std::string resource = name(static_cast<uint8_t>(segment));
            content.resources.push_back({resource, "/" + resource + ".bin"});
            // The key is the path just stored in content, which ties the bytes to their resource.
            // Entries packed before a later one fails stay in both containers.
            made[content.resources.back().path] = std::move(bytes);
        }
        // Checked after the loop, because the segments may come in any order.
        if (!segments.contains(0)) throw BundleError(where + ": segment 0, every player's fallback, is missing");
    } catch (const json::exception& error) {
        // JSON errors do not know the file, so it is added here; a BundleError from above already
        // carries its place and passes through.
        throw BundleError(fmt::format("{}: {}", where, error.what()));
    }
}

}  // namespace veltrix::liveops_packer
