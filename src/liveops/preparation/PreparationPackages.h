#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/events/SubControllerNetwork.h"
#include "liveops/events/packages/SubControllerPackages.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/preparation/EventPreparationAnalytics.h"
#include "liveops/preparation/PreparationData.h"
#include "liveops/preparation/PreparationResources.h"

namespace veltrix::preparation {

class PreparationEvent;
class EventPreparationController;
enum class SettingsType : uint8_t;

/// The names of the balance resources in a Levels package.
struct PathHelper {
    static std::string GetBalancePath(uint32_t balanceIndex);
    static std::string GetSegmentPath(uint32_t balanceIndex, uint32_t segment);
};

/// Reads and checks the balance and segment of a Levels package. Every failure is reported with the package as its
/// source and removes the package from the cache, so that it is fetched again.
class BalanceReader {
public:
    static bool TryGetBalanceFull(events::SubControllerPackages& packages, PreparationEvent& event,
                                  const events::MasterConfigEventPackage* package, bool needCheckSavedLevelsMode,
                                  uint32_t segment, uint32_t variantIndex, uint32_t& balanceIndex,
                                  std::optional<EventBalance>& balance, std::optional<SegmentBalance>& segmentBalance);

    // Its three steps.

    /// The balance index of the active variant: 0 for variant 0, otherwise the package's variants table's.
    static bool TryGetBalanceVariant(events::SubControllerPackages& packages,
                                     const events::MasterConfigEventPackage& package, uint32_t eventId,
                                     uint32_t variantIndex, uint32_t& balanceIndex);
    /// The checked event balance of that balance index.
    static bool TryGetBalance(events::SubControllerPackages& packages, const events::MasterConfigEventPackage& package,
                              uint32_t eventId, uint32_t balanceIndex, std::optional<EventBalance>& balance);
    /// The segment of that balance index, or its first segment when the package lacks it, checked against the levels
    /// modes that the event may run in.
    static bool TryGetSegment(events::SubControllerPackages& packages, const events::MasterConfigEventPackage& package,
                              uint32_t eventId, uint32_t balanceIndex, uint32_t segment,
                              const std::vector<LevelsMode>& levelsModes,
                              std::optional<SegmentBalance>& segmentBalance);
};

/// The balance in use by one event, installed into it once its Levels package has arrived.
class BalanceController {
public:
    explicit BalanceController(PreparationEvent& event) : _event(event) {}

    const std::optional<EventBalance>& Balance() const { return _balance; }
    const std::optional<SegmentBalance>& Segment() const { return _segment; }
    bool IsLevelsValidated() const { return _isLevelsValidated; }

    bool TrySetBalance();
    void UpdateVariantIndex();
    void ResetState();

    /// Each time a balance is installed.
    Event<> LevelsValidated;

private:
    /// True when the stored progress lay beyond the last reward.
    bool FixStoredProgress();

    PreparationEvent& _event;
    std::optional<EventBalance> _balance;
    std::optional<SegmentBalance> _segment;
    bool _isLevelsValidated = false;
};

/// One event's Banner, Resources and Levels packages, fetched strictly in that order, and the newer versions that
/// wait to replace them.
class PackagesController final : public Object {
public:
    PackagesController(EventPreparationController& controller, PreparationEvent& event);

    bool IsPackageDownloaded(events::EventPackageType type);
    bool IsAllPackagesLoaded();
    /// The current package of that type when it is on disk in its exact version.
    std::optional<events::MasterConfigEventPackage> GetDownloadedPackage(events::EventPackageType type);

    void DownloadBanner();
    void DownloadResources();
    void DownloadLevels();
    void DownloadUpdates();

    bool TryGetBalance(bool needCheckSavedLevelsMode, uint32_t& balanceIndex, std::optional<EventBalance>& balance,
                       std::optional<SegmentBalance>& segment);
    /// Whether the Resources data asks for the gradual-launch popup; none until it has been read.
    std::optional<bool> HasGradualPopup() const { return _hasGradualPopup; }
    void SetHasGradualPopup(bool has) { _hasGradualPopup = has; }

