/*
 * Reads resources out of package files found by type and package id, in two formats. Bundle reads
 * go through LoadBundle, which on the main thread shares bundles already opened in the same frame
 * through engine state. Kvr reads fetch one resource by its name hash and keep nothing between
 * calls. Failures to read an existing file are reported to analytics and then look to the caller
 * like an absent package.
 */
#include "liveops/events/packages/PackageReaders.h"

#include <fmt/format.h>

#include "core/files/File.h"
#include "engine/base/Workers.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Routine.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/packages/PackagesUtils.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"

namespace veltrix::events {
namespace {

struct OpenedPackage {
    std::string path;
    Bytes bytes;
    BundlePtr bundle;
};

// Touched only on the main thread, as LoadBundle returns before reaching it on others; it has no
// lock.
struct OpenedThisFrame {
    std::vector<OpenedPackage> packages;
};

}  // namespace

bool AssetBundleReader::TryCheckResourcesExists(EventPackageType type, uint32_t packageId, uint32_t eventId,
                                                std::map<std::string, bool>& resources) const {
    const BundlePtr bundle = LoadBundle(type, packageId, eventId);
    // The map keeps its former values in this case, so callers must check the result before
    // reading it.
    if (!bundle) return false;
    for (auto& [name, present] : resources) present = bundle->Contains(name);
    bundle->Unload(true);
    return true;
}

BundlePtr AssetBundleReader::LoadBundle(EventPackageType type, uint32_t packageId, uint32_t eventId) const {
    const std::string path = PackagesUtils::GetPackagePathSaveFull(type, packageId);
    if (!core::File::Exists(path)) return nullptr;
    try {
        Bytes bytes = core::File::ReadAllBytes(path);
        if (!Workers::IsMainThread()) return Bundle::Open(bytes);
        std::vector<OpenedPackage>& opened = Engine::State<OpenedThisFrame>().packages;
        // The path alone isn't enough: when a file changes within a frame, the older entry stays
        // in the list beside the new one, and the bytes tell them apart.
        const auto same = std::ranges::find_if(
            opened, [&](const OpenedPackage& package) { return package.path == path && package.bytes == bytes; });
        if (same != opened.end()) return same->bundle->Share();
        BundlePtr bundle = Bundle::Open(bytes);
        // Held until the next frame, which frees them: a banner and a widget shown together read many things of one
        // package in the same frame, and each would unpack it again. A changed file is opened afresh.
        if (opened.empty()) CallNextFrame([] { Engine::State<OpenedThisFrame>().packages.clear(); });
        // Must come after the emptiness check above, which schedules one clearing for the whole
        // batch. The bytes are moved only now because opening the bundle needed them.
        opened.push_back({path, std::move(bytes), bundle->Share()});
        return bundle;
    } catch (const std::exception& exception) {
        // Covers reading as well as opening. Event 12, type 3 and package 34 are reported as
        // "package_12_3_34".
        EventsCoreAnalytics::GameHandledExceptionInternal(
            path, ExceptionReason::read_exception,
            fmt::format("package_{}_{}_{}", eventId, static_cast<uint32_t>(type), packageId), exception.what());
        return nullptr;
    }
}

std::optional<Bytes> KvrReader::GetBytes(EventPackageType type, uint32_t packageId, uint32_t nameHash) const {
    const std::string path = PackagesUtils::GetPackagePathSaveFull(type, packageId);
    if (!core::File::Exists(path)) return std::nullopt;
    net::KvrFailMessage failure;
    std::optional<Bytes> bytes =
        net::OptimizedSingleResourceKvrPackageParser::TryGetBytes(std::filesystem::path(path), nameHash, failure);
    // A resource that the package doesn't hold is a normal answer and goes unreported; other
    // failures continue to the report.
    if (bytes || failure.reason == net::KvrFailReason::ResourceNotFound) return bytes;
    EventsCoreAnalytics::GameHandledExceptionInternal(
        path, ExceptionReason::read_exception, fmt::format("package_{}_{}", static_cast<uint32_t>(type), packageId),
        failure.GetAsStringMessage());
    return std::nullopt;
}

std::optional<Bytes> KvrReader::GetInternal(EventPackageType type, uint32_t packageId, uint32_t nameHash,
                                            const std::vector<InternalKvrPackageDev>& packages) {
    const InternalKvrPackageDev* package = InternalKvrPackageDev::GetPackage(packages, type, packageId);
    // An entry with an empty asset counts as no package and never reaches the parser.
    if (!package || package->asset.empty()) return std::nullopt;
    net::KvrFailMessage failure;
    return net::OptimizedSingleResourceKvrPackageParser::TryGetBytes(package->asset, nameHash, failure);
}

std::string KvrReader::GetString(EventPackageType type, uint32_t packageId, uint32_t nameHash) const {
    const std::optional<Bytes> bytes = GetBytes(type, packageId, nameHash);
    // An absent resource and an empty one both give an empty string; GetBytes tells them apart.
    // The text is copied because the bytes end with this call.
    return bytes ? std::string(AsText(*bytes)) : std::string();
}

}  // namespace veltrix::events
