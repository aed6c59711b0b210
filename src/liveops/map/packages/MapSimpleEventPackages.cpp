/*
 * Checks the four packages of a map event (banner, resources, localization and levels) and hands
 * their contents to the services that use them. Build makes a registrar and a controller for an
 * event; the controller creates one validator per package and ties its success to the matching
 * Register method. Each Register method publishes what it was given, marks its package as
 * registered and then tries to launch. UnregisterAll takes the published parts back. The registrar
 * must exist before the controller, whose validators call into it.
 */
#include "liveops/map/packages/MapSimpleEventPackages.h"

#include <fmt/format.h>

#include "liveops/events/packages/MissingTexts.h"
#include "liveops/events/packages/SubControllerPackages.h"
#include "liveops/map/Constants.h"
#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"
#include "liveops/map/SubControllerLocalization.h"
#include "liveops/map/packages/MapSimpleBalanceRules.h"
#include "liveops/map/ui/banner/MapSimpleEventUiBanner.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::map {

using events::EventPackageType;
using events::MasterConfigEventPackage;

namespace {

// Looks at the event's current packages only, never at its pending updates.
MasterConfigEventPackage CurrentOrEmpty(const MapSimpleEvent& event, EventPackageType type) {
    return events::PackageOfTypeOrEmpty(event.MetaData().packagesData.current, type);
}

}  // namespace

// Validators.

MapSimpleValidatorBanner::MapSimpleValidatorBanner(MasterConfigEventPackage package,
                                                   events::SubControllerPackages& packages,
                                                   events::AnalyticsEventMeta meta,
                                                   MapSimpleValidBannerDelegate onValid)
    : CommonEventBannerValidator(std::move(package), packages, std::move(meta), Constants::BundlePath::BannerData,
                                 &MapSimpleEventUiBannerView::ElementOf, std::move(onValid)) {}

MapSimpleValidatorResources::MapSimpleValidatorResources(MasterConfigEventPackage package,
                                                         events::SubControllerPackages& packages,
                                                         events::AnalyticsEventMeta meta,
                                                         MapSimpleValidResourcesDelegate onValid)
    : CommonEventResourcesValidator(std::move(package), packages, std::move(meta), Constants::BundlePath::BundleData,
                                    &RequiredPaths, std::move(onValid)) {}

// Handed to the base validator by the constructor, as the list of assets that a bundle has to
// name.
std::vector<std::string> MapSimpleValidatorResources::RequiredPaths(const MapSimpleEventBundleData& bundle,
                                                                    std::string& error) {
    // Each row pairs a path with the refusal for its absence, so a further required asset takes
    // one more row. The rows point into the bundle instead of copying its strings, which is enough
    // for a table that lives no longer than this call.
    const events::RequiredPath required[] = {
        {&bundle.uiSceneSettingsPath, "Has no UiSceneSettingsPath"},
        {&bundle.themesPath, "Has no ThemesPath"},
        {&bundle.soundsPath, "Has no SoundsPath"},
        {&bundle.tutorialsPath, "Has no TutorialsPath"},
        {&bundle.rewardsPath, "Has no RewardsPath"},
        {&bundle.screenSettingsPath, "Has no ScreenSettingsPath"},
        {&bundle.finishContentLosePath, "Has no FinishContentLosePath"},
        {&bundle.finishContentWinPath, "Has no FinishContentWinPath"},
        {&bundle.winScreenPromoWidgetScriptablePath, "Has no WinScreenPromoWidgetScriptablePath"},
    };
    return events::NonEmptyPaths(required, error);
}

void MapSimpleValidatorResources::Validate() {
    // The lose and win contents may be one asset; it is looked for once.
    std::optional<events_ui::LoadedEventResources<MapSimpleEventBundleData>> loaded = LoadResources();
    // Without loaded resources the check ends here: Succeed is not reached, so RegisterResources
    // is not called.
    if (!loaded) return;
    // The order follows the parameters of RegisterResources: bundle, scene, themes, sounds.
    Succeed(std::move(loaded->data), std::move(loaded->content.scene), std::move(loaded->content.themes),
            std::move(loaded->content.sounds));
}

