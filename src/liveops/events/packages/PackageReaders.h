#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Bundle.h"
#include "liveops/events/EventsRecords.h"
#include "liveops/events/EventsSettings.h"

namespace veltrix::events {

/// Reads assets out of a package that is a bundle. Every call reads the file again; a missing file gives nothing
/// silently, a broken one is reported. On the main thread, a package opened earlier in the same frame, whose bytes are
/// the same, is not unpacked again: a screen's set-up reads its event's package many times over.
class AssetBundleReader {
public:
    /// Sets, for each name already in `resources`, whether the bundle holds it. False when there is no bundle.
    bool TryCheckResourcesExists(EventPackageType type, uint32_t packageId, uint32_t eventId,
                                 std::map<std::string, bool>& resources) const;

    /// The asset of that name for `T`: settings, a sprite, sound, font or template, or for a component the component
    /// of a new tree made from the template of that name, which the caller owns. Null when the bundle lacks it.
    /// What was loaded outlives the bundle.
    template <class T>
    auto GetResource(EventPackageType type, uint32_t packageId, uint32_t eventId, const std::string& name) const
        -> decltype(std::declval<const Bundle&>().Load<T>(name)) {
        const BundlePtr bundle = LoadBundle(type, packageId, eventId);
        if (!bundle) return {};
        auto asset = bundle->Load<T>(name);
        bundle->Unload();
        return asset;
    }
    /// The first settings asset of type `T`.
    template <class T>
    std::shared_ptr<T> GetResource(EventPackageType type, uint32_t packageId, uint32_t eventId) const {
        const BundlePtr bundle = LoadBundle(type, packageId, eventId);
        if (!bundle) return nullptr;
        std::shared_ptr<T> asset = bundle->LoadFirstSettings<T>();
        bundle->Unload();
        return asset;
    }

    /// The whole bundle, for assets of other kinds; the caller unloads it.
    BundlePtr LoadBundle(EventPackageType type, uint32_t packageId, uint32_t eventId) const;
};

/// Reads one named resource of a package in the `Kvr` format, without loading the rest.
class KvrReader {
public:
    std::optional<Bytes> GetBytes(EventPackageType type, uint32_t packageId, uint32_t nameHash) const;
    /// Empty when there is nothing.
    std::string GetString(EventPackageType type, uint32_t packageId, uint32_t nameHash) const;
    /// The same lookup in a built-in development package; nothing, and no report, on any failure.
    static std::optional<Bytes> GetInternal(EventPackageType type, uint32_t packageId, uint32_t nameHash,
                                            const std::vector<InternalKvrPackageDev>& packages);
};

}  // namespace veltrix::events
