#pragma once

#include <optional>
#include <vector>

#include "liveops/events/EventsRecords.h"

namespace veltrix::events {

class SubControllerPackages;

/// When an event takes a new configuration: which package of each type becomes current, which waits as the pending
/// update, and which are removed. A new version of a package that is present stays pending while the older one runs;
/// a new package id replaces the current one at once.
class CommonEventPackagesInitialSelector {
public:
    struct Selection {
        /// One entry per configuration package, in its order; none for an ignored type without a current package.
        std::vector<std::optional<MasterConfigEventPackage>> current;
        std::vector<MasterConfigEventPackage> updates;
        /// Empty with `autoRemove`, which removes them at once.
        std::vector<MasterConfigEventPackage> toRemove;
    };

    static Selection SelectPackages(const std::vector<MasterConfigEventPackage>& current,
                                    const std::vector<MasterConfigEventPackage>& updates,
                                    const std::vector<MasterConfigEventPackage>& config,
                                    SubControllerPackages& packages,
                                    const std::vector<EventPackageType>* typesToIgnore = nullptr,
                                    bool autoRemove = true);

    /// `SelectPackages` with automatic removal, stored back into `current` and `updates`.
    static void SelectInto(std::vector<MasterConfigEventPackage>& current,
                           std::vector<MasterConfigEventPackage>& updates,
                           const std::vector<MasterConfigEventPackage>& config, SubControllerPackages& packages);

    /// `current` is what runs now, `update` what waits, `config` what the configuration names.
    static MasterConfigEventPackage ApplyPackageUpdate(const std::optional<MasterConfigEventPackage>& current,
                                                       const std::optional<MasterConfigEventPackage>& update,
                                                       const MasterConfigEventPackage& config,
                                                       SubControllerPackages& packages,
                                                       std::optional<MasterConfigEventPackage>& newUpdate,
                                                       std::vector<MasterConfigEventPackage>* toRemove);

    /// Lists the package, or without a list removes it from the cache at once.
    static void RemovePackage(const MasterConfigEventPackage& package, SubControllerPackages& packages,
                              std::vector<MasterConfigEventPackage>* toRemove);
};

}  // namespace veltrix::events
