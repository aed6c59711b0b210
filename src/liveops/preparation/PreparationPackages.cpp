/*
 * Downloads the packages of one preparation event in a chain, then reads the balance from its
 * Levels package and installs it into the event. PackagesController starts with the banner, and
 * each completion handler starts the next download, running at once when the package is already on
 * disk. When Levels arrives for an active or completed event, BalanceController requests the
 * balance, and that request passes back through PackagesController to the static BalanceReader.
 * The segment, variant and levels mode saved in the event's data steer the read, and nothing is
 * installed until a segment is set.
 */
#include "liveops/preparation/PreparationPackages.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/assets/Bundle.h"
#include "liveops/events/packages/BalanceVariantsUtils.h"
#include "liveops/events/packages/CommonEventPackagesInitialSelector.h"
#include "liveops/events/packages/PendingPackageUpdates.h"
#include "liveops/preparation/EventPreparationAnalytics.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/SubControllerProcessor.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/ui/PackagesValidator.h"
#include "localization/files/LocalizationFiles.h"
#include "sound/SoundEngineSettings.h"
#include "storage/Serializer.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::preparation {

using events::EventPackageType;
using events::ExceptionReason;
using events::MasterConfigEventPackage;
using events::PackageCallbackReason;
using State = PreparationEventState;

// Index 0 has no suffix, so index 0 gives "balance" and index 2 gives "balance_2". The result must
// match the resource name inside the Levels package exactly, since it is the lookup key.
std::string PathHelper::GetBalancePath(uint32_t balanceIndex) {
    return balanceIndex == 0 ? "balance" : fmt::format("balance_{}", balanceIndex);
}

// The two forms differ in more than the index: balance 0 with segment 3 gives "segment3", while
// balance 2 with segment 3 gives "segment_2_3". There is no underscore after "segment" in the
// first form.
std::string PathHelper::GetSegmentPath(uint32_t balanceIndex, uint32_t segment) {
    return balanceIndex == 0 ? fmt::format("segment{}", segment) : fmt::format("segment_{}_{}", balanceIndex, segment);
}

// Reading.

namespace {

// Sends the report and leaves the package in the cache. Use Fail when the package must be fetched
// again as well.
void Report(const MasterConfigEventPackage& package, ExceptionReason reason, std::string_view subject,
            std::string_view message) {
    EventPreparationAnalytics::GameHandledException(package, reason, subject, message);
}

/// Decodes one container resource, reporting what fails.
template <class T>
bool TryDecode(const std::optional<Bytes>& bytes, const MasterConfigEventPackage& package, const std::string& name,
               uint32_t eventId, uint32_t balanceIndex, std::optional<T>& record) {
    // The bytes are dereferenced unchecked, so a caller must first make sure that the resource was
    // found. A failure here is reported but does not remove the package; both callers do that
    // themselves.
    std::string error;
    record = EventBalanceSerializer::TryDeserialize<T>(*bytes, &error);
    if (record) return true;
    Report(package, ExceptionReason::parse_error, name,
           fmt::format("event_id: {}, variant: {}, error: '{}'", eventId, balanceIndex, error));
    return false;
}

}  // namespace

namespace {

/// Reports a read failure and removes the package from the cache, so that it is fetched again.
bool Fail(events::SubControllerPackages& packages, const MasterConfigEventPackage& package, ExceptionReason reason,
          std::string_view subject, std::string_view message) {
    Report(package, reason, subject, message);
    packages.RemovePackage(&package);
    // The constant result lets a reader step end with a single "return Fail(...)".
    return false;
}

}  // namespace