void MapSimpleValidatorLocalization::Validate() {
    // Declared outside the callback so that the texts outlive the bundle's use. It stays null when
    // the callback does not run as well as when the load yields nothing, and both end in the same
    // refusal below.
    std::shared_ptr<localization::LocalizationTextFiles> texts;
    WithBundle([&](const Bundle& bundle) {
        texts = localization::LocalizationTextFiles::Load(bundle, Constants::BundlePath::LocalizationData);
    });
    if (!texts) {
        Invalid("Has no Localization");
        return;
    }
    // The map's texts have no fallback: a key left out would show as nothing on the event's screens.
    const std::string refusal =
        events::RefuseMissingTexts(fmt::format("{} {}", Constants::Log::Tag, Constants::BundlePath::LocalizationData),
                                   texts->MissingKeys(Constants::Localization::Keys::All));
    // An empty string means that no key is missing; otherwise the text itself is the reason given
    // for refusing the package.
    if (!refusal.empty()) {
        Invalid(refusal);
        return;
    }
    Succeed(std::move(texts));
}

std::string MapSimpleValidatorLevels::GetBalancePath(uint8_t segment, bool& isDefaultSegment) {
    return events::SegmentBalanceName(Constants::Path::DefaultBalancePath, segment, isDefaultSegment);
}

// Reading and checking are kept apart from reporting: the caller supplies one function for a
// balance that breaks the rules and one for bytes that cannot be read. Absent bytes are passed on
// as they are.
std::shared_ptr<const MapSimpleEventBalanceData> MapSimpleValidatorLevels::ValidateBalanceBytes(
    const std::optional<Bytes>& bytes, const std::string& path, const std::function<void(std::string_view)>& invalid,
    const std::function<void(std::string_view)>& exception) {
    return events::ReadCheckedBalance<MapSimpleBalanceSerializer, MapSimpleEventBalanceData>(
        bytes, path,
        [](const MapSimpleEventBalanceData& balance, std::string& error) {
            // The rule takes a pointer because it also answers for a missing balance; from here it
            // is never null.
            return MapSimpleEventBalanceDataExt::IsValid(&balance, error);
        },
        invalid, exception, false);
}

// Fetches one balance file out of the Levels package and ties the two kinds of failure to
// analytics, with this validator's meta and package.
std::shared_ptr<const MapSimpleEventBalanceData> MapSimpleValidatorLevels::TryReadAndValidateBalances(
    const std::string& path) const {
    const std::optional<Bytes> bytes =
        Packages().GetKvrResourceBytes(EventPackageType::Levels, Package().packageId, path);
    return ValidateBalanceBytes(
        bytes, path,
        [this](std::string_view message) { MapSimpleAnalytics::PackageInvalid(Meta(), Package(), message); },
        [this](std::string_view message) {
            // What reaches this function is logged as a parse error, unlike a balance that was
            // read but refused, which is logged as invalid.
            MapSimpleAnalytics::PackageException(Meta(), Package(), message, events::ExceptionReason::parse_error);
        });
}

// The segment is asked for when the validation runs, not when the validator is built, so a segment
// that changes in between is still respected. Without a request function the default segment is
// used.
void MapSimpleValidatorLevels::Validate() {
    // Every failed read reports itself.
    SucceedWithSegmentBalance<MapSimpleEventBalanceData>(
        Constants::Path::DefaultBalancePath, _segmentRequest ? _segmentRequest() : Constants::Balance::DefaultSegment,
        [this](const std::string& path) { return TryReadAndValidateBalances(path); });
}

// Registration.

MapSimpleEventPackagesRegistrar::MapSimpleEventPackagesRegistrar(MapSimpleController& controller, Parts parts,
                                                                 uint32_t eventId)
    : CommonEventPackagesRegistrarBase({std::begin(events::kEventPackageTypes), std::end(events::kEventPackageTypes)},
                                       false),
      _controller(controller),
      _parts(parts),
      _eventId(eventId) {}

