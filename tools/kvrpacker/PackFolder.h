#pragma once

#include <map>
#include <string>

#include "engine/base/Bytes.h"
#include "net/kvr/KvrContentData.h"

namespace veltrix::kvrpacker {

/// Packs the files that a description lists. A resource whose path `made` holds takes those bytes instead, for content
/// that a tool made rather than read. Throws when a file is unreadable or two names share a hash.
Bytes PackFolder(const std::string& dataFolder, const net::KvrContentData& content,
                 const std::map<std::string, Bytes>& made = {});

}  // namespace veltrix::kvrpacker
