/*
 * Packs a module's packages into bytes, one after another in manifest order. `PackModule` loads
 * the manifest and picks the packer by kind: a bundle's folder goes straight to the bundle packer,
 * a `Kvr` package through `PackKvr` and a string pack through `PackStrings`. In `PackKvr` two
 * collections travel together: `content` lists the resources, and `made` holds the bytes of those
 * that are generated rather than read from the folder. The steps that generate levels and balances
 * add to both, and `PackFolder` gets both at the end.
 */
#include "liveops_packer/PackModule.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bundle_packer/BundlePacker.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "kvrpacker/KVRDataPacker.h"
#include "kvrpacker/PackFolder.h"
#include "level_generator/LevelGenerator.h"
#include "levels/description/LevelDescription.h"
#include "liveops_packer/Manifest.h"
#include "liveops_packer/MapBalance.h"
#include "liveops_packer/PostcardBalance.h"
#include "liveops_packer/PreparationBalance.h"
#include "localization/files/StringTable.h"
#include "string_packer/StringPack.h"

namespace veltrix::liveops_packer {

namespace fs = std::filesystem;

namespace {

/// Typed settings travel in `Kvr` packages too, as JSON resources; they are held to the same check as a bundle's.
void CheckJsonResources(const fs::path& folder, const net::KvrContentData& content) {
    for (const net::KvrContentResource& resource : content.resources) {
        // The content description itself is passed over. Other files are checked by the "$type"
        // they name, and an object without one goes to the check with an empty type.
        if (!resource.path.ends_with(".json") || resource.name == net::KvrContentData::kResourceName) continue;
        const std::string text = core::File::ReadAllText(core::Path::Combine(folder.string(), resource.path));
        try {
            const Json json = ParseBundleJson(text);
            if (json.is_object()) bundle_packer::CheckSettings(json.value("$type", ""), text);
        } catch (const BundleError& error) {
            throw BundleError(fmt::format("{}{}: {}", folder.string(), resource.path, error.what()));
        }
    }
}

/// Each series' levels, described as the game reads them, as resources "<series>/<number>" (or "<number>") in a
/// category of the series. Every one has passed the generator's review, which proves it winnable and free of dead ends.
/// Gives the levels made, in order.
std::vector<PackedLevel> AddLevels(const fs::path& recipes, const fs::path& coreRecipes, bool numbered,
                                   net::KvrContentData& content, std::map<std::string, Bytes>& made) {
    const level_generator::Recipes core = level_generator::Recipes::Load(coreRecipes);
    std::vector<PackedLevel> packed;
    for (const level_generator::Series& series : level_generator::Recipes::LoadSeries(recipes)) {
        const std::vector<levels::LevelData> levels = level_generator::GenerateSeries(core, series);
        content.categories.push_back({series.name, static_cast<int>(levels.size())});
        for (const levels::LevelData& level : levels) {
            // Level 4 of a series "a" is named "a/4" and stored at "/a/4.json", or "4" and
            // "/4.json" when numbered. The same name goes into `packed`, as balances refer to a
            // level by its resource name.
            const std::string name = numbered ? std::to_string(level.id) : fmt::format("{}/{}", series.name, level.id);
            content.resources.push_back({name, "/" + name + ".json"});
            // Keyed by the path just listed in `content`, so that the listing and its bytes stay
            // matched.
            made[content.resources.back().path] = ToBytes(levels::DescribeLevel(level));
            packed.push_back({name, static_cast<uint32_t>(level.difficulty)});
        }
    }
    return packed;
}

// The order matters: the folder is described first, then its JSON is checked, then levels are
// generated, and balances come last because they refer to those levels.
Bytes PackKvr(const fs::path& moduleFolder, const fs::path& coreRecipes, const PackageSource& package) {
    const fs::path folder = moduleFolder / package.folder;
    net::KvrContentData content = kvrpacker::KVRDataPacker().Describe(folder.string());
    content.packageName = package.name;
    // Runs while `content` still lists only what the folder gave. Generated resources have no file
    // there, so the check's read from disk would not find them.
    CheckJsonResources(folder, content);
    std::map<std::string, Bytes> made;
    // Stays empty for a package without recipes, and then a postcard or map balance whose stages
    // ask for even one level is refused.
    std::vector<PackedLevel> levels;
    if (!package.levels.empty()) {
        try {
            levels = AddLevels(moduleFolder / package.levels, coreRecipes, package.numberedLevels, content, made);
        } catch (const std::exception& error) {
            throw BundleError((moduleFolder / package.levels).string() + ": " + error.what());
        }
    }
    // The manifest's validation lets at most one of these three balances be set, so no more than
    // one of the calls below runs.
    if (!package.balance.empty()) AddPreparationBalance(moduleFolder / package.balance, levels, content, made);
    if (!package.postcardBalance.empty())
        AddPostcardBalance(moduleFolder / package.postcardBalance, levels, content, made);
    if (!package.mapBalance.empty()) AddMapBalance(moduleFolder / package.mapBalance, levels, content, made);
    return kvrpacker::PackFolder(folder.string(), content, made);
}

Bytes PackStrings(const fs::path& moduleFolder, const PackageSource& package) {
    localization::StringTable joined;
    for (const std::string& name : package.tables) {
        const fs::path path = moduleFolder / name;
        try {
            localization::StringTable table = localization::StringTable::Parse(core::File::ReadAllText(path.string()));
            // Merging moves over only the rows whose keys `joined` lacks and leaves the rest
            // behind. If `joined` has "a" and "b" and the table has "b" and "c", then "c" moves
            // and "b" stays, so whatever remains is a duplicate, and the packing stops rather than
            // choose between two texts.
            joined.rows.merge(table.rows);
            if (!table.rows.empty()) throw BundleError("\"" + table.rows.begin()->first + "\" is in an earlier table");
        } catch (const std::exception& error) {
            throw BundleError(path.string() + ": " + error.what());
        }
    }
    return string_packer::PackStrings(
        joined, package.hashKeys ? localization::AlpkvKeyMode::Hash : localization::AlpkvKeyMode::String);
}

}  // namespace

std::vector<PackedPackage> PackModule(const fs::path& moduleFolder, const fs::path& coreRecipes) {
    // Comes before any package is packed, so that the checked types are registered by the time
    // settings are examined.
    RegisterCheckedSettings();
    std::vector<PackedPackage> packed;
    // The temporary manifest lives as long as the loop because `packages` is a data member of it.
    // An accessor returning a reference would not extend its life this way before C++23.
    for (const PackageSource& package : ModuleManifest::Load(moduleFolder).packages) {
        Bytes bytes;
        if (package.kind == "bundle") {
            bytes = bundle_packer::PackFolder(moduleFolder / package.folder);
        } else if (package.kind == "kvr") {
            // Only `Kvr` packages need the core recipes, for generating their levels.
            bytes = PackKvr(moduleFolder, coreRecipes, package);
        } else {
            // Must be "strings": loading the manifest has refused any other kind.
            bytes = PackStrings(moduleFolder, package);
        }
        packed.push_back({package.name + std::string(PackageExtension(package.kind)), std::move(bytes)});
    }
    return packed;
}

}  // namespace veltrix::liveops_packer