// The contents are handed over before the package is marked, and the launch is tried last: the
// package that completes the set may start the event, which then finds everything in place. The
// other Register methods keep the same order.
void MapSimpleEventPackagesRegistrar::RegisterBanner(MapSimpleEventUiBanner banner,
                                                     localization::LocalizationFilesPtr files,
                                                     events_ui::EventThemesProviderPtr themes) {
    if (_callbacks.setBanner) _callbacks.setBanner(std::move(banner));
    // The services in _parts are optional, hence the check before each use here and below. The
    // themes come from the controller and need none.
    if (_parts.localization) _parts.localization->AddEventLocalizationBanner(_eventId, std::move(files));
    // The banner's themes go under a part of their own, so that they stand beside the event's main
    // themes, which RegisterResources adds without a part.
    _controller.Themes().AddThemesProvider(_eventId, Constants::Themes::BannerPart, std::move(themes));
    MarkRegistered(EventPackageType::Banner);
    TryLaunch();
}

void MapSimpleEventPackagesRegistrar::RegisterResources(std::shared_ptr<const MapSimpleEventBundleData> bundle,
                                                        ui::UiSceneSettingsPtr scene,
                                                        events_ui::EventThemesProviderPtr themes,
                                                        sound::SoundEngineSettingsPtr sounds) {
    if (_callbacks.setBundle) _callbacks.setBundle(std::move(bundle));
    // Scenes, themes and sounds are all filed under the event's id, the key by which UnregisterAll
    // finds them again.
    if (_parts.scenes) _parts.scenes->AddSceneSettings(_eventId, std::move(scene));
    _controller.Themes().AddThemesProvider(_eventId, std::move(themes));
    if (_parts.sounds) _parts.sounds->AddSettings(_eventId, sounds);
    MarkRegistered(EventPackageType::Resources);
    TryLaunch();
}

void MapSimpleEventPackagesRegistrar::RegisterLocalization(localization::LocalizationFilesPtr files) {
    if (_parts.localization) _parts.localization->AddEventLocalizationFull(_eventId, std::move(files));
    MarkRegistered(EventPackageType::Localization);
    TryLaunch();
}

void MapSimpleEventPackagesRegistrar::RegisterLevels(std::shared_ptr<const MapSimpleEventBalanceData> balance,
                                                     bool segmentChanged, uint8_t segment) {
    // The balance travels with its segment and with whether that segment changed, so the receiver
    // need not work out either one.
    if (_callbacks.setBalance) _callbacks.setBalance(std::move(balance), segmentChanged, segment);
    MarkRegistered(EventPackageType::Levels);
    TryLaunch();
}

// The counterpart of the Register methods: whatever they add to a shared service needs its removal
// here. One removal by event id stands for both the banner's and the full localization, and one
// for both sets of themes.
void MapSimpleEventPackagesRegistrar::UnregisterAll() {
    TakeBack({.texts =
                  [this] {
                      if (_parts.localization) _parts.localization->RemoveEventLocalization(_eventId);
                  },
              .themes = [this] { _controller.Themes().RemoveThemesProvider(_eventId); },
              .resources =
                  [this] {
                      if (_parts.sounds) _parts.sounds->RemoveSettings(_eventId);
                      if (_parts.scenes) _parts.scenes->RemoveSceneSettings(_eventId);
                  }});
    // Called after the shared services have been dealt with, so that the event's own side is told
    // last.
    if (_callbacks.unregisterAll) _callbacks.unregisterAll();
}

// The packages controller.