    /// A named object of the current package of a type. A missing one is reported and its package removed, so that
    /// it is fetched again.
    template <class T>
    std::shared_ptr<T> GetObject(events::EventPackageType type, const std::string& name);
    /// The same for an object that checks itself; one that fails its check is handled as missing.
    template <class T>
    std::shared_ptr<T> GetObjectWithValidation(events::EventPackageType type, const std::string& name);
    /// The checked resources descriptor; none without a balance or when a path it needs is missing.
    std::shared_ptr<EventPreparationData> GetResourcesData();
    /// The banner descriptor, once the balance is in place.
    std::shared_ptr<EventPreparationBannerData> GetBannerData();
    /// Register the package's "EventPreparation_LocalizationFiles", "EventPreparation_ThemesProvider" or
    /// "EventPreparation_SoundEngineSettingsScriptable" with the event once; false when the package lacks them, which
    /// is reported and fetches the package again.
    bool TryAddLocalizationSettings(events::EventPackageType source);
    bool TryAddThemesSettings(events::EventPackageType source);
    bool TryAddSoundSettings(events::EventPackageType source);

    void RemovePackage(const events::MasterConfigEventPackage& package);
    void Clear();
    void TryMigrateLevelsMode(bool migrateLevelsMode);
    /// Chooses the current packages and the pending updates from the stored ones and the configuration.
    void SelectInitialPackages(const std::vector<events::MasterConfigEventPackage>& config);

    EventPackagesDataController& DataController() { return _data; }
    BalanceController& Balance() { return _balance; }
    events::SubControllerPackages* Framework() const;
    uint32_t EventId() const;

    /// Once per download chain, when it ends or breaks after the banner.
    Event<events::PackageCallbackReason> ResourcesLoaded;

private:
    /// `add` loads the object from the package's bundle and registers it; false when the bundle lacks it.
    bool TryAddSettings(SettingsType type, events::EventPackageType source, std::string_view name,
                        const std::function<bool(const Bundle&)>& add);
    const events::MasterConfigEventPackage* Current(events::EventPackageType type);
    void Request(const events::MasterConfigEventPackage& package, events::EventPackageDownloadCallback onDone,
                 bool coldUpdate);
    void OnBannerDownloaded(events::PackageCallbackReason reason);
    void OnResourcesDownloaded(events::PackageCallbackReason reason);
    void OnLevelsDownloaded(events::PackageCallbackReason reason);
    void MarkLoaded(uint64_t flag);
    void ApplyBannerRule();
    bool UpdateType(events::EventPackageType type);

    EventPreparationController& _controller;
    PreparationEvent& _event;
    EventPackagesDataController& _data;
    BalanceController _balance;
    std::optional<bool> _hasGradualPopup;
};

template <class T>
std::shared_ptr<T> PackagesController::GetObject(events::EventPackageType type, const std::string& name) {
    const std::optional<events::MasterConfigEventPackage> package = GetDownloadedPackage(type);
    if (!package) return nullptr;
    std::shared_ptr<T> object = Framework()->GetBundleResource<T>(type, package->packageId, EventId(), name);
    if (object) return object;
    EventPreparationAnalytics::GameHandledException(*package, events::ExceptionReason::no_data, name,
                                                    "event_id:" + std::to_string(EventId()));
    RemovePackage(*package);
    return nullptr;
}

template <class T>
std::shared_ptr<T> PackagesController::GetObjectWithValidation(events::EventPackageType type, const std::string& name) {
    std::shared_ptr<T> object = GetObject<T>(type, name);
    std::string error;
    if (!object || object->IsDataValid(error)) return object;
    const events::MasterConfigEventPackage package = *GetDownloadedPackage(type);
    EventPreparationAnalytics::GameHandledException(package, events::ExceptionReason::invalid_value, name,
                                                    "event_id:" + std::to_string(EventId()) + ". error: " + error);
    RemovePackage(package);
    return nullptr;
}

}  // namespace veltrix::preparation