bool BalanceReader::TryGetBalanceFull(events::SubControllerPackages& packages, PreparationEvent& event,
                                      const MasterConfigEventPackage* package, bool needCheckSavedLevelsMode,
                                      uint32_t segment, uint32_t variantIndex, uint32_t& balanceIndex,
                                      std::optional<EventBalance>& balance,
                                      std::optional<SegmentBalance>& segmentBalance) {
    // The outputs are cleared before any check, so a null package or an early failure cannot leave
    // a balance from an earlier call in them.
    balanceIndex = 0;
    balance.reset();
    segmentBalance.reset();
    if (!package) return false;
    const uint32_t eventId = event.EventId();
    // The variant step must come first because it yields the balance index that names both the
    // balance and the segment resources. Each step reports its own failure, so nothing is reported
    // here.
    if (!TryGetBalanceVariant(packages, *package, eventId, variantIndex, balanceIndex) ||
        !TryGetBalance(packages, *package, eventId, balanceIndex, balance)) {
        return false;
    }
    // The segment has to be valid for the mode the balance names now and, when the saved mode
    // counts, for the mode the event already runs in. If the balance switched modes after the
    // event began, the list holds two entries and the segment must pass for both; otherwise it
    // holds one.
    std::vector<LevelsMode> modes{balance->levelsMode};
    EventDataController& data = event.EventData();
    if (needCheckSavedLevelsMode && data.GetIsLevelsModeSet(balanceIndex) &&
        data.GetLevelsMode(balanceIndex) != balance->levelsMode) {
        modes.push_back(data.GetLevelsMode(balanceIndex));
    }
    if (!TryGetSegment(packages, *package, eventId, balanceIndex, segment, modes, segmentBalance)) {
        // The balance read above is dropped too, so a caller gets both parts or neither. The
        // balance index keeps its value.
        balance.reset();
        return false;
    }
    return true;
}

bool BalanceReader::TryGetBalanceVariant(events::SubControllerPackages& packages,
                                         const MasterConfigEventPackage& package, uint32_t eventId,
                                         uint32_t variantIndex, uint32_t& balanceIndex) {
    balanceIndex = 0;
    // Variant 0 maps to balance 0 without consulting the variants table, so a package that has no
    // such table still works for it.
    if (variantIndex == 0) return true;
    std::string error;
    if (events::BalanceVariantsUtils::TrySelectBalanceVariant(packages, &package, variantIndex, balanceIndex, error)) {
        return true;
    }
    return Fail(packages, package, ExceptionReason::invalid_value, "balance_variant_table",
                fmt::format("event_id: {}. variant_index: {}, error: '{}'", eventId, variantIndex, error));
}

bool BalanceReader::TryGetBalance(events::SubControllerPackages& packages, const MasterConfigEventPackage& package,
                                  uint32_t eventId, uint32_t balanceIndex, std::optional<EventBalance>& balance) {
    // Fills the output only with a balance that was found, decoded and validated. Missing bytes
    // are reported as no_data, undecodable ones as parse_error and refused values as
    // invalid_value, and each of these removes the package.
    balance.reset();
    const std::string name = PathHelper::GetBalancePath(balanceIndex);
    const std::optional<Bytes> bytes = packages.GetKvrResourceBytes(EventPackageType::Levels, package.packageId, name);
    if (!bytes) {
        return Fail(packages, package, ExceptionReason::no_data, name,
                    fmt::format("event_id: {}, variant: {}", eventId, balanceIndex));
    }
    // TryDecode has already sent the report, so only the removal is left; going through Fail would
    // report the same failure twice.
    if (!TryDecode(bytes, package, name, eventId, balanceIndex, balance)) {
        packages.RemovePackage(&package);
        return false;
    }
    if (std::string error; !balance->IsDataValid(error)) {
        // The decoded value is discarded before returning, so the caller cannot pick up a balance
        // that failed its check.
        balance.reset();
        return Fail(packages, package, ExceptionReason::invalid_value, name,
                    fmt::format("event_id: {}, variant: {}, error: '{}'", eventId, balanceIndex, error));
    }
    return true;
}

