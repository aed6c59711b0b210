/*
 * Works out, for each package type named by a new configuration, what runs now, what waits as an
 * update and what is dropped. SelectPackages pairs each configured package with the first current
 * and first waiting package of its type and hands the three to ApplyPackageUpdate, which decides
 * from package ids, equality and download state. Discarded packages go through RemovePackage, so
 * one null pointer switches between removing at once and listing. Types that the configuration
 * doesn't name are neither returned nor removed here.
 */
#include "liveops/events/packages/CommonEventPackagesInitialSelector.h"

#include <algorithm>

#include "liveops/events/packages/SubControllerPackages.h"

namespace veltrix::events {

namespace {

std::optional<MasterConfigEventPackage> FirstOfType(const std::vector<MasterConfigEventPackage>& packages,
                                                    EventPackageType type) {
    const auto found = std::ranges::find_if(
        packages, [type](const MasterConfigEventPackage& package) { return package.packageType == type; });
    return found == packages.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void CommonEventPackagesInitialSelector::RemovePackage(const MasterConfigEventPackage& package,
                                                       SubControllerPackages& packages,
                                                       std::vector<MasterConfigEventPackage>* toRemove) {
    if (toRemove) {
        toRemove->push_back(package);
    } else {
        packages.RemovePackage(&package);
    }
}

CommonEventPackagesInitialSelector::Selection CommonEventPackagesInitialSelector::SelectPackages(
    const std::vector<MasterConfigEventPackage>& current, const std::vector<MasterConfigEventPackage>& updates,
    const std::vector<MasterConfigEventPackage>& config, SubControllerPackages& packages,
    const std::vector<EventPackageType>* typesToIgnore, bool autoRemove) {
    Selection selection;
    selection.current.reserve(config.size());
    selection.updates.reserve(config.size());
    std::vector<MasterConfigEventPackage>* toRemove = autoRemove ? nullptr : &selection.toRemove;
    for (const MasterConfigEventPackage& package : config) {
        const std::optional<MasterConfigEventPackage> kept = FirstOfType(current, package.packageType);
        const std::optional<MasterConfigEventPackage> update = FirstOfType(updates, package.packageType);
        if (typesToIgnore && std::ranges::find(*typesToIgnore, package.packageType) != typesToIgnore->end()) {
            // Pushed even when empty, so that entry i still belongs to config[i]. The updates list
            // has no such alignment and must be matched by package type.
            selection.current.push_back(kept);
            if (update) RemovePackage(*update, packages, toRemove);
            continue;
        }
        std::optional<MasterConfigEventPackage> newUpdate;
        selection.current.push_back(ApplyPackageUpdate(kept, update, package, packages, newUpdate, toRemove));
        if (newUpdate) selection.updates.push_back(*newUpdate);
    }
    return selection;
}

MasterConfigEventPackage CommonEventPackagesInitialSelector::ApplyPackageUpdate(
    const std::optional<MasterConfigEventPackage>& current, const std::optional<MasterConfigEventPackage>& update,
    const MasterConfigEventPackage& config, SubControllerPackages& packages,
    std::optional<MasterConfigEventPackage>& newUpdate, std::vector<MasterConfigEventPackage>* toRemove) {
    // Cleared first because several branches return without setting it, and the caller treats a
    // set value as a pending update.
    newUpdate.reset();
    const auto isDownloaded = [&](const MasterConfigEventPackage& package) {
        return packages.IsPackageDownloaded(&package, true);
    };
    if (!current) return config;

    if (*current == config) {
        if (isDownloaded(*current)) {
            if (update) RemovePackage(*update, packages, toRemove);
            return config;
        }
        if (update && update->packageId != config.packageId) {
            RemovePackage(*update, packages, toRemove);
            return config;
        }
        // Here the update shares the configured id but only the update is on disk, so it runs
        // while the configured version waits.
        if (update && isDownloaded(*update)) {
            newUpdate = config;
            return *update;
        }
        return config;
    }

    // From here the configuration differs from what runs. The update is settled first, which may
    // replace the running package, and only then are running and wanted compared.
    MasterConfigEventPackage wanted = config;
    MasterConfigEventPackage running = *current;
    if (update) {
        if (*update == config) {
            wanted = *update;
        } else if (update->packageId == config.packageId) {
            if (isDownloaded(*update)) {
                RemovePackage(running, packages, toRemove);
                running = *update;
            } else {
                RemovePackage(*update, packages, toRemove);
            }
        } else {
            RemovePackage(*update, packages, toRemove);
        }
    }
    // Running id 5 with id 8 configured switches at once, even before 8 is downloaded. With id 5
    // on both sides, the downloaded older version keeps running and the new one becomes the
    // update, unless the new one is already downloaded.
    if (isDownloaded(wanted) || running.packageId != wanted.packageId || !isDownloaded(running)) {
        RemovePackage(running, packages, toRemove);
        return wanted;
    }
    newUpdate = wanted;
    return running;
}

void CommonEventPackagesInitialSelector::SelectInto(std::vector<MasterConfigEventPackage>& current,
                                                    std::vector<MasterConfigEventPackage>& updates,
                                                    const std::vector<MasterConfigEventPackage>& config,
                                                    SubControllerPackages& packages) {
    Selection selection = SelectPackages(current, updates, config, packages, nullptr, true);
    current.clear();
    // The selection holds copies, so clearing the input beforehand loses nothing. With no ignored
    // types every entry is set.
    for (std::optional<MasterConfigEventPackage>& package : selection.current) {
        if (package) current.push_back(std::move(*package));
    }
    updates = std::move(selection.updates);
}

}  // namespace veltrix::events
