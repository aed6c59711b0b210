/*
 * Implements the shared steps between a configured package list and a registered event. `Prepare`
 * settles which updates wait, the validator base reports and raises failures, and `WireValidators`
 * ties each failure to a new fetch before handing the validators over by type. The registrar base
 * then tells when all required parts are in and which of them to take back. Package lists are
 * plain vectors searched by type, where the first match counts.
 */
#include "liveops/events/packages/CommonEventPackageRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "liveops/events/packages/PendingPackageUpdates.h"
#include "liveops/events/packages/SubControllerPackages.h"
#include "liveops/events/types/EventTypeAnalytics.h"

namespace veltrix::events {

const MasterConfigEventPackage* FindPackageOfType(const std::vector<MasterConfigEventPackage>& packages,
                                                  EventPackageType type) {
    // The pointer leads into `packages` itself, so it is good only until that vector changes.
    const auto found = std::ranges::find(packages, type, &MasterConfigEventPackage::packageType);
    return found == packages.end() ? nullptr : &*found;
}

MasterConfigEventPackage PackageOfTypeOrEmpty(const std::vector<MasterConfigEventPackage>& packages,
                                              EventPackageType type) {
    if (const MasterConfigEventPackage* package = FindPackageOfType(packages, type)) return *package;
    // The other fields keep their defaults; only the type is filled in, so a validator can still
    // be built for it.
    MasterConfigEventPackage empty;
    empty.packageType = type;
    return empty;
}

std::optional<Bytes> GetLevelsPackageBytes(const SubControllerPackages& packages,
                                           const std::vector<MasterConfigEventPackage>& current, uint32_t nameHash) {
    const MasterConfigEventPackage* levels = FindPackageOfType(current, EventPackageType::Levels);
    if (!levels) return std::nullopt;
    return packages.GetKvrResourceBytes(EventPackageType::Levels, levels->packageId, nameHash);
}

bool CommonEventPackagesUpdatesPreparer::Prepare(const std::vector<MasterConfigEventPackage>& current,
                                                 std::vector<MasterConfigEventPackage>& update,
                                                 const std::vector<MasterConfigEventPackage>& configured,
                                                 std::span<const EventPackageType> types) {
    bool changed = false;
    for (const EventPackageType type : types) {
        const MasterConfigEventPackage* offered = FindPackageOfType(configured, type);
        const MasterConfigEventPackage* pending = FindPackageOfType(update, type);
        // `pending` points into `update` and must not be used once a branch below has erased from
        // it.
        switch (DecidePendingPackageUpdate(offered, FindPackageOfType(current, type), pending)) {
            case PendingPackageUpdate::None:
            case PendingPackageUpdate::Keep: break;
            case PendingPackageUpdate::Drop:
                // Erases all entries of the type, so duplicates go as well.
                std::erase_if(update,
                              [type](const MasterConfigEventPackage& each) { return each.packageType == type; });
                changed = true;
                break;
            case PendingPackageUpdate::Replace: {
                // Copied before the erase, since `offered` would dangle if the caller passed the
                // same vector as `configured` and `update`.
                const std::optional<MasterConfigEventPackage> added =
                    offered ? std::optional<MasterConfigEventPackage>(*offered) : std::nullopt;
                std::erase_if(update,
                              [type](const MasterConfigEventPackage& each) { return each.packageType == type; });
                // The new entry goes to the end: with Banner and Levels waiting, replacing Banner
                // leaves Levels first and Banner second.
                if (added) update.push_back(*added);
                changed = true;
                break;
            }
        }
    }
    return changed;
}

std::vector<std::string> NonEmptyPaths(std::span<const RequiredPath> required, std::string& error) {
    // An empty result alone does not mean failure, since an empty `required` gives one too; the
    // caller tells them apart by `error`.
    error.clear();
    std::vector<std::string> paths;
    for (const auto& [path, message] : required) {
        if (path->empty()) {
            error = message;
            return {};
        }
        paths.push_back(*path);
    }
    return paths;
}

std::optional<std::string> FindMissingBundlePaths(const SubControllerPackages& packages,
                                                  const MasterConfigEventPackage& package, uint32_t eventId,
                                                  const std::vector<std::string>& paths) {
    // Kept beside the map because the map sorts by name. For "z", "a", "z" with both missing, the
    // report names "z", the first in the caller's order.
    std::vector<std::string> unique;
    for (const std::string& path : paths) {
        if (std::ranges::find(unique, path) == unique.end()) unique.push_back(path);
    }
    std::map<std::string, bool> exists;
    // Starting from false, a path that the look-up leaves untouched counts as missing.
    for (const std::string& path : unique) exists.emplace(path, false);
    if (!packages.TryCheckBundleResourcesExists(package.packageType, package.packageId, eventId, exists)) {
        return "TryCheckBundleResourcesExists return false";
    }
    for (const std::string& path : unique) {
        if (!exists[path]) return path + " is not exist";
    }
    return std::nullopt;
}

std::optional<std::string> CommonEventPackageValidatorBase::FindMissing(const std::vector<std::string>& paths) const {
    return FindMissingBundlePaths(_packages, _package, _meta.eventId, paths);
}

void CommonEventPackageValidatorBase::Invalid(std::string_view message) {
    // Reported before the failure is raised, because a `Fail` handler may reset the flags and drop
    // the package at once.
    EventTypeAnalytics::PackageInvalid(_meta, _package, message);
    FailLogic();
}

bool CommonEventPackageValidatorBase::WithBundle(const std::function<void(const Bundle&)>& use) const {
    const BundlePtr bundle = _packages.OpenBundle(_package.packageType, _package.packageId, _meta.eventId);
    if (!bundle) return false;
    // `use` must not keep the reference, as the bundle is unloaded as soon as it returns.
    use(*bundle);
    bundle->Unload();
    return true;
}

void ReDownloadOnFail(CommonEventPackagesController& controller, CommonEventPackageValidatorBase& validator) {
    const EventPackageType type = validator.Package().packageType;
    // The handler holds both objects by reference, so they have to be alive whenever `Fail` is
    // raised.
    validator.Fail.Subscribe(&validator, [&controller, &validator, type] {
        // Without the reset, `OnPackageDownloaded` would take the newly fetched package for one
        // already checked and skip it.
        validator.ResetFlags();
        if (CommonEventPackageFileController* file = controller.GetPackageFileController(type)) {
            file->ReDownloadBrokenPackage(true);
        }
    });
}

PackageValidators WireValidators(CommonEventPackagesController& controller,
                                 const std::vector<std::shared_ptr<CommonEventPackageValidatorBase>>& validators) {
    PackageValidators byType;
    for (const std::shared_ptr<CommonEventPackageValidatorBase>& validator : validators) {
        // Entries must not be null here, unlike in `TerminateValidators`.
        ReDownloadOnFail(controller, *validator);
        // `emplace` keeps the first validator of a type, so the list should hold one per type.
        byType.emplace(validator->Package().packageType, validator);
    }
    return byType;
}

void TerminateValidators(std::initializer_list<CommonEventPackageValidatorBase*> validators) {
    for (CommonEventPackageValidatorBase* validator : validators) {
        if (validator) validator->Terminate();
    }
}

bool CommonEventPackagesRegistrarBase::IsEverythingRegistered() const {
    const bool packages =
        std::ranges::all_of(_required, [this](EventPackageType type) { return IsTypeRegistered(type); });
    // With Banner and Levels required and cross checks on, registering both still gives false
    // until `MarkCrossValidated` is called. An empty `required` counts as registered.
    return packages && (!_withCrossValidation || _isCrossValidated);
}

// Banner alone takes back texts and themes, Localization only texts, Resources themes and
// resources, and Levels nothing. As the flags stay set, a second call runs the same callbacks
// again.
void CommonEventPackagesRegistrarBase::TakeBack(const RegisteredParts& parts) const {
    const bool banner = IsTypeRegistered(EventPackageType::Banner);
    const bool resources = IsTypeRegistered(EventPackageType::Resources);
    if ((banner || IsTypeRegistered(EventPackageType::Localization)) && parts.texts) parts.texts();
    if ((banner || resources) && parts.themes) parts.themes();
    if (resources && parts.resources) parts.resources();
}

std::string SegmentBalanceName(std::string_view defaultName, uint8_t segment, bool& isDefaultSegment) {
    // `ReadSegmentBalance` uses this flag to avoid reading the default name twice.
    isDefaultSegment = segment == 0;
    // For "balance", segment 3 gives "balance_3" and segment 0 plain "balance".
    return isDefaultSegment ? std::string(defaultName) : fmt::format("{}_{}", defaultName, segment);
}

}  // namespace veltrix::events