bool BalanceReader::TryGetSegment(events::SubControllerPackages& packages, const MasterConfigEventPackage& package,
                                  uint32_t eventId, uint32_t balanceIndex, uint32_t segment,
                                  const std::vector<LevelsMode>& levelsModes,
                                  std::optional<SegmentBalance>& segmentBalance) {
    segmentBalance.reset();
    std::string name = PathHelper::GetSegmentPath(balanceIndex, segment);
    std::optional<Bytes> bytes = packages.GetKvrResourceBytes(EventPackageType::Levels, package.packageId, name);
    if (!bytes) {
        // The gap is reported even when the fallback below succeeds. In that case the package
        // stays in the cache, because it can still serve the event.
        Report(package, ExceptionReason::invalid_value, name,
               fmt::format("event_id: {}, variant: {}, error: 'missing segment'", eventId, balanceIndex));
        // A package without the first segment is broken: it is fetched again, like any that fails to read.
        if (segment == 0) {
            packages.RemovePackage(&package);
            return false;
        }
        // The fallback keeps the balance index and changes only the segment: if "segment_2_3" is
        // missing, "segment_2_0" is tried. The name is replaced as well, so later reports point at
        // the resource that was really read.
        name = PathHelper::GetSegmentPath(balanceIndex, 0);
        bytes = packages.GetKvrResourceBytes(EventPackageType::Levels, package.packageId, name);
        if (!bytes) {
            return Fail(
                packages, package, ExceptionReason::no_data, name,
                fmt::format("event_id:{}, variant: {}, error: 'missing default segment'", eventId, balanceIndex));
        }
    }
    // Only a missing segment falls back to the first one. A segment that is present but does not
    // decode or validate fails the whole read.
    if (!TryDecode(bytes, package, name, eventId, balanceIndex, segmentBalance)) {
        packages.RemovePackage(&package);
        return false;
    }
    if (std::string error; !segmentBalance->IsDataValid(levelsModes, error)) {
        segmentBalance.reset();
        return Fail(packages, package, ExceptionReason::invalid_value, name,
                    fmt::format("event_id: {}, variant: {}, error: '{}'", eventId, balanceIndex, error));
    }
    return true;
}

// The balance in use.

bool BalanceController::TrySetBalance() {
    EventDataController& data = _event.EventData();
    // The segment number is part of the resource name, so there is nothing to read before it is
    // chosen. Callers can simply try again later.
    if (!data.IsSegmentSet()) return false;
    // Repeated calls are cheap and have no effects once a balance is installed. To force a new
    // read, ResetState must run first.
    if (_balance && _segment && _isLevelsValidated) return true;
    const State state = data.State();
    const bool notStarted = state == State::New || state == State::Wait;
    uint32_t balanceIndex = 0;
    std::optional<EventBalance> balance;
    std::optional<SegmentBalance> segment;
    // An event that has not started takes whatever mode the balance names, so its saved mode is
    // not checked. A started one keeps its saved mode, and the segment must support it.
    if (!_event.Packages().TryGetBalance(!notStarted, balanceIndex, balance, segment) || !balance || !segment) {
        return false;
    }
    // The members change only after the whole read has succeeded, so a failed attempt leaves them
    // as they were.
    _balance = std::move(balance);
    _segment = std::move(segment);
    data.Fields().balanceIndex = balanceIndex;
    // For a started event whose mode is already stored for this balance index, the branch is
    // skipped: the stored mode stays even if the balance now names another, and no start currency
    // is added.
    if (notStarted || !data.GetIsLevelsModeSet(balanceIndex)) {
        data.SetLevelsMode(balanceIndex, _balance->levelsMode);
        data.SetIsLevelsModeSet(balanceIndex, true);
        _event.Currency().AddCurrency(_segment->meta.currencyStartValue, "initial", false);
    }
    data.Save();
    // Preparation takes the levels mode from the event's data, so it has to follow the block that
    // settles that mode. The progress correction comes next and works on the prepared segment.
    _segment->Prepare(data.GetLevelsMode());
    const bool pastEnd = FixStoredProgress();
    _event.SetLevelsStrategy();
    _event.SetFinishEventStrategy();
    _event.Currency().SetBalance(_segment->payments);
    // The extra point waits until the strategies and the payments are set, because it goes through
    // the progress strategy rather than straight into the stored data.
    if (pastEnd) _event.ProgressStrategy().AddProgress(1);
    // Set before the event is raised, so listeners already see IsLevelsValidated as true, and a
    // listener that calls TrySetBalance returns at the early check instead of installing again.
    _isLevelsValidated = true;
    LevelsValidated.Raise();
    if (data.State() == State::Wait || data.State() == State::Active) _event.SendStateAnalytics();
    return true;
}

