#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "net/kvr/KvrContentData.h"

namespace veltrix::liveops_packer {

/// A level that the package holds, as a balance names it.
struct PackedLevel {
    /// Its resource name in the package, which the balance gives as the level's id.
    std::string id;
    uint32_t difficulty = 0;
};

/// Packs a postcard event's balances, described in JSON, as the Levels package's "postcard_balance" (segment 0) and
/// "postcard_balance_<segment>". Each segment's stages take the package's levels in order, with their difficulties,
/// and its awards are one a stage, valued by the stage's index, at the stage's last level. Every balance is held to
/// the checks that the game runs, so a package that the game would refuse is never made.
void AddPostcardBalance(const std::filesystem::path& file, const std::vector<PackedLevel>& levels,
                        net::KvrContentData& content, std::map<std::string, Bytes>& made);

}  // namespace veltrix::liveops_packer
