#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "liveops_packer/PostcardBalance.h"
#include "net/kvr/KvrContentData.h"

namespace veltrix::liveops_packer {

/// Packs a preparation event's balance, described in JSON, as the Levels package's "balance" and "segment<N>"
/// containers. The event's own levels take the ids and difficulties of the package's levels in order, so that what a
/// level pays is what its player faced. The balance is held to the checks the game runs, so a package that the game
/// would drop is never made.
void AddPreparationBalance(const std::filesystem::path& file, const std::vector<PackedLevel>& packed,
                           net::KvrContentData& content, std::map<std::string, Bytes>& made);

}  // namespace veltrix::liveops_packer