// Brings the saved progress into line with the installed segment, which may have fewer rewards or
// other levels than the one it was earned on. It writes only when something differs, and it needs
// _segment to be set.
bool BalanceController::FixStoredProgress() {
    EventDataController& data = _event.EventData();
    const RewardInfo* last = _segment->LastReward();
    int32_t progress = data.GetEventProgress(&*_segment);
    bool pastEnd = false;
    // Progress is cut to the end of the last reward. With a last reward ending at 10, a stored 13
    // becomes 10 and the result is true, while a stored 10 stays and the result is false. A
    // segment without rewards skips the cut.
    if (last && progress > last->eventProgressTo) {
        progress = last->eventProgressTo;
        pastEnd = true;
    }
    std::string levelId;
    float levelProgress = 0;
    // The range check keeps a progress beyond the levels (a segment without rewards is never cut) from reading
    // past the end of the list.
    if (data.GetLevelsMode() == LevelsMode::Default && !_segment->levels.empty() && progress >= 0 &&
        static_cast<size_t>(progress) < _segment->levels.size()) {
        levelId = _segment->levels[static_cast<size_t>(progress)].levelId;
        // Progress inside a level survives only if the saved level is still the one at this
        // position. If another level now stands there, its progress starts from 0. Outside the
        // Default mode the level id stays empty and the progress 0, which clears any saved values.
        if (data.CurrentLevelId() == levelId) levelProgress = data.CurrentLevelProgress();
    }
    const float stored = data.CurrentLevelProgress();
    // The tolerance is relative, with a tiny floor for values at or next to zero. A stored 0.5
    // against a new 0 gives a tolerance of 5e-7, so the difference of 0.5 counts as a change; two
    // zeros differ by 0 and do not.
    const float tolerance = std::max(1e-6f * std::max(std::abs(stored), std::abs(levelProgress)),
                                     8 * std::numeric_limits<float>::denorm_min());
    if (progress != data.GetEventProgress(&*_segment) || levelId != data.CurrentLevelId() ||
        std::abs(stored - levelProgress) > tolerance) {
        data.SetEventProgress(progress, levelId, levelProgress);
    }
    return pastEnd;
}

void BalanceController::UpdateVariantIndex() {
    EventDataController& data = _event.EventData();
    // After a win the variant is frozen, so a later change of the active variant cannot swap the
    // balance of a finished event.
    if (data.IsWin()) return;
    const events::SubControllerClient* client = _event.Controller().Client();
    // Without a client the variant falls back to 0, which selects balance 0.
    const uint32_t variant = client ? client->GetActiveVariant(kEventTypeId) : 0;
    if (variant != data.Fields().variantIndex) {
        data.Fields().variantIndex = variant;
        // Only an installed balance is replaced at once. Otherwise the new index is just stored,
        // and the next TrySetBalance reads with it. If the new read fails, the event is left
        // without a balance until a later attempt succeeds.
        if (_balance) {
            ResetState();
            TrySetBalance();
        }
    }
    data.Save();
}

void BalanceController::ResetState() {
    _isLevelsValidated = false;
    _balance.reset();
    _segment.reset();
}

// Packages.

PackagesController::PackagesController(EventPreparationController& controller, PreparationEvent& event)
    : _controller(controller), _event(event), _data(controller.Storage().Packages(event.EventId())), _balance(event) {}

events::SubControllerPackages* PackagesController::Framework() const {
    return _controller.Packages();
}

uint32_t PackagesController::EventId() const {
    return _event.EventId();
}

std::shared_ptr<EventPreparationBannerData> PackagesController::GetBannerData() {
    // Being called before the balance is ready is not an error, so this returns null without a
    // report and without removing the package.
    if (!_event.IsBalancePrepared()) return nullptr;
    return GetObjectWithValidation<EventPreparationBannerData>(EventPackageType::Banner,
                                                               std::string(EventPreparationBannerData::kSettingsType));
}

// Registers one kind of settings from one package, at most once per type and source. A package
// that is not on disk gives false without a report. A bundle that does not open and one in which
// add finds nothing are treated alike: reported as no_data and removed.
bool PackagesController::TryAddSettings(SettingsType type, EventPackageType source, std::string_view name,
                                        const std::function<bool(const Bundle&)>& add) {
    if (_event.HasSettings(type, source)) return true;
    const std::optional<MasterConfigEventPackage> package = GetDownloadedPackage(source);
    events::SubControllerPackages* framework = Framework();
    if (!package || !framework) return false;
    bool added = false;
    if (const BundlePtr bundle = framework->OpenBundle(source, package->packageId, EventId())) {
        added = add(*bundle);
        // What was loaded is a copy.
        bundle->Unload();
    }
    if (!added) {
        Report(*package, ExceptionReason::no_data, name, "event_id:" + std::to_string(EventId()));
        RemovePackage(*package);
        return false;
    }
    // Asks the event again instead of returning true, because add may find its object and still
    // decline to register it, as the localization loader does with refused texts.
    return _event.HasSettings(type, source);
}

