#pragma once

#include "engine/base/Bytes.h"
#include "localization/files/StringTable.h"
#include "localization/packs/AlpkvModels.h"

namespace veltrix::string_packer {

/// A table as a string pack: a `Kvr` package of its language files, which additional localization providers read.
Bytes PackStrings(const localization::StringTable& table, localization::AlpkvKeyMode keyMode);

}  // namespace veltrix::string_packer
