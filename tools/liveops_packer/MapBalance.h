#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "liveops_packer/PostcardBalance.h"
#include "net/kvr/KvrContentData.h"

namespace veltrix::liveops_packer {

/// Packs a map event's balances, described in JSON, as the Levels package's "map_simple_balance" (segment 0) and
/// "map_simple_balance_<segment>". Each segment's stages take the package's levels in order, with their difficulties;
/// its medals are one a stage, valued by the stage's index, at the stage's running level total, and a reward is given
/// at a level of its stage (its last by default). Every balance is held to the checks that the game runs, so a package
/// that the game would refuse is never made.
void AddMapBalance(const std::filesystem::path& file, const std::vector<PackedLevel>& levels,
                   net::KvrContentData& content, std::map<std::string, Bytes>& made);

}  // namespace veltrix::liveops_packer