bool PackagesController::TryAddLocalizationSettings(EventPackageType source) {
    const std::string_view name = Constants::Common::LocalizationFilesName;
    bool refused = false;
    const bool added = TryAddSettings(SettingsType::Localization, source, name, [&](const Bundle& bundle) {
        const auto texts = localization::LocalizationTextFiles::Load(bundle, name);
        if (!texts) return false;
        // Texts that would leave a label empty are refused whole, reported by the check, and fetched again.
        refused = !PackagesValidator::IsTextsValid(*texts, source, EventId(), *GetDownloadedPackage(source));
        // Refused texts still return true, meaning that the object was found. That keeps
        // TryAddSettings from adding a no_data report to the one the check has sent.
        if (!refused) _event.AddLocalizationSettings(texts, source);
        return true;
    });
    // The package is removed only here, after TryAddSettings has unloaded the bundle that the
    // texts came from.
    if (refused) RemovePackage(*GetDownloadedPackage(source));
    return added;
}

bool PackagesController::TryAddThemesSettings(EventPackageType source) {
    const std::string_view name = Constants::Common::ThemesProviderName;
    return TryAddSettings(SettingsType::Theme, source, name, [&](const Bundle& bundle) {
        auto themes = themes::BundleThemesProvider::Load(bundle, name);
        if (themes) _event.AddThemeSettings(themes, source);
        // A null result means that the bundle lacks the object, and TryAddSettings then does the
        // reporting and removal.
        return themes != nullptr;
    });
}

bool PackagesController::TryAddSoundSettings(EventPackageType source) {
    const std::string_view name = Constants::Common::SoundEngineSettingsName;
    return TryAddSettings(SettingsType::Sound, source, name, [&](const Bundle& bundle) {
        const auto sounds = sound::SoundEngineSettingsScriptable::Load(bundle, name);
        if (sounds) _event.AddSoundSettings(sounds, source);
        return sounds != nullptr;
    });
}

// Returns the descriptor only if every path it needs exists in the bundle. A missing object or one
// failing its own check removes the package, whereas an empty or missing path found below is only
// reported.
std::shared_ptr<EventPreparationData> PackagesController::GetResourcesData() {
    if (!_event.IsBalancePrepared()) return nullptr;
    std::shared_ptr<EventPreparationData> data = GetObjectWithValidation<EventPreparationData>(
        EventPackageType::Resources, std::string(EventPreparationData::kSettingsType));
    if (!data) return nullptr;
    const std::optional<MasterConfigEventPackage> package = GetDownloadedPackage(EventPackageType::Resources);
    if (!package) return nullptr;
    const auto report = [&](std::string_view subject, const std::string& message) {
        Report(*package, ExceptionReason::no_data, subject, message);
    };
    const std::string eventText = "event_id:" + std::to_string(EventId());
    std::vector<std::string> paths = data->RequiredPaths();
    // The wallet animation and the currency tutorials are required only in currency mode, so their
    // paths are checked here and not left to RequiredPaths.
    if (_event.IsCurrencyMode()) {
        if (data->WalletAnimationSettingsPath.empty()) {
            report("EventPreparationData", eventText + " no WalletAnimationSettingsPath");
            return nullptr;
        }
        paths.push_back(data->WalletAnimationSettingsPath);
        if (data->TutorialsCurrencyPath.empty()) {
            report("EventPreparationData", eventText + " no TutorialsCurrencyPath");
            return nullptr;
        }
        paths.push_back(data->TutorialsCurrencyPath);
    }
    // Each path starts as false and counts as present only if the lookup sets it to true. A path
    // listed twice shares one entry.
    std::map<std::string, bool> exists;
    for (const std::string& path : paths) exists[path] = false;
    // Framework can be dereferenced because GetDownloadedPackage yields a package only when the
    // framework exists.
    if (!Framework()->TryCheckBundleResourcesExists(EventPackageType::Resources, package->packageId, EventId(),
                                                    exists)) {
        report("EventPreparationData", eventText);
        return nullptr;
    }
    for (const std::string& path : paths) {
        if (exists[path]) continue;
        report(path, eventText);
        return nullptr;
    }
    // These values are stored only after all the checks, so a rejected descriptor changes neither
    // the popup answer nor the saved flag.
    _hasGradualPopup = data->HasGradualPopup();
    _data.SetFlag(PackagesFlags::NeedCustomActionSheet, data->needCustomActionSheet);
    _data.Save();
    return data;
}

