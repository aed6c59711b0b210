#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Bundle.h"
#include "liveops/events/packages/CommonEventPackageRules.h"
#include "liveops/events/packages/CommonEventPackagesController.h"
#include "liveops/events_ui/core/BundleSceneSettings.h"
#include "liveops/events_ui/core/CommonEventPackageValidators.h"
#include "liveops/events_ui/core/CommonEventScreenOpenerBase.h"
#include "liveops/events_ui/core/SubControllerThemes.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/PostcardSettings.h"
#include "liveops/postcard/PostcardSubControllers.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "localization/files/LocalizationFiles.h"
#include "sound/SoundEngineSettings.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

// An event's four packages: the validators that check and load each, the cross check of the keys mode, the registrar
// that hands what they loaded to the module, and the screen opener that waits for them.
namespace veltrix::postcard {

class PostcardController;
class PostcardEvent;
class SubControllerUi;

using PostcardValidBannerDelegate =
    std::function<void(PostcardBannerTemplate, localization::LocalizationFilesPtr, events_ui::EventThemesProviderPtr)>;
/// (bundle, scene settings, themes, sounds, has the gradual launch's popup).
using PostcardValidResourcesDelegate =
    std::function<void(std::shared_ptr<const PostcardEventBundleData>, ui::UiSceneSettingsPtr,
                       events_ui::EventThemesProviderPtr, sound::SoundEngineSettingsPtr, bool)>;
using PostcardValidLocalizationDelegate =
    std::function<void(localization::LocalizationFilesPtr, PostcardLocalizationKeysSwapDictionaryPtr)>;
/// (balance, whether the segment fell back to 0, the segment read).
using PostcardValidLevelsDelegate = std::function<void(std::shared_ptr<const PostcardEventBalanceData>, bool, uint8_t)>;

/// The key swaps as the Localization package stores them.
struct PostcardLocalizationSwapDictData {
    static constexpr std::string_view kSettingsType = "PostcardLocalizationKeysSwapDictionary";

    struct Item {
        std::string key;
        std::string value;

        static constexpr auto Schema() {
            return engine::SettingsSchema{engine::Setting("Key", &Item::key), engine::Setting("Value", &Item::value)};
        }
    };

    /// None when the package brings no list.
    std::optional<std::vector<Item>> array;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("Array", &PostcardLocalizationSwapDictData::array)};
    }
};

/// The scene settings of the Resources package: each view type's template, by the names under which the screens
/// registered their types as "postcard".
using PostcardUiSceneSettingsScriptable = events_ui::BundleSceneSettingsData<"PostcardUiSceneSettings", "postcard">;

/// What every postcard validator shares: the reports, its log tag, its success callback and the package's open bundle.
template <class Delegate>
using PostcardValidatorBase = events::CommonEventPackageValidator<Delegate>;

class PostcardValidatorBanner final : public events_ui::CommonEventBannerValidator<"PostcardEventBannerData"> {
public:
    PostcardValidatorBanner(events::MasterConfigEventPackage package, events::SubControllerPackages& packages,
                            events::AnalyticsEventMeta meta, PostcardValidBannerDelegate onValid);
};

class PostcardValidatorResources final
    : public events_ui::CommonEventResourcesValidator<PostcardEventBundleData, PostcardUiSceneSettingsScriptable,
                                                      PostcardValidResourcesDelegate> {
public:
    PostcardValidatorResources(events::MasterConfigEventPackage package, events::SubControllerPackages& packages,
                               events::AnalyticsEventMeta meta, PostcardValidResourcesDelegate onValid);

    void Validate() override;

    /// The paths that the bundle must hold, in the order they are looked for; the error when a needed one is empty.
    static std::vector<std::string> RequiredPaths(const PostcardEventBundleData& bundle, std::string& error);
};

class PostcardValidatorLocalization final : public PostcardValidatorBase<PostcardValidLocalizationDelegate> {
public:
    PostcardValidatorLocalization(events::MasterConfigEventPackage package, events::SubControllerPackages& packages,
                                  events::AnalyticsEventMeta meta, PostcardValidLocalizationDelegate onValid)
        : CommonEventPackageValidator(std::move(package), packages, std::move(meta), "[validator.localization]",
                                      std::move(onValid)) {}

