#include "liveops/preparation/ui/PreparationScreens.h"

#include "core/screen/ScreenUtils.h"
#include "engine/assets/Bundle.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/events_ui/core/EventsUiAnalytics.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/EventPreparationScreenController.h"
#include "liveops/preparation/screen/EventPreparationScreenHelper.h"
#include "liveops/preparation/settings/EventPreparationSpritesSettings.h"
#include "localization/Localize.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::preparation {
namespace {

using events::EventPackageType;
using events_ui::EventsAlertPopupType;

/// The event's texts, sounds, themes and analytics for one opening of its screen.
class PreparationScreenServices final : public IPreparationScreenServices {
public:
    PreparationScreenServices(EventPreparationController& controller, PreparationEvent& event, SpritePtr widgetIcon)
        : _controller(controller), _event(event), _widgetIcon(std::move(widgetIcon)) {}

    bool OpenTutorialPopup() override {
        PreparationEvent* event = _event.Get();
        return event && _controller.Screens().Popups().OpenTutorialPopup(*event);
    }
    bool OpenFinishWinPopup() override {
        PreparationEvent* event = _event.Get();
        IPreparationScreens* screens = _controller.Ui().Screens();
        return event && screens && screens->OpenFinishWinPopup(*event, {});
    }
    void OpenStartScreen() override { events_ui::SubControllerUi::Instance().OpenStartScreen(); }
    void ReturnToWinScreen() override { events_ui::SubControllerUi::Instance().ReturnToWinScreen(); }
    SpritePtr GetWidgetIcon() override { return _widgetIcon; }

    std::string GetTranslation(std::string_view key) override { return localization::Localize(std::string(key)); }
    const events_ui::CommonEventThemesController* Themes() override { return &_controller.Themes(); }

    void PlayClickSound() override { _controller.Sounds().PlayClickSound(EventId()); }
    void StopAllSounds() override { _controller.Sounds().StopAllSounds(); }
    bool HasSound(std::string_view id) override {
        return _controller.Sounds().HasSound(EventId(), EventPackageType::Resources, id);
    }
    void PlaySound(std::string_view id) override {
        _controller.Sounds().PlaySound(EventId(), EventPackageType::Resources, id);
    }

    void SendScreenShown(std::string_view placement) override {
        if (PreparationEvent* event = _event.Get()) {
            events_ui::EventsUiAnalytics::Screen(event->AnalyticsMeta(), EventPreparationScreenStrategyBase::kScreenId,
                                                 placement, Segment(*event), event->GetAdditions());
        }
    }
    void SendScreenAction(std::string_view action) override {
        if (PreparationEvent* event = _event.Get()) {
            events_ui::EventsUiAnalytics::ScreenAction(event->AnalyticsMeta(),
                                                       EventPreparationScreenStrategyBase::kScreenId, action,
                                                       Segment(*event), event->GetAdditions());
        }
    }

    std::optional<ui::Element> GetModifierBadge() override { return std::nullopt; }

private:
    uint32_t EventId() const { return _eventId; }
    static uint32_t Segment(PreparationEvent& event) { return event.EventData().Fields().contentSegment; }

    EventPreparationController& _controller;
    Ref<PreparationEvent> _event;
    uint32_t _eventId = _event->EventId();
    SpritePtr _widgetIcon;
};

/// Loads the items' pictures of the groups that cover the items visible now; none when a group is missing.
std::optional<std::vector<EventPreparationLoadedSprites>> LoadItemsSprites(PackagesController& packages,
                                                                           const Bundle& bundle,
                                                                           const IPreparationScreenEvent& event,
                                                                           const EventPreparationFieldSettings& field) {
    const auto groups = packages.GetObjectWithValidation<EventPreparationSpritesGroupsSettings>(
        EventPackageType::Resources, std::string(Constants::Common::ItemsSpritesGroupsSettings));
    if (!groups) return std::nullopt;
    const std::vector<uint32_t> ids = EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(
        event, field.ItemsSettings().value_or(EventPreparationItemsSettings{}));
    const std::optional<std::vector<std::string>> names = groups->GetGroupsNames(ids);
    if (!names) return std::nullopt;
    std::vector<EventPreparationLoadedSprites> loadedGroups;
    for (const std::string& name : *names) {
        const auto sprites =
            packages.GetObjectWithValidation<EventPreparationSpritesSettings>(EventPackageType::Resources, name);
        if (!sprites) return std::nullopt;
        EventPreparationLoadedSprites loaded;
        for (const auto& entry :
             sprites->sprites.value_or(std::vector<std::optional<EventPreparationSpriteSettings>>{})) {
            if (entry) loaded.sprites.emplace_back(entry->id, bundle.LoadSprite(entry->sprite));
        }
        loadedGroups.push_back(std::move(loaded));
    }
    return loadedGroups;
}

}  // namespace

PreparationScreens::PreparationScreens(EventPreparationController& controller)
    : _controller(controller),
      _moduleData(std::make_unique<PreparationScreenModuleData>(controller.Storage().Module())) {}