// Returns a pointer into the stored list, or null if the type is absent. It is valid only until
// that list changes; GetDownloadedPackage returns a copy for longer use.
const MasterConfigEventPackage* PackagesController::Current(EventPackageType type) {
    for (const MasterConfigEventPackage& package : _data.PackagesCurrent()) {
        if (package.packageType == type) return &package;
    }
    return nullptr;
}

bool PackagesController::IsPackageDownloaded(EventPackageType type) {
    events::SubControllerPackages* packages = Framework();
    const MasterConfigEventPackage* package = Current(type);
    return packages && package && packages->IsPackageDownloaded(package, true);
}

bool PackagesController::IsAllPackagesLoaded() {
    return IsPackageDownloaded(EventPackageType::Banner) && IsPackageDownloaded(EventPackageType::Resources) &&
           IsPackageDownloaded(EventPackageType::Levels);
}

std::optional<MasterConfigEventPackage> PackagesController::GetDownloadedPackage(EventPackageType type) {
    if (!IsPackageDownloaded(type)) return std::nullopt;
    return *Current(type);
}

void PackagesController::SelectInitialPackages(const std::vector<MasterConfigEventPackage>& config) {
    events::SubControllerPackages* packages = Framework();
    if (!packages) {
        // Without the framework nothing can be compared with the disk, so a stored list is kept
        // and the configuration is used only when there is none.
        if (_data.PackagesCurrent().empty()) _data.SetPackages(config, {});
        return;
    }
    const events::CommonEventPackagesInitialSelector::Selection selection =
        events::CommonEventPackagesInitialSelector::SelectPackages(_data.PackagesCurrent(), _data.PackagesUpdate(),
                                                                   config, *packages);
    std::vector<MasterConfigEventPackage> current;
    // The selection can have empty slots, for types without a chosen package. They are dropped, so
    // Current returns null for those types.
    for (const std::optional<MasterConfigEventPackage>& package : selection.current) {
        if (package) current.push_back(*package);
    }
    _data.SetPackages(std::move(current), selection.updates);
}

void PackagesController::Request(const MasterConfigEventPackage& package, events::EventPackageDownloadCallback onDone,
                                 bool coldUpdate) {
    events::SubControllerPackages* packages = Framework();
    // The abort with the same callback comes before the callback is moved into the new request;
    // swapping the two lines would pass a moved-from callback to the abort.
    packages->AbortDownloadPackage(&package, onDone);
    packages->RequestDownloadPackage(&package, std::move(onDone), _event.AnalyticsMeta(), coldUpdate, false, {});
}

void PackagesController::DownloadBanner() {
    events::SubControllerPackages* packages = Framework();
    const MasterConfigEventPackage* banner = Current(EventPackageType::Banner);
    if (!packages || !banner) return;
    // When each package is already on disk, the whole chain runs inside this call, up to raising
    // ResourcesLoaded. Listeners must therefore subscribe beforehand.
    if (packages->IsPackageDownloaded(banner, true)) {
        OnBannerDownloaded(PackageCallbackReason::Success);
        return;
    }
    // The last argument is true if some version is on disk though not the exact one, which turns
    // the request into a cold update.
    Request(*banner, {this, &PackagesController::OnBannerDownloaded}, packages->IsPackageDownloaded(banner, false));
}

void PackagesController::MarkLoaded(uint64_t flag) {
    const State state = _event.EventData().State();
    // Each flag is set once, so going through the chain again does not send the state analytics
    // again. In other states the flag stays unset, and a later pass can still set it.
    if ((state != State::Wait && state != State::Active) || _data.HasFlag(flag)) return;
    _data.SetFlag(flag, true);
    _data.Save();
    _event.SendStateAnalytics();
}

void PackagesController::OnBannerDownloaded(PackageCallbackReason reason) {
    // A failed banner ends the chain without raising ResourcesLoaded, unlike a failure in the
    // later stages.
    if (reason != PackageCallbackReason::Success || _event.IsRemoved()) return;
    MarkLoaded(PackagesFlags::BannerLoaded);
    _event.TryFireLaunched();
    TryAddLocalizationSettings(EventPackageType::Banner);
    _event.CheckGradualConditionsFlags();
    ApplyBannerRule();
    DownloadResources();
}

