#pragma once

#include "localization/files/StringTable.h"
#include "localization/packs/AlpkvModels.h"

namespace veltrix::localization {

/// The entries of a table's string pack, by name hash, ready for a `KvrWriter`.
/// In hash mode, two keys with the same hash throw.
std::map<uint32_t, Bytes> WriteStringPack(const StringTable& table, AlpkvKeyMode keyMode);

}  // namespace veltrix::localization
