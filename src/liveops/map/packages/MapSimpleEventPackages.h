#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/events/packages/CommonEventPackageRules.h"
#include "liveops/events/packages/CommonEventPackagesController.h"
#include "liveops/events_ui/core/CommonEventPackageValidators.h"
#include "liveops/events_ui/core/CommonEventSoundsController.h"
#include "liveops/events_ui/core/SubControllerThemes.h"
#include "liveops/map/MapRecords.h"
#include "liveops/map/MapSimpleSubControllers.h"
#include "liveops/map/packages/MapSimplePackageData.h"
#include "localization/files/LocalizationFiles.h"
#include "sound/SoundEngineSettings.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

// An event's four packages: the validators that check and load each, the registrar that hands what they loaded to the
// module's parts and launches the event, and the builder that makes both for every event.
namespace veltrix::map {

class MapSimpleController;
class MapSimpleEvent;
class SubControllerLocalization;

using MapSimpleValidBannerDelegate =
    std::function<void(MapSimpleEventUiBanner, localization::LocalizationFilesPtr, events_ui::EventThemesProviderPtr)>;
/// (bundle, scene settings, themes, sounds).
using MapSimpleValidResourcesDelegate =
    std::function<void(std::shared_ptr<const MapSimpleEventBundleData>, ui::UiSceneSettingsPtr,
                       events_ui::EventThemesProviderPtr, sound::SoundEngineSettingsPtr)>;
using MapSimpleValidLocalizationDelegate = std::function<void(localization::LocalizationFilesPtr)>;
/// (balance, whether the segment fell back to 0, the segment read).
using MapSimpleValidLevelsDelegate =
    std::function<void(std::shared_ptr<const MapSimpleEventBalanceData>, bool, uint8_t)>;
using MapSimpleSegmentRequestDelegate = std::function<uint8_t()>;

/// Whoever keeps the events' window templates: the Resources package's scene settings go there.
class IMapSimpleSceneSettings {
public:
    virtual ~IMapSimpleSceneSettings() = default;

    virtual void AddSceneSettings(uint32_t eventId, ui::UiSceneSettingsPtr settings) = 0;
    virtual void RemoveSceneSettings(uint32_t eventId) = 0;
};

/// What every map validator shares: its success callback, dropped on `Terminate`, and its log tag.
template <class Delegate>
using MapSimpleValidatorBase = events::CommonEventPackageValidator<Delegate>;

class MapSimpleValidatorBanner final : public events_ui::CommonEventBannerValidator<"MapSimpleEventBannerData"> {
public:
    MapSimpleValidatorBanner(events::MasterConfigEventPackage package, events::SubControllerPackages& packages,
                             events::AnalyticsEventMeta meta, MapSimpleValidBannerDelegate onValid);
};

class MapSimpleValidatorResources final
    : public events_ui::CommonEventResourcesValidator<MapSimpleEventBundleData, MapSimpleUiSceneSettingsScriptable,
                                                      MapSimpleValidResourcesDelegate> {
public:
    MapSimpleValidatorResources(events::MasterConfigEventPackage package, events::SubControllerPackages& packages,
                                events::AnalyticsEventMeta meta, MapSimpleValidResourcesDelegate onValid);

    void Validate() override;

    /// The nine names in the order they are looked for; the error of the first empty one.
    static std::vector<std::string> RequiredPaths(const MapSimpleEventBundleData& bundle, std::string& error);
};

class MapSimpleValidatorLocalization final : public MapSimpleValidatorBase<MapSimpleValidLocalizationDelegate> {
public:
    MapSimpleValidatorLocalization(events::MasterConfigEventPackage package, events::SubControllerPackages& packages,
                                   events::AnalyticsEventMeta meta, MapSimpleValidLocalizationDelegate onValid)
        : CommonEventPackageValidator(std::move(package), packages, std::move(meta), "[validator.localization]",
                                      std::move(onValid)) {}

    void Validate() override;
};

class MapSimpleValidatorLevels final : public MapSimpleValidatorBase<MapSimpleValidLevelsDelegate> {
public:
    MapSimpleValidatorLevels(events::MasterConfigEventPackage package, events::SubControllerPackages& packages,
                             events::AnalyticsEventMeta meta, MapSimpleValidLevelsDelegate onValid,
                             MapSimpleSegmentRequestDelegate segmentRequest)
        : CommonEventPackageValidator(std::move(package), packages, std::move(meta), "[validator.levels]",
                                      std::move(onValid)),
          _segmentRequest(std::move(segmentRequest)) {}