void PackagesController::DownloadResources() {
    events::SubControllerPackages* packages = Framework();
    const MasterConfigEventPackage* resources = Current(EventPackageType::Resources);
    if (!packages || !resources) return;
    if (packages->IsPackageDownloaded(resources, true)) {
        OnResourcesDownloaded(PackageCallbackReason::Success);
        return;
    }
    Request(*resources, {this, &PackagesController::OnResourcesDownloaded},
            packages->IsPackageDownloaded(resources, false));
}

void PackagesController::OnResourcesDownloaded(PackageCallbackReason reason) {
    if (_event.IsRemoved()) return;
    if (reason != PackageCallbackReason::Success) {
        ResourcesLoaded.Raise(reason);
        return;
    }
    MarkLoaded(PackagesFlags::ResourcesLoaded);
    _event.CheckGradualConditionsFlags();
    ApplyBannerRule();
    DownloadLevels();
}

void PackagesController::DownloadLevels() {
    events::SubControllerPackages* packages = Framework();
    const MasterConfigEventPackage* wanted = _event.Config().FindPackage(EventPackageType::Levels);
    if (!packages || !wanted) return;
    const MasterConfigEventPackage level = *wanted;
    // The old package has to be aborted and removed before the loop below, because stored points
    // at the very entry that the loop overwrites.
    if (const MasterConfigEventPackage* stored = Current(EventPackageType::Levels);
        stored && stored->packageId != level.packageId) {
        packages->AbortDownloadPackage(stored);
        packages->RemovePackage(stored);
    }
    bool placed = false;
    for (MasterConfigEventPackage& package : _data.PackagesCurrent()) {
        if (package.packageType != EventPackageType::Levels) continue;
        package = level;
        placed = true;
    }
    // A list without a Levels entry gets one: the balance is read from the current list, and would find none.
    if (!placed) _data.PackagesCurrent().push_back(level);
    // Only the exact version will do: an older one on disk lacks the balance this configuration expects.
    if (packages->IsPackageDownloaded(&level, true)) {
        OnLevelsDownloaded(PackageCallbackReason::Success);
        return;
    }
    Request(level, {this, &PackagesController::OnLevelsDownloaded}, false);
}

void PackagesController::OnLevelsDownloaded(PackageCallbackReason reason) {
    if (_event.IsRemoved()) return;
    const State state = _event.EventData().State();
    // The balance is installed here only for an active or completed event. A successful download
    // whose balance cannot be installed is passed on to listeners as an Error.
    if (reason == PackageCallbackReason::Success && (state == State::Active || state == State::Completed)) {
        reason = _balance.TrySetBalance() ? PackageCallbackReason::Success : PackageCallbackReason::Error;
    }
    // Checked a second time because installing the balance raises LevelsValidated, and a listener
    // may have removed the event.
    if (_event.IsRemoved()) return;
    _event.CheckGradualConditionsFlags();
    ApplyBannerRule();
    ResourcesLoaded.Raise(reason);
}

void PackagesController::ApplyBannerRule() {
    events::CommonEventGradualLaunch* gradual = _event.GradualLaunch();
    EventDataController& data = _event.EventData();
    // The banner is held back only if launch conditions exist, they do not allow it yet, they have
    // not been passed and it was never shown. One already shown is requested again even if the
    // conditions no longer hold. Each stage of the chain calls this, so requests can repeat.
    if (!gradual || !gradual->IsConditionsExist() || gradual->IsBannerCanShow() ||
        data.HasFlag(EventFlags::GradualConditionsPassed) || data.Fields().isBannerShown) {
        _controller.Banner().RequestShowBanner(_event);
        _controller.Ui().RequestShowPopup(_event);
    }
}

bool PackagesController::TryGetBalance(bool needCheckSavedLevelsMode, uint32_t& balanceIndex,
                                       std::optional<EventBalance>& balance, std::optional<SegmentBalance>& segment) {
    events::SubControllerPackages* packages = Framework();
    const MasterConfigEventPackage* levels = Current(EventPackageType::Levels);
    // These early returns leave the outputs untouched, so callers must pass them in empty or check
    // the result.
    if (!packages || !levels || !packages->IsPackageDownloaded(levels, true)) return false;
    EventPersistantData& record = _event.EventData().Fields();
    return BalanceReader::TryGetBalanceFull(*packages, _event, levels, needCheckSavedLevelsMode, record.contentSegment,
                                            record.variantIndex, balanceIndex, balance, segment);
}

