#include "liveops/postcard/packages/PostcardEventPackages.h"

#include <fmt/format.h>

#include "core/app/ApplicationUtils.h"
#include "core/screen/ScreenUtils.h"
#include "engine/assets/BundleTemplate.h"
#include "liveops/events_ui/core/EventBannerContent.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/PostcardExt.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "themes/BundleThemesProvider.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"

namespace veltrix::postcard {

using events::EventPackageType;
using events::MasterConfigEventPackage;

namespace {

/// A package of that type even where the configuration lacks one, so that the validator reports what it cannot find.
MasterConfigEventPackage CurrentOrEmpty(const PostcardEvent& event, EventPackageType type) {
    return events::PackageOfTypeOrEmpty(event.MetaData().packagesData.current, type);
}

}  // namespace

// Validators.

void PostcardValidatorBanner::Validate() {
    std::string error = "Has no BannerData";
    events_ui::EventBannerContent content;
    WithBundle([&](const Bundle& bundle) {
        error = content.Load<"PostcardEventBannerData">(bundle, Constants::BundlePath::BannerData,
                                                        core::ScreenUtils::IsTablet());
    });
    if (!error.empty()) {
        Invalid(error);
        return;
    }
    SucceedLogic();
    if (_onValid) _onValid(content.ViewElement("PostcardBanner"), std::move(content.texts), std::move(content.themes));
}

std::vector<std::string> PostcardValidatorResources::RequiredPaths(const PostcardEventBundleData& bundle,
                                                                   std::string& error) {
    error.clear();
    const std::pair<const std::string*, std::string_view> required[] = {
        {&bundle.uiSceneSettingsPath, "Has no UiSceneSettingsPath"},
        {&bundle.themesPath, "Has no ThemesPath"},
        {&bundle.soundsPath, "Has no SoundsPath"},
        {&bundle.tutorialsPath, "Has no TutorialsPath"},
        {&bundle.eventScreenSettingsPath, "Has no EventScreenPath"},
        {&bundle.rewardsPath, "Has no RewardsPath"},
        {&bundle.finishContentLosePath, "Has no FinishContentLosePath"},
        // The win popup needs its content as much as the lose popup does.
        {&bundle.finishContentWinPath, "Has no FinishContentWinPath"},
        {&bundle.postcardsPath, "Has no postcards path"},
        {&bundle.winScreenPromoWidgetScriptablePath, "Has no WinScreenPromoWidgetScriptablePath"},
    };
    for (const auto& [path, message] : required) {
        if (path->empty()) {
            error = message;
            return {};
        }
    }
    std::vector<std::string> paths = {bundle.uiSceneSettingsPath,
                                      bundle.themesPath,
                                      bundle.soundsPath,
                                      bundle.tutorialsPath,
                                      bundle.rewardsPath,
                                      bundle.finishContentLosePath,
                                      bundle.postcardsPath,
                                      bundle.eventScreenSettingsPath,
                                      bundle.winScreenPromoWidgetScriptablePath,
                                      bundle.finishContentWinPath};
    switch (bundle.promoPopupType) {
        case PostcardPromoPopupType::Default:
        case PostcardPromoPopupType::DefaultWithCloseButton:
            if (bundle.promoContentPath.empty()) {
                error = "Has no PromoContentPath";
                return {};
            }
            paths.push_back(bundle.promoContentPath);
            break;
        case PostcardPromoPopupType::WithGradientAndCloseButton:
        case PostcardPromoPopupType::WithGradient:
            if (bundle.promoWithGradientContentPath.empty()) {
                error = "Has no PromoWithGradientContentPath";
                return {};
            }
            paths.push_back(bundle.promoWithGradientContentPath);
            break;
        case PostcardPromoPopupType::None: break;
    }
    return paths;
}

void PostcardValidatorResources::Validate() {
    std::string error;
    std::shared_ptr<const PostcardEventBundleData> data;
    events_ui::EventResourcesContent content;
    const bool opened = WithBundle([&](const Bundle& bundle) {
        data = bundle.LoadSettings<PostcardEventBundleData>(Constants::BundlePath::BundleData);
        if (!data) {
            error = "Has no BundleData";
            return;
        }
        const std::vector<std::string> paths = RequiredPaths(*data, error);
        if (!error.empty()) return;
        if (std::optional<std::string> missing = FindMissing(paths)) {
            error = std::move(*missing);
            return;
        }
        error = content.Load<PostcardUiSceneSettingsScriptable>(bundle, data->uiSceneSettingsPath, data->themesPath,
                                                                data->soundsPath);
    });
    if (!opened) error = "Has no BundleData";
    if (!error.empty()) {
        Invalid(error);
        return;
    }
    const bool hasGradualPopup =
        !data->gradualLaunchLockedPopupContent.empty() && !data->gradualLaunchLockedPopupBackgroundSettingsPath.empty();
    SucceedLogic();
    if (_onValid)
        _onValid(std::move(data), std::move(content.scene), std::move(content.themes), std::move(content.sounds),
                 hasGradualPopup);
}

void PostcardValidatorLocalization::Validate() {
    std::string error;
    localization::LocalizationFilesPtr texts;
    PostcardLocalizationKeysSwapDictionaryPtr swaps;
    const bool opened = WithBundle([&](const Bundle& bundle) {
        texts = localization::LocalizationTextFiles::Load(bundle, Constants::BundlePath::LocalizationData);
        if (!texts) {
            error = "Has no Localization";
            return;
        }
        const auto data =
            bundle.LoadSettings<PostcardLocalizationSwapDictData>(Constants::BundlePath::LocalizationSwapDictData);
        if (!data) {
            error = "Has no swap dict";
            return;
        }
        std::optional<std::vector<LocalizationItem>> items;
        if (data->array) {
            items.emplace();
            for (const PostcardLocalizationSwapDictData::Item& item : *data->array) {
                items->push_back({item.key, item.value});
            }
        }
        swaps = std::make_shared<PostcardLocalizationKeysSwapDictionary>(std::move(items));
        std::string swapError;
        if (!swaps->Validate(swapError)) error = "swap dict error: " + swapError;
    });
    if (!opened) error = "Has no Localization";
    if (!error.empty()) {
        Invalid(error);
        return;
    }
    SucceedLogic();
    if (_onValid) _onValid(std::move(texts), std::move(swaps));
}

std::shared_ptr<const PostcardEventBalanceData> PostcardValidatorLevels::ValidateBalanceBytes(
    const std::optional<Bytes>& bytes, const std::string& name, uint32_t expectedStages,
    const std::function<void(std::string_view)>& invalid, const std::function<void(std::string_view)>& exception) {
    if (!bytes) {
        invalid("balance bytes are null. path: " + name);
        return nullptr;
    }
    std::string decodeError;
    std::optional<PostcardEventBalanceData> balance =
        PostcardBalanceSerializer::TryDeserialize<PostcardEventBalanceData>(*bytes, &decodeError);
    if (!balance) {
        exception(fmt::format("cant deserialize. path: {} e: {}", name, decodeError));
        return nullptr;
    }
    std::string error;
    if (!PostcardEventBalanceDataExt::IsValid(&*balance, error)) {
        invalid(fmt::format("path: {}. error: {}", name, error));
        return nullptr;
    }
    if (expectedStages != 0 && balance->stages.size() != expectedStages) {
        invalid(fmt::format("path: {}. error: wrong-stages-count", name));
        return nullptr;
    }
    if (balance->IsThroughProgress()) {
        if (balance->payments.empty()) {
            invalid(fmt::format("path: {}. error: wrong-payments-count", name));
            return nullptr;
        }
        for (size_t stage = 0; stage < balance->stages.size(); ++stage) {
            const std::vector<PostcardEventBalanceLevel>& levels = balance->stages[stage].levels;
            for (size_t level = 0; level < levels.size(); ++level) {
                if (levels[level].unlock != 0) continue;
                invalid(fmt::format("path: {}. error: wrong-unlock-value[{}][{}]", name, stage, level));
                return nullptr;
            }
        }
    }
    return std::make_shared<const PostcardEventBalanceData>(std::move(*balance));
}

std::shared_ptr<const PostcardEventBalanceData> PostcardValidatorLevels::TryReadAndValidateBalances(
    const std::string& name, uint32_t expectedStages) const {
    const std::optional<Bytes> bytes =
        Packages().GetKvrResourceBytes(EventPackageType::Levels, Package().packageId, name);
    return ValidateBalanceBytes(
        bytes, name, expectedStages,
        [this](std::string_view message) { PostcardAnalytics::PackageInvalid(Meta(), Package(), message); },
        [this](std::string_view message) {
            PostcardAnalytics::PackageException(Meta(), Package(), message, events::ExceptionReason::parse_error);
        });
}

void PostcardValidatorLevels::Validate() {
    uint8_t segment = _event.GetSegment();
    const uint32_t expected = IsActive(_event.GeneralState()) ? _event.Progress().EventData().stagesCount : 0;
    bool segmentChanged = false;
    using Balance = std::shared_ptr<const PostcardEventBalanceData>;
    const std::optional<Balance> balance =
        events::ReadSegmentBalance<Balance>(Constants::Path::DefaultBalancePath, segment, segmentChanged,
                                            [&](const std::string& name) -> std::optional<Balance> {
                                                Balance read = TryReadAndValidateBalances(name, expected);
                                                return read ? std::optional<Balance>(std::move(read)) : std::nullopt;
                                            });
    if (!balance) {
        // Every failed read has reported itself.
        FailLogic();
        return;
    }
    SucceedLogic();
    if (_onValid) _onValid(*balance, segmentChanged, segment);
}

// The keys mode's cross check.

void PostcardEventThroughProgressCrossValidator::Succeed() {
    _isValidated = true;
    _isValid = true;
    if (_onValid) _onValid();
}

void PostcardEventThroughProgressCrossValidator::Failure() {
    _isValidated = false;
    _isValid = false;
    Fail.Raise();
}

void PostcardEventThroughProgressCrossValidator::Validate() {
    bool isDefault = false;
    const std::string name = BalanceHelper::GetBalancePath(_event.GetSegment(), isDefault);
    const std::optional<Bytes> bytes = _packages.GetKvrResourceBytes(EventPackageType::Levels, _levels.packageId, name);
    if (!bytes) {
        PostcardAnalytics::PackageInvalid(_meta, _levels, "balance bytes are null. path: " + name);
        Failure();
        return;
    }
    std::string decodeError;
    const std::optional<PostcardEventBalanceData> balance =
        PostcardBalanceSerializer::TryDeserialize<PostcardEventBalanceData>(*bytes, &decodeError);
    if (!balance) {
        PostcardAnalytics::PackageException(_meta, _levels,
                                            fmt::format("cant deserialize. path: {} e: {}", name, decodeError),
                                            events::ExceptionReason::parse_error);
        Failure();
        return;
    }
    const bool throughProgress =
        IsActive(_event.GeneralState()) ? _event.Progress().EventData().levelsMode == 1 : balance->IsThroughProgress();
    if (!throughProgress) {
        Succeed();
        return;
    }
    const auto data = _packages.GetBundleResource<PostcardEventBundleData>(
        EventPackageType::Resources, _resources.packageId, _meta.eventId,
        std::string(Constants::BundlePath::BundleData));
    if (!data) {
        PostcardAnalytics::PackageInvalid(_meta, _resources, "Has no BundleData");
        Failure();
        return;
    }
    const std::pair<const std::string*, std::string_view> required[] = {
        {&data->walletWidgetDataPath, "Has no WalletWidgetDataPath"},
        {&data->getMorePopupDataPath, "Has no GetMorePopupDataPath"},
        {&data->winScreenWidgetBasePath, "Has no WinScreenWidgetBasePath"},
        {&data->winScreenWidgetContentPath, "Has no WinScreenWidgetContentPath"},
    };
    std::vector<std::string> paths;
    for (const auto& [path, message] : required) {
        if (path->empty()) {
            PostcardAnalytics::PackageInvalid(_meta, _resources, message);
            Failure();
            return;
        }
        paths.push_back(*path);
    }
    if (std::optional<std::string> missing =
            events::FindMissingBundlePaths(_packages, _resources, _meta.eventId, paths)) {
        PostcardAnalytics::PackageInvalid(_meta, _resources, *missing);
        Failure();
        return;
    }
    Succeed();
}

// Registration.

PostcardEventPackagesRegistrar::PostcardEventPackagesRegistrar(PostcardController& controller, SubControllerUi* ui,
                                                               uint32_t eventId)
    : CommonEventPackagesRegistrarBase({events::kEventPackageTypes[0], events::kEventPackageTypes[1],
                                        events::kEventPackageTypes[2], events::kEventPackageTypes[3]},
                                       true),
      _controller(controller),
      _ui(ui),
      _eventId(eventId) {}

void PostcardEventPackagesRegistrar::RegisterBanner(PostcardBannerTemplate banner,
                                                    localization::LocalizationFilesPtr files,
                                                    events_ui::EventThemesProviderPtr themes) {
    if (_callbacks.setBanner) _callbacks.setBanner(std::move(banner));
    if (SubControllerLocalization* texts = _controller.Localization()) {
        texts->AddEventLocalizationBanner(_eventId, std::move(files));
    }
    _controller.Themes().AddThemesProvider(_eventId, Constants::Themes::BannerPart, std::move(themes));
    MarkRegistered(EventPackageType::Banner);
    TryLaunch();
}

void PostcardEventPackagesRegistrar::RegisterResources(std::shared_ptr<const PostcardEventBundleData> bundle,
                                                       ui::UiSceneSettingsPtr scene,
                                                       events_ui::EventThemesProviderPtr themes,
                                                       sound::SoundEngineSettingsPtr sounds, bool hasGradualPopup) {
    if (_callbacks.setBundle) _callbacks.setBundle(std::move(bundle));
    if (_ui) _ui->AddSceneSettings(_eventId, scene);
    _scene = std::move(scene);
    _controller.Themes().AddThemesProvider(_eventId, std::move(themes));
    if (PostcardCommonSubControllerSounds* eventSounds = _controller.Sounds()) {
        eventSounds->AddSettings(_eventId, sounds);
    }
    MarkRegistered(EventPackageType::Resources);
    _hasGradualPopup = hasGradualPopup;
    TryLaunch();
}

void PostcardEventPackagesRegistrar::RegisterLocalization(localization::LocalizationFilesPtr files,
                                                          PostcardLocalizationKeysSwapDictionaryPtr swapDictionary) {
    if (SubControllerLocalization* texts = _controller.Localization()) {
        texts->AddEventLocalizationFull(_eventId, std::move(files), std::move(swapDictionary));
    }
    MarkRegistered(EventPackageType::Localization);
    TryLaunch();
}

void PostcardEventPackagesRegistrar::RegisterLevels(std::shared_ptr<const PostcardEventBalanceData> balance,
                                                    bool segmentChanged, uint8_t segment) {
    if (_callbacks.setBalance) _callbacks.setBalance(std::move(balance), segmentChanged, segment);
    MarkRegistered(EventPackageType::Levels);
    TryLaunch();
}

void PostcardEventPackagesRegistrar::OnCrossValidationFinished() {
    MarkCrossValidated();
    TryLaunch();
}

void PostcardEventPackagesRegistrar::UnregisterAll() {
    const bool banner = IsTypeRegistered(EventPackageType::Banner);
    const bool resources = IsTypeRegistered(EventPackageType::Resources);
    if (banner || IsTypeRegistered(EventPackageType::Localization)) {
        if (SubControllerLocalization* texts = _controller.Localization()) texts->RemoveEventLocalization(_eventId);
    }
    if (banner || resources) _controller.Themes().RemoveThemesProvider(_eventId);
    if (resources) {
        if (PostcardCommonSubControllerSounds* sounds = _controller.Sounds()) sounds->RemoveSettings(_eventId);
        if (_ui) _ui->RemoveSceneSettings(_eventId);
    }
    if (_callbacks.unregisterAll) _callbacks.unregisterAll();
}

// The packages controller.

PostcardEventPackagesController::PostcardEventPackagesController(PostcardController& controller, PostcardEvent& event,
                                                                 PostcardEventPackagesRegistrar& registrar,
                                                                 platform::IQuilUtils* utils)
    : _event(event) {
    events::SubControllerPackages* packages = controller.Packages();
    if (!packages) return;
    const events::AnalyticsEventMeta& meta = event.AnalyticsEventMeta();
    Ref<PostcardEventPackagesRegistrar> owner(&registrar);
    _banner = std::make_shared<PostcardValidatorBanner>(
        CurrentOrEmpty(event, EventPackageType::Banner), *packages, meta,
        [owner](PostcardBannerTemplate banner, localization::LocalizationFilesPtr files,
                events_ui::EventThemesProviderPtr themes) {
            if (owner) owner->RegisterBanner(std::move(banner), std::move(files), std::move(themes));
        });
    _resources = std::make_shared<PostcardValidatorResources>(
        CurrentOrEmpty(event, EventPackageType::Resources), *packages, meta,
        [owner](std::shared_ptr<const PostcardEventBundleData> bundle, ui::UiSceneSettingsPtr scene,
                events_ui::EventThemesProviderPtr themes, sound::SoundEngineSettingsPtr sounds, bool gradual) {
            if (owner) {
                owner->RegisterResources(std::move(bundle), std::move(scene), std::move(themes), std::move(sounds),
                                         gradual);
            }
        });
    _localization = std::make_shared<PostcardValidatorLocalization>(
        CurrentOrEmpty(event, EventPackageType::Localization), *packages, meta,
        [owner](localization::LocalizationFilesPtr files, PostcardLocalizationKeysSwapDictionaryPtr swaps) {
            if (owner) owner->RegisterLocalization(std::move(files), std::move(swaps));
        });
    _levels = std::make_shared<PostcardValidatorLevels>(
        CurrentOrEmpty(event, EventPackageType::Levels), *packages, meta, event,
        [owner](std::shared_ptr<const PostcardEventBalanceData> balance, bool changed, uint8_t segment) {
            if (owner) owner->RegisterLevels(std::move(balance), changed, segment);
        });
    for (PostcardValidatorBase* validator : std::initializer_list<PostcardValidatorBase*>{
             _banner.get(), _resources.get(), _localization.get(), _levels.get()}) {
        events::ReDownloadOnFail(*this, *validator);
    }
    events::PackageValidators validators{{EventPackageType::Banner, _banner},
                                         {EventPackageType::Resources, _resources},
                                         {EventPackageType::Localization, _localization},
                                         {EventPackageType::Levels, _levels}};

    _cross = std::make_shared<PostcardEventThroughProgressCrossValidator>(
        CurrentOrEmpty(event, EventPackageType::Resources), CurrentOrEmpty(event, EventPackageType::Levels), *packages,
        meta, event, Action(&registrar, [owner] {
            if (owner) owner->OnCrossValidationFinished();
        }));
    // Both packages count as unchecked again, so that both are checked once more after the next download.
    _cross->Fail.Subscribe(this, [this] {
        _levels->ResetFlags();
        _resources->ResetFlags();
    });
    events::CrossValidators cross{{_cross, {EventPackageType::Resources, EventPackageType::Levels}}};

    const PostcardEventPackagesData& data = event.MetaData().packagesData;
    Initialize(*packages, meta, data.current, data.update, std::move(validators), std::move(cross), utils);
    PackageDownloaded.Subscribe(this, [this](EventPackageType) { PostcardAnalytics::StateWait(_event); });
}

PostcardEventPackagesController::~PostcardEventPackagesController() {
    for (PostcardValidatorBase* validator : std::initializer_list<PostcardValidatorBase*>{
             _banner.get(), _resources.get(), _localization.get(), _levels.get()}) {
        if (validator) validator->Terminate();
    }
    if (_cross) _cross->Terminate();
}

bool PostcardEventPackagesUpdatesPreparer::Prepare(PostcardEventPackagesData& data,
                                                   const std::vector<MasterConfigEventPackage>& configured,
                                                   PostcardController& controller) {
    const bool changed = events::CommonEventPackagesUpdatesPreparer::Prepare(data.current, data.update, configured);
    if (changed) controller.CommonData().SaveCommon();
    return changed;
}

// Opening the screen.

bool PostcardEventScreenOpener::IsCanTryOpenEventScreen(std::string& reason) const {
    PostcardEvent& event = Ev();
    const PostcardEventMetaData& meta = event.MetaData();
    if (event.Terminator().IsTerminated()) {
        reason = "After event was terminated";
    } else if (!meta.HasFlag(PostcardEventFlags::ConditionsPassed)) {
        reason = "Before start conditions passed";
    } else if (meta.HasFlag(PostcardEventFlags::FinishPopupShown)) {
        reason = "After finish popup shown";
    } else if (meta.HasFlag(PostcardEventFlags::BannerShownAfterFinish)) {
        reason = "After visit main screen on finish event";
    } else {
        reason.clear();
        return true;
    }
    return false;
}

bool PostcardEventScreenOpener::IsInternetReachable() const {
    return core::ApplicationUtils::IsInternetConnection();
}

void PostcardEventScreenOpener::SubscribeToFails(const Callback<events::PackageCallbackReason>& onDownloadFail,
                                                 const Action& onValidationFail, const Action& onCrossValidationFail) {
    if (!_packages) return;
    _packages->DownloadFailReceived.Subscribe(onDownloadFail);
    _packages->ValidationFailReceived.Subscribe(onValidationFail);
    _packages->CrossValidationFailReceived.Subscribe(onCrossValidationFail);
}

void PostcardEventScreenOpener::UnsubscribeFromFails(const Callback<events::PackageCallbackReason>& onDownloadFail,
                                                     const Action& onValidationFail,
                                                     const Action& onCrossValidationFail) {
    if (!_packages) return;
    _packages->DownloadFailReceived.Unsubscribe(onDownloadFail);
    _packages->ValidationFailReceived.Unsubscribe(onValidationFail);
    _packages->CrossValidationFailReceived.Unsubscribe(onCrossValidationFail);
}

PostcardEventPackages PostcardPackages::Build(PostcardEvent& event) {
    PostcardEventPackages packages;
    auto registrar = std::make_unique<PostcardEventPackagesRegistrar>(_controller, _ui, event.EventId());
    auto controller = std::make_unique<PostcardEventPackagesController>(_controller, event, *registrar,
                                                                        _controller.InitializationData().quilUtils);
    packages.screenOpener = std::make_shared<PostcardEventScreenOpener>(event, controller.get());
    packages.controller = std::move(controller);
    packages.registrar = std::move(registrar);
    return packages;
}

}  // namespace veltrix::postcard