    void Validate() override;

    /// "map_simple_balance" for segment 0, else "map_simple_balance_{segment}".
    static std::string GetBalancePath(uint8_t segment, bool& isDefaultSegment);
    /// The balance of that resource when it decodes and passes every check; each failure is reported.
    std::shared_ptr<const MapSimpleEventBalanceData> TryReadAndValidateBalances(const std::string& path) const;
    /// The same on bytes already read, reporting through the two callbacks (validation error, handled exception).
    static std::shared_ptr<const MapSimpleEventBalanceData> ValidateBalanceBytes(
        const std::optional<Bytes>& bytes, const std::string& path,
        const std::function<void(std::string_view)>& invalid, const std::function<void(std::string_view)>& exception);

private:
    MapSimpleSegmentRequestDelegate _segmentRequest;
};

/// Registers what the validators loaded with the module's parts, and launches the event each time.
class MapSimpleEventPackagesRegistrar final : public Object,
                                              public events::CommonEventPackagesRegistrarBase,
                                              public IMapSimpleEventPackagesRegistrar {
public:
    /// Each part may be missing, as in tests of the logic alone.
    struct Parts {
        SubControllerLocalization* localization = nullptr;
        events_ui::CommonEventSoundsControllerSimple* sounds = nullptr;
        IMapSimpleSceneSettings* scenes = nullptr;
    };

    MapSimpleEventPackagesRegistrar(MapSimpleController& controller, Parts parts, uint32_t eventId);

    void Initialize(Callbacks callbacks) override { _callbacks = std::move(callbacks); }
    bool IsAllRegistered() const override { return IsEverythingRegistered(); }
    bool IsRegistered(events::EventPackageType type) const override { return IsTypeRegistered(type); }
    void UnregisterAll() override;

    void RegisterBanner(MapSimpleEventUiBanner banner, localization::LocalizationFilesPtr files,
                        events_ui::EventThemesProviderPtr themes);
    void RegisterResources(std::shared_ptr<const MapSimpleEventBundleData> bundle, ui::UiSceneSettingsPtr scene,
                           events_ui::EventThemesProviderPtr themes, sound::SoundEngineSettingsPtr sounds);
    void RegisterLocalization(localization::LocalizationFilesPtr files);
    void RegisterLevels(std::shared_ptr<const MapSimpleEventBalanceData> balance, bool segmentChanged, uint8_t segment);

private:
    void TryLaunch() const {
        if (_callbacks.tryLaunch) _callbacks.tryLaunch();
    }

    MapSimpleController& _controller;
    Parts _parts;
    uint32_t _eventId;
    Callbacks _callbacks;
};

/// The framework's package controller with the map's four validators. A refused package is dropped and fetched
/// anew at the next session, where it is checked again; within a session it is not asked for again.
class MapSimpleEventPackagesController final : public events::CommonEventPackagesController {
public:
    MapSimpleEventPackagesController(MapSimpleController& controller, MapSimpleEvent& event,
                                     MapSimpleEventPackagesRegistrar& registrar, platform::IQuilUtils* utils);
    ~MapSimpleEventPackagesController() override;

    MapSimpleValidatorBanner* ValidatorBanner() const { return _banner.get(); }
    MapSimpleValidatorResources* ValidatorResources() const { return _resources.get(); }
    MapSimpleValidatorLocalization* ValidatorLocalization() const { return _localization.get(); }
    MapSimpleValidatorLevels* ValidatorLevels() const { return _levels.get(); }

private:
    MapSimpleEvent& _event;
    std::shared_ptr<MapSimpleValidatorBanner> _banner;
    std::shared_ptr<MapSimpleValidatorResources> _resources;
    std::shared_ptr<MapSimpleValidatorLocalization> _localization;
    std::shared_ptr<MapSimpleValidatorLevels> _levels;
};

/// Builds each event's package machinery for the event logic.
class MapSimplePackages final : public IMapSimplePackages {
public:
    MapSimplePackages(MapSimpleController& controller, MapSimpleEventPackagesRegistrar::Parts parts)
        : _controller(controller), _parts(parts) {}

    MapSimpleEventPackages Build(MapSimpleEvent& event) override;
    /// Takes the configuration's packages into `data.update`; true when that changed.
    bool PrepareUpdates(MapSimpleEventPackagesData& data,
                        const std::vector<events::MasterConfigEventPackage>& configured) override;

private:
    MapSimpleController& _controller;
    MapSimpleEventPackagesRegistrar::Parts _parts;
};

}  // namespace veltrix::map