// Returns true when the update list changed and must be saved; starting a download alone gives
// false. It needs the framework, which DownloadUpdates checks first.
bool PackagesController::UpdateType(EventPackageType type) {
    events::SubControllerPackages& packages = *Framework();
    const MasterConfigEventPackage* config = _event.Config().FindPackage(type);
    const MasterConfigEventPackage* current = Current(type);
    std::vector<MasterConfigEventPackage>& updates = _data.PackagesUpdate();
    const auto update = std::ranges::find(updates, type, &MasterConfigEventPackage::packageType);
    const bool hasUpdate = update != updates.end();
    // The erase comes last because the two calls before it point at the list entry. Afterwards the
    // iterator is invalid and must not be used again.
    const auto dropUpdate = [&] {
        packages.AbortDownloadPackage(&*update);
        packages.RemovePackageUpdate(&*update);
        updates.erase(update);
    };
    switch (events::DecidePendingPackageUpdate(config, current, hasUpdate ? &*update : nullptr)) {
        case events::PendingPackageUpdate::None: return false;
        case events::PendingPackageUpdate::Drop: dropUpdate(); return true;
        case events::PendingPackageUpdate::Keep:
            // The update is the wanted one, but its download may not have finished, for instance
            // after a restart, so it is requested again.
            if (!packages.IsPackageUpdateDownloaded(&*update)) {
                packages.RequestDownloadPackage(&*update, {}, _event.AnalyticsMeta(), true, false, {});
            }
            return false;
        case events::PendingPackageUpdate::Replace: break;
    }
    if (hasUpdate) dropUpdate();
    if (!config) return true;
    updates.push_back(*config);
    if (!packages.IsPackageUpdateDownloaded(&updates.back())) {
        packages.RequestDownloadPackage(&updates.back(), {}, _event.AnalyticsMeta(), true, false, {});
    }
    return true;
}

void PackagesController::DownloadUpdates() {
    if (!Framework()) return;
    bool changed = false;
    for (const EventPackageType type : {EventPackageType::Banner, EventPackageType::Resources,
                                        EventPackageType::Localization, EventPackageType::Levels}) {
        // UpdateType stands on the left of the "or" so that it runs for each type. The other way
        // round, the first change would skip the remaining types.
        changed = UpdateType(type) || changed;
    }
    if (changed) _data.Save();
}

void PackagesController::RemovePackage(const MasterConfigEventPackage& package) {
    if (events::SubControllerPackages* packages = Framework()) packages->RemovePackage(&package);
}

void PackagesController::Clear() {
    _event.RemoveThemeLocalizationAndSoundSettings(EventPackageType::Banner);
    _event.RemoveThemeLocalizationAndSoundSettings(EventPackageType::Resources);
    if (events::SubControllerPackages* packages = Framework()) {
        for (const auto* list : {&_data.PackagesCurrent(), &_data.PackagesUpdate()}) {
            for (const MasterConfigEventPackage& package : *list) {
                // A package that another event also names stays: removing it would take that event's files away
                // while it runs, and they would download again.
                if (_controller.Processor().IsPackageShared(package, EventId())) continue;
                packages->AbortDownloadPackage(&package);
                packages->RemovePackage(&package);
                packages->RemovePackageUpdate(&package);
            }
        }
    }
    // The lists walked above belong to this data, so it is deleted only after the loop.
    _data.Delete();
}

void PackagesController::TryMigrateLevelsMode(bool migrateLevelsMode) {
    if (_data.HasFlag(PackagesFlags::IsLevelsModeMigrated)) return;
    if (_data.HasFlag(PackagesFlags::IsBalanceSet)) {
        // Returns without setting the migrated flag, so a later call that allows the migration can
        // still carry it out.
        if (!migrateLevelsMode) return;
        EventDataController& data = _event.EventData();
        // The mode goes to balance index 0 and is marked as set, so a started event on that index
        // keeps it instead of taking the mode of a newly read balance.
        data.SetLevelsMode(0, _data.Record().balance.levelsMode);
        data.SetIsLevelsModeSet(0, true);
        data.Save();
    }
    _data.SetFlag(PackagesFlags::IsLevelsModeMigrated, true);
    _data.Save();
}

}  // namespace veltrix::preparation
