#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Bytes.h"
#include "net/kvr/KvrContentData.h"

// What the event types' balance sources share: strict members, reward types by name, and one balance a segment.
namespace veltrix::liveops_packer {

/// Strict about members: a misspelt one would silently pack a default.
void RequireMembers(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                    const std::string& where);

/// "Hints", "Coins" or "Custom", as the events' reward type.
uint8_t RewardTypeByName(const nlohmann::json& reward, const std::string& where);

/// Reads `{"segments": [{"segment": N, ...}, ...]}` and packs each segment's balance, which `pack` makes and checks,
/// under the resource name that `name` gives for N. A segment is one byte, given once, and segment 0, which every
/// player falls back to, must be there.
void AddSegmentBalances(const std::filesystem::path& file,
                        const std::function<Bytes(const nlohmann::json& segment, const std::string& where)>& pack,
                        const std::function<std::string(uint8_t segment)>& name, net::KvrContentData& content,
                        std::map<std::string, Bytes>& made);

}  // namespace veltrix::liveops_packer