    void Validate() override;
    /// The module's keys that the texts lack, read through the swaps, in a fixed order.
    static std::vector<std::string_view> MissingKeys(const localization::LocalizationTextFiles& texts,
                                                     const PostcardLocalizationKeysSwapDictionary& swaps);
};

class PostcardValidatorLevels final : public PostcardValidatorBase<PostcardValidLevelsDelegate> {
public:
    PostcardValidatorLevels(events::MasterConfigEventPackage package, events::SubControllerPackages& packages,
                            events::AnalyticsEventMeta meta, PostcardEvent& event, PostcardValidLevelsDelegate onValid)
        : CommonEventPackageValidator(std::move(package), packages, std::move(meta), "[validator.levels]",
                                      std::move(onValid)),
          _event(event) {}

    void Validate() override;

    /// The balance of that resource when it decodes and passes every check; `expectedStages` 0 takes any count.
    /// Each failure is reported.
    std::shared_ptr<const PostcardEventBalanceData> TryReadAndValidateBalances(const std::string& name,
                                                                               uint32_t expectedStages) const;
    /// The same checks on bytes already read.
    static std::shared_ptr<const PostcardEventBalanceData> ValidateBalanceBytes(
        const std::optional<Bytes>& bytes, const std::string& name, uint32_t expectedStages,
        const std::function<void(std::string_view)>& invalid, const std::function<void(std::string_view)>& exception);

private:
    PostcardEvent& _event;
};

/// In the keys mode the Resources package must bring the wallet, the get-more popup and the win-screen widget.
class PostcardEventThroughProgressCrossValidator final : public Object, public events::ICommonEventCrossValidator {
public:
    static constexpr std::string_view kTag = "[validator.cross.throughprogress]";

    PostcardEventThroughProgressCrossValidator(events::MasterConfigEventPackage resources,
                                               events::MasterConfigEventPackage levels,
                                               events::SubControllerPackages& packages, events::AnalyticsEventMeta meta,
                                               PostcardEvent& event, Action onValid)
        : _resources(std::move(resources)),
          _levels(std::move(levels)),
          _packages(packages),
          _meta(std::move(meta)),
          _event(event),
          _onValid(std::move(onValid)) {}

    bool IsValidated() const override { return _isValidated; }
    bool IsValid() const override { return _isValid; }
    void Validate() override;
    void ResetInvalidState() override {
        _isValidated = false;
        _isValid = false;
    }
    void Terminate() { _onValid = {}; }

private:
    void Succeed();
    void Failure();

    events::MasterConfigEventPackage _resources;
    events::MasterConfigEventPackage _levels;
    events::SubControllerPackages& _packages;
    events::AnalyticsEventMeta _meta;
    PostcardEvent& _event;
    Action _onValid;
    bool _isValidated = false;
    bool _isValid = false;
};

/// Registers what the validators loaded with the module's parts and launches the event once all is in place.
class PostcardEventPackagesRegistrar final : public Object,
                                             public events::CommonEventPackagesRegistrarBase,
                                             public IPostcardEventPackagesRegistrar {
public:
    PostcardEventPackagesRegistrar(PostcardController& controller, SubControllerUi* ui, uint32_t eventId);

    void Initialize(Callbacks callbacks) override { _callbacks = std::move(callbacks); }
    bool IsAllRegistered() const override { return IsEverythingRegistered(); }
    bool IsRegistered(events::EventPackageType type) const override { return IsTypeRegistered(type); }
    bool IsCrossValidated() const override { return IsCrossValidationPassed(); }
    bool HasGradualPopup() const override { return _hasGradualPopup; }
    void UnregisterAll() override;

    void RegisterBanner(PostcardBannerTemplate banner, localization::LocalizationFilesPtr files,
                        events_ui::EventThemesProviderPtr themes);
    void RegisterResources(std::shared_ptr<const PostcardEventBundleData> bundle, ui::UiSceneSettingsPtr scene,
                           events_ui::EventThemesProviderPtr themes, sound::SoundEngineSettingsPtr sounds,
                           bool hasGradualPopup);
    void RegisterLocalization(localization::LocalizationFilesPtr files,
                              PostcardLocalizationKeysSwapDictionaryPtr swapDictionary);
    void RegisterLevels(std::shared_ptr<const PostcardEventBalanceData> balance, bool segmentChanged, uint8_t segment);
    void OnCrossValidationFinished();

private:
    void TryLaunch() const {
        if (_callbacks.tryLaunch) _callbacks.tryLaunch();
    }

    PostcardController& _controller;
    SubControllerUi* _ui;
    uint32_t _eventId;
    Callbacks _callbacks;
    bool _hasGradualPopup = false;
    ui::UiSceneSettingsPtr _scene;
};