MapSimpleEventPackagesController::MapSimpleEventPackagesController(MapSimpleController& controller,
                                                                   MapSimpleEvent& event,
                                                                   MapSimpleEventPackagesRegistrar& registrar,
                                                                   platform::IQuilUtils* utils)
    : _event(event) {
    events::SubControllerPackages* packages = controller.Packages();
    // Without a packages service nothing is set up: the validators stay null, and neither
    // Initialize nor the subscription below takes place.
    if (!packages) return;
    const events::AnalyticsEventMeta& meta = event.AnalyticsEventMeta();
    // The validators are shared and may finish after the registrar is gone. Each success delegate
    // therefore goes through WhileRegistrarLives with this reference instead of holding the bare
    // registrar.
    Ref<MapSimpleEventPackagesRegistrar> owner(&registrar);
    using Registrar = MapSimpleEventPackagesRegistrar;
    _banner =
        std::make_shared<MapSimpleValidatorBanner>(CurrentOrEmpty(event, EventPackageType::Banner), *packages, meta,
                                                   events::WhileRegistrarLives(owner, &Registrar::RegisterBanner));
    _resources = std::make_shared<MapSimpleValidatorResources>(
        CurrentOrEmpty(event, EventPackageType::Resources), *packages, meta,
        events::WhileRegistrarLives(owner, &Registrar::RegisterResources));
    _localization = std::make_shared<MapSimpleValidatorLocalization>(
        CurrentOrEmpty(event, EventPackageType::Localization), *packages, meta,
        events::WhileRegistrarLives(owner, &Registrar::RegisterLocalization));
    // The segment request runs at some later validation, so it too holds a reference that it tests
    // first; if the event is gone, it answers with the default segment.
    Ref<MapSimpleEvent> self(&event);
    _levels = std::make_shared<MapSimpleValidatorLevels>(
        CurrentOrEmpty(event, EventPackageType::Levels), *packages, meta,
        events::WhileRegistrarLives(owner, &Registrar::RegisterLevels),
        [self]() -> uint8_t { return self ? self->GetSegment() : Constants::Balance::DefaultSegment; });
    // Before the framework's own handler, which marks the controller as holding an invalid package.
    events::PackageValidators validators = events::WireValidators(*this, {_banner, _resources, _localization, _levels});
    const MapSimpleEventPackagesData& data = event.MetaData().packagesData;
    // Takes both the current packages and the pending updates, although the validators above were
    // built from the current ones.
    Initialize(*packages, meta, data.current, data.update, std::move(validators), std::nullopt, utils);
    // Whichever package has been downloaded, the event's waiting state is logged anew. The handler
    // uses the stored event reference, so the event has to outlive this controller.
    PackageDownloaded.Subscribe(this, [this](EventPackageType) { MapSimpleAnalytics::StateWait(_event); });
}

MapSimpleEventPackagesController::~MapSimpleEventPackagesController() {
    // The validators were also handed to the framework as shared pointers, so dropping the ones
    // held here need not destroy them. They are terminated explicitly instead.
    events::TerminateValidators({_banner.get(), _resources.get(), _localization.get(), _levels.get()});
}

MapSimpleEventPackages MapSimplePackages::Build(MapSimpleEvent& event) {
    MapSimpleEventPackages packages;
    // Made first, since the controller's constructor takes it by reference.
    auto registrar = std::make_unique<MapSimpleEventPackagesRegistrar>(_controller, _parts, event.EventId());
    packages.controller = std::make_unique<MapSimpleEventPackagesController>(
        _controller, event, *registrar, _controller.InitializationData().quilUtils);
    // Moving the owning pointer leaves the registrar at the same address, so the references the
    // controller's validators hold to it remain good.
    packages.registrar = std::move(registrar);
    return packages;
}

// Nothing here is particular to maps: the configured packages are set against the event's current
// and update lists by the preparer common to events, and its answer is returned unchanged.
bool MapSimplePackages::PrepareUpdates(MapSimpleEventPackagesData& data,
                                       const std::vector<MasterConfigEventPackage>& configured) {
    // The event saves the module's data when this changed anything.
    return events::CommonEventPackagesUpdatesPreparer::Prepare(data.current, data.update, configured);
}

}  // namespace veltrix::map