PreparationScreens::~PreparationScreens() = default;

std::optional<EventPreparationScreenSettings> PreparationScreens::LoadScreen(PreparationEvent& event,
                                                                             const std::string& placement,
                                                                             bool isBackToWinScreen) {
    PackagesController& packages = event.Packages();
    const std::shared_ptr<EventPreparationData> data = packages.GetResourcesData();
    const std::optional<events::MasterConfigEventPackage> package =
        packages.GetDownloadedPackage(EventPackageType::Resources);
    events::SubControllerPackages* framework = packages.Framework();
    if (!data || !package || !framework) return std::nullopt;
    const BundlePtr bundle = framework->OpenBundle(EventPackageType::Resources, package->packageId, event.EventId());
    if (!bundle) return std::nullopt;

    const auto field = packages.GetObjectWithValidation<EventPreparationFieldSettings>(EventPackageType::Resources,
                                                                                       data->FieldSettingsPath);
    const auto themes = themes::BundleThemesProvider::Load(*bundle, data->ThemesProviderPath);
    const auto sounds = sound::SoundEngineSettingsScriptable::Load(*bundle, data->SoundEngineSettingsPath);
    if (!field || !themes || !sounds) return std::nullopt;

    EventPreparationScreenSettings settings;
    settings.FieldSettings = *field;
    settings.Background = bundle->LoadSprite(field->Background());
    if (core::ScreenUtils::IsTablet()) {
        // Without the tablet field the screen has no sides to draw, so it does not open.
        const auto tablet = packages.GetObjectWithValidation<EventPreparationFieldTabletSettings>(
            EventPackageType::Resources, std::string(Constants::Common::FieldTabletSettingsName));
        if (!tablet) return std::nullopt;
        settings.FieldTabletSettings = *tablet;
        settings.LeftSide = bundle->LoadSprite(tablet->LeftSide());
        settings.RightSide = bundle->LoadSprite(tablet->RightSide());
    }

    auto screenEvent = std::make_unique<PreparationScreenEvent>(event);
    std::optional<std::vector<EventPreparationLoadedSprites>> sprites =
        LoadItemsSprites(packages, *bundle, *screenEvent, *field);
    if (!sprites) return std::nullopt;
    settings.ItemsSpritesSettings = std::move(*sprites);

    SpritePtr widgetIcon;
    if (screenEvent->IsCurrencyMode()) {
        if (const auto wallet = packages.GetObjectWithValidation<EventPreparationWalletAnimationSettings>(
                EventPackageType::Resources, data->WalletAnimationSettingsPath)) {
            settings.WalletAnimationSettings = *wallet;
            widgetIcon = bundle->LoadSprite(wallet->CurrencyFlyIcon);
        }
    }

    event.AddThemeSettings(themes, EventPackageType::Resources);
    event.AddSoundSettings(sounds, EventPackageType::Resources);

    const uint32_t eventId = event.EventId();
    settings.Event = screenEvent.get();
    settings.ModuleData = _moduleData.get();
    settings.Services = std::make_shared<PreparationScreenServices>(_controller, event, std::move(widgetIcon));
    settings.Placement = placement;
    settings.ReturnToWinScreen = isBackToWinScreen;
    settings.ScorePointsStepsPanel = screenEvent->LevelsMode() == PreparationScreenLevelsMode::ScorePoints;
    settings.OnUnload = Action(this, [this, eventId, opened = screenEvent.get()] {
        if (PreparationEvent* live = _controller.GetEvent(eventId)) {
            live->RemoveThemeLocalizationAndSoundSettings(EventPackageType::Resources);
        }
        std::erase_if(_openEvents, [opened](const auto& open) { return open.get() == opened; });
    });
    _openEvents.push_back(std::move(screenEvent));
    return settings;
}

bool PreparationScreens::OpenEventScreen(PreparationEvent& event, const std::string& placement,
                                         bool isBackToWinScreen) {
    ui::IWindowsManager* windows = events_ui::SubControllerUi::Instance().GetWindowsManager();
    if (!windows) return false;
    std::optional<EventPreparationScreenSettings> settings = LoadScreen(event, placement, isBackToWinScreen);
    if (!settings) {
        // A package whose assets did not load is fetched again; the player meets it on a later tap.
        if (const auto package = event.Packages().GetDownloadedPackage(EventPackageType::Resources)) {
            event.Packages().RemovePackage(*package);
        }
        return false;
    }
    const Action unload = settings->OnUnload;
    if (windows->Open<EventPreparationScreenController>(std::move(*settings))) return true;
    unload();
    return false;
}