class PostcardEventPackagesController final : public events::CommonEventPackagesController {
public:
    PostcardEventPackagesController(PostcardController& controller, PostcardEvent& event,
                                    PostcardEventPackagesRegistrar& registrar, platform::IQuilUtils* utils);
    ~PostcardEventPackagesController() override;

    PostcardValidatorBanner* ValidatorBanner() const { return _banner.get(); }
    PostcardValidatorResources* ValidatorResources() const { return _resources.get(); }
    PostcardValidatorLocalization* ValidatorLocalization() const { return _localization.get(); }
    PostcardValidatorLevels* ValidatorLevels() const { return _levels.get(); }
    PostcardEventThroughProgressCrossValidator* CrossValidator() const { return _cross.get(); }

private:
    PostcardEvent& _event;
    std::shared_ptr<PostcardValidatorBanner> _banner;
    std::shared_ptr<PostcardValidatorResources> _resources;
    std::shared_ptr<PostcardValidatorLocalization> _localization;
    std::shared_ptr<PostcardValidatorLevels> _levels;
    std::shared_ptr<PostcardEventThroughProgressCrossValidator> _cross;
};

struct PostcardEventPackagesUpdatesPreparer {
    /// Takes the configuration's packages into `data.update`, and saves the module's data when that changed.
    static bool Prepare(PostcardEventPackagesData& data,
                        const std::vector<events::MasterConfigEventPackage>& configured,
                        PostcardController& controller);
};

/// Whether and how the event's screen may open while its packages arrive.
class PostcardEventScreenOpener final : public events_ui::CommonEventScreenOpenerBase<PostcardEvent> {
public:
    PostcardEventScreenOpener(PostcardEvent& event, events::CommonEventPackagesController* packages)
        : CommonEventScreenOpenerBase(Constants::Common::EventTypeId, event), _packages(packages) {}

    /// Asked before an opening from the win screen.
    bool NeedTryOpenEventScreen(std::string& reason) const { return IsCanTryOpenEventScreen(reason); }
    bool CanTryOpen(std::string& reason) const { return IsCanTryOpenEventScreen(reason); }

    void SubscribeToFails(const Callback<events::PackageCallbackReason>& onDownloadFail, const Action& onValidationFail,
                          const Action& onCrossValidationFail);
    void UnsubscribeFromFails(const Callback<events::PackageCallbackReason>& onDownloadFail,
                              const Action& onValidationFail, const Action& onCrossValidationFail);

protected:
    bool IsCanTryOpenEventScreen(std::string& reason) const override;
    events::CommonEventPackagesController* Packages() const override { return _packages.Get(); }
    bool IsInternetReachable() const override;
    bool IsHaveSpaceToDownload() const override { return !_packages || _packages->IsHaveSpaceToDownload(); }

private:
    Ref<events::CommonEventPackagesController> _packages;
};

/// Builds each event's package machinery for the event logic.
class PostcardPackages final : public IPostcardPackages {
public:
    PostcardPackages(PostcardController& controller, SubControllerUi* ui) : _controller(controller), _ui(ui) {}

    PostcardEventPackages Build(PostcardEvent& event) override;
    bool PrepareUpdates(PostcardEventPackagesData& data,
                        const std::vector<events::MasterConfigEventPackage>& configured) override {
        return PostcardEventPackagesUpdatesPreparer::Prepare(data, configured, _controller);
    }

private:
    PostcardController& _controller;
    SubControllerUi* _ui;
};

}  // namespace veltrix::postcard
