#pragma once

#include <string>

#include "engine/base/Bytes.h"
#include "net/kvr/KvrContentData.h"

namespace veltrix::kvrpacker {

/// Packs the files that a description lists. Throws when one is unreadable or two names share a hash.
Bytes PackFolder(const std::string& dataFolder, const net::KvrContentData& content);

}  // namespace veltrix::kvrpacker
