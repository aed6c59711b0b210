#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"

namespace veltrix::liveops_packer {

struct PackedPackage {
    /// The package's file name: its name and the extension of its kind.
    std::string file;
    Bytes bytes;
};

/// Packs every package that a module folder's manifest lists, in its order. Level recipes take their tiers, shapes
/// and schemes from the core recipes' folder. The same sources always give the same bytes.
///
/// Throws, naming the file, for a source that does not pack: settings of a known type with a wrong value, a string
/// table that lacks a language, a level recipe that gives no level that passes review.
std::vector<PackedPackage> PackModule(const std::filesystem::path& moduleFolder,
                                      const std::filesystem::path& coreRecipes);

/// Registers the settings types that packing checks. A module whose settings should fail the build when wrong adds
/// its types here.
void RegisterCheckedSettings();

}  // namespace veltrix::liveops_packer