void PreparationScreens::OpenEventScreenFromBanner(events::PackageCallbackReason reason, uint32_t eventId) {
    using enum events::PackageCallbackReason;
    // The banner's tap waited behind the loading screen; every outcome ends that wait.
    events_ui::SubControllerUi::Instance().CloseLoadingScreen();
    PreparationEvent* event = _controller.GetEvent(eventId);
    switch (reason) {
        case Success:
            if (!_controller.Ui().OpenEventScreen(eventId, "banner", false)) {
                ShowAlert(EventsAlertPopupType::SomethingWrong, event, "banner");
            }
            return;
        case NoInternet: ShowAlert(EventsAlertPopupType::NoInternet, event, "banner"); return;
        case NoSpace: ShowAlert(EventsAlertPopupType::NoDiskSpace, event, "banner"); return;
        // A broken file leaves the player on the loading screen unless something closes it.
        case BadFile:
        case Error:
        default: ShowAlert(EventsAlertPopupType::SomethingWrong, event, "banner"); return;
    }
}

bool PreparationScreens::ShowAlert(EventsAlertPopupType type, PreparationEvent* event, const std::string& placement) {
    events_ui::AlertPopupRequest request;
    request.type = type;
    request.placement = placement;
    if (event) {
        request.meta = event->AnalyticsMeta();
        request.segment = event->EventData().Fields().contentSegment;
        request.additions = event->GetAdditions();
    }
    const EventPreparationSettings& settings = _controller.Settings();
    request.overrideSorting = settings.isOverridePopupsSorting;
    request.sortingIndex = settings.popupsSortingIndex;
    return events_ui::SubControllerUi::Instance().ShowAlertPopup(request);
}

bool PreparationScreens::TryAddThemesSettings(PreparationEvent& event) {
    if (event.HasSettings(SettingsType::Theme, EventPackageType::Resources)) return true;
    PackagesController& packages = event.Packages();
    const std::shared_ptr<EventPreparationData> data = packages.GetResourcesData();
    const std::optional<events::MasterConfigEventPackage> package =
        packages.GetDownloadedPackage(EventPackageType::Resources);
    events::SubControllerPackages* framework = packages.Framework();
    if (!data || !package || !framework) return false;
    const BundlePtr bundle = framework->OpenBundle(EventPackageType::Resources, package->packageId, event.EventId());
    const auto themes = bundle ? themes::BundleThemesProvider::Load(*bundle, data->ThemesProviderPath) : nullptr;
    if (!themes) return false;
    event.AddThemeSettings(themes, EventPackageType::Resources);
    return true;
}

template <class Data>
std::optional<Data> PreparationScreens::ReadColors(
    PreparationEvent& event, std::initializer_list<std::pair<std::string_view, Color Data::*>> keys) {
    Data colors;
    std::string error;
    if (!TryAddThemesSettings(event)) {
        error = "themes_provider_null";
    } else {
        // Only the event's own theme counts: a colour borrowed from the app would dress the screen half in each.
        const events_ui::ThemeLookup own{.globalFallback = false, .otherFallback = false};
        for (const auto& [key, field] : keys) {
            const std::optional<Color> color = _controller.Themes().GetColor(
                event.EventId(), std::string(key), own, static_cast<uint32_t>(EventPackageType::Resources));
            if (color) {
                colors.*field = *color;
            } else {
                error += std::string(key) + ",";
            }
        }
    }
    if (error.empty()) return colors;
    events::EventTypeAnalytics::PackageTypeException(
        PreparationIdentity(), EventPackageType::Resources, events::ExceptionReason::invalid_value,
        "CommonEventThemesProviderSimpleScriptableStrings",
        "event_id:" + std::to_string(event.EventId()) + ". error: " + error);
    return std::nullopt;
}

std::optional<events::EventWinScreenData> PreparationScreens::GetWinScreenData(PreparationEvent& event) {
    using D = events::EventWinScreenData;
    return ReadColors<D>(event, {{"um_event_preparation_win_screen_gradient_top", &D::gradientTop},
                                 {"um_event_preparation_win_screen_gradient_center", &D::gradientCenter},
                                 {"um_event_preparation_win_screen_gradient_bottom", &D::gradientBottom},
                                 {"um_event_preparation_win_screen_overlay_top", &D::overlayTop},
                                 {"um_event_preparation_win_screen_overlay_bottom", &D::overlayBottom},
                                 {"um_event_preparation_win_screen_button", &D::buttonFill},
                                 {"um_event_preparation_win_screen_shadow", &D::shadow}});
}

std::optional<events::EventActionSheetData> PreparationScreens::GetActionSheetData(PreparationEvent& event) {
    if (!event.Packages().DataController().HasFlag(PackagesFlags::NeedCustomActionSheet)) return std::nullopt;
    using D = events::EventActionSheetData;
    return ReadColors<D>(event, {{"um_event_preparation_action_sheet_text", &D::textDefault},
                                 {"um_event_preparation_action_sheet_text_disabled", &D::textDisabled},
                                 {"um_event_preparation_action_sheet_background", &D::sheetBackground},
                                 {"um_event_preparation_action_sheet_pressed", &D::backgroundPressed},
                                 {"um_event_preparation_action_sheet_separator", &D::separator}});
}

}  // namespace veltrix::preparation
