#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Settings.h"

namespace veltrix::liveops_packer {

/// One package of a module, as its manifest gives it.
struct PackageSource {
    /// The file's name on the back end, without its extension.
    std::string name;
    /// "bundle", "kvr" or "strings".
    std::string kind;
    /// The package's own sources, beside the manifest: every file of a bundle or a `Kvr` package.
    std::string folder;
    /// A `Kvr` package's level recipes, beside the manifest: `Recipes::LoadSeries`.
    std::string levels;
    /// A string pack's tables, beside the manifest, joined in this order.
    std::vector<std::string> tables;
    /// A string pack holds hashes in place of keys.
    bool hashKeys = false;
    /// Levels are named by their number alone, "1", rather than "<series>/1".
    bool numberedLevels = false;
    /// A `Kvr` package's preparation-event balance, beside the manifest (`AddPreparationBalance`).
    std::string balance;
    /// A `Kvr` package's postcard-event balances, beside the manifest (`AddPostcardBalance`).
    std::string postcardBalance;
    /// A `Kvr` package's map-event balances, beside the manifest (`AddMapBalance`).
    std::string mapBalance;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("name", &PackageSource::name),
                              Setting("kind", &PackageSource::kind),
                              Setting("folder", &PackageSource::folder),
                              Setting("levels", &PackageSource::levels),
                              Setting("tables", &PackageSource::tables),
                              Setting("hashKeys", &PackageSource::hashKeys),
                              Setting("numberedLevels", &PackageSource::numberedLevels),
                              Setting("balance", &PackageSource::balance),
                              Setting("postcardBalance", &PackageSource::postcardBalance),
                              Setting("mapBalance", &PackageSource::mapBalance)};
    }
};

/// `assets/liveops/<module>/packages.json`, which says what the build packs of the module's sources.
struct ModuleManifest {
    static constexpr std::string_view kSettingsType = "LiveOpsPackages";
    static constexpr std::string_view kFileName = "packages.json";

    std::vector<PackageSource> packages;

    static constexpr auto Schema() { return SettingsSchema{Setting("packages", &ModuleManifest::packages)}; }

    /// The module folder's manifest. Throws, naming what is wrong: an unknown member or kind, a name that two packages
    /// share or that is no plain file name, a package that lacks its sources.
    static ModuleManifest Load(const std::filesystem::path& moduleFolder);
};

/// The extension of a kind's package file: ".bundle" or ".kvr".
std::string_view PackageExtension(std::string_view kind);

}  // namespace veltrix::liveops_packer
