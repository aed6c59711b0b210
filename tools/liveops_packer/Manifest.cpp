/*
 * Turns a module folder's JSON manifest into checked package descriptions. `Load` reads the whole
 * text, holds it to the settings schema, parses it, then runs `Validate` on each package and
 * compares the names. A broken rule leaves `Require` as a `BundleError`, and `Load` puts the
 * manifest's path in front of it. Code that packs a loaded manifest can therefore rely on one of
 * the three known kinds.
 */
#include "liveops_packer/Manifest.h"

#include <fstream>
#include <iterator>
#include <set>

#include "core/files/SafePath.h"
#include "engine/base/Strings.h"

namespace veltrix::liveops_packer {

namespace fs = std::filesystem;

namespace {

void Require(bool condition, const std::string& problem) {
    if (!condition) throw BundleError(problem);
}

/// A path beside the manifest, which may not lead out of the module's folder.
void RequireInside(const std::string& path, const PackageSource& package) {
    Require(core::SafePath::IsSafeRelative(path), package.name + ": " + path + " is not a path inside the module");
}

// The kind decides which members are looked at. A string pack is done after its tables, so its
// folder, levels and balances are not examined, while the other two kinds need a folder that
// exists.
void Validate(const PackageSource& package, const fs::path& moduleFolder) {
    Require(!package.name.empty() && core::SafePath::IsSafeRelative(package.name) &&
                package.name.find('/') == std::string::npos,
            "\"" + package.name + "\" is no file name");
    // An empty extension doubles as the test for an unknown kind, so a new kind has to be given
    // its extension in `PackageExtension` before a manifest may use it.
    Require(!PackageExtension(package.kind).empty(), package.name + ": the kind must be bundle, kvr or strings");
    if (package.kind == "strings") {
        Require(!package.tables.empty(), package.name + ": a string pack needs its tables");
        for (const std::string& table : package.tables) RequireInside(table, package);
        return;
    }
    RequireInside(package.folder, package);
    Require(fs::is_directory(moduleFolder / package.folder), package.name + ": " + package.folder + " is no folder");
    if (!package.levels.empty()) {
        Require(package.kind == "kvr", package.name + ": only a kvr package holds levels");
        RequireInside(package.levels, package);
    }
    for (const std::string* balance : {&package.balance, &package.postcardBalance, &package.mapBalance}) {
        if (balance->empty()) continue;
        Require(package.kind == "kvr", package.name + ": only a kvr package holds a balance");
        RequireInside(*balance, package);
    }
    // Each filled member counts 1: `balance` with `mapBalance` gives 2 and is refused, while none
    // at all gives 0 and passes.
    const int balances = !package.balance.empty() + !package.postcardBalance.empty() + !package.mapBalance.empty();
    Require(balances <= 1, package.name + ": a package holds one event type's balance");
}

}  // namespace

std::string_view PackageExtension(std::string_view kind) {
    if (kind == "bundle") return ".bundle";
    if (kind == "kvr" || kind == "strings") return ".kvr";
    return {};
}

ModuleManifest ModuleManifest::Load(const fs::path& moduleFolder) {
    const fs::path path = moduleFolder / kFileName;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BundleError(path.string() + " cannot be read");
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    try {
        SettingsTypes::Register<ModuleManifest>();
        // Strict, unlike a game that reads newer content: a misspelt member would silently pack nothing.
        const std::vector<std::string> problems = SettingsTypes::Check(kSettingsType, text);
        // Has to come before the parse, whose result is dereferenced without a test of its own.
        Require(problems.empty(), Join(problems, "; "));
        ModuleManifest manifest = *SettingsTypes::Parse<ModuleManifest>(text);
        std::set<std::string> names;
        for (const PackageSource& package : manifest.packages) {
            Validate(package, moduleFolder);
            // Names are compared without extensions, so a bundle and a `Kvr` package both named
            // "x" are refused, although "x.bundle" and "x.kvr" would differ.
            Require(names.insert(package.name).second, "two packages are named " + package.name);
        }
        return manifest;
    } catch (const BundleError& error) {
        throw BundleError(path.string() + ": " + error.what());
    }
}

}  // namespace veltrix::liveops_packer
