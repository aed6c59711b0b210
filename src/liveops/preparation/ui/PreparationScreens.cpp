/*
 * Turns an event's downloaded Resources package into an open screen, and serves the icons, widget
 * templates and colours that other parts of the game show for that event. For an opening, the
 * assets are loaded and validated first, then themes, texts, sounds and scene settings are
 * registered, and last the window is opened with an unload action that takes the registrations
 * back, except the texts. The balance check leaves its loaded field behind for the load that
 * follows. A package found lacking is removed so that it is fetched again, and callers get false,
 * null or an empty optional.
 */
#include "liveops/preparation/ui/PreparationScreens.h"

#include <utility>

#include "core/screen/ScreenUtils.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/assets/Sprites.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/modifiers/ModifierController.h"
#include "liveops/events_ui/core/EventsUiAnalytics.h"
#include "liveops/preparation/EventPreparationAnalytics.h"
#include "liveops/preparation/popups/PreparationPopups.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/EventPreparationScreenController.h"
#include "liveops/preparation/screen/EventPreparationScreenHelper.h"
#include "liveops/preparation/settings/EventPreparationSpritesSettings.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"
#include "liveops/preparation/ui/PackagesValidator.h"
#include "localization/Localize.h"
#include "themes/BundleThemesProvider.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"

namespace veltrix::preparation {
namespace {

using events::EventPackageType;
using events_ui::EventsAlertPopupType;

/// Holds a modifier badge's view for as long as its place under the play button stands.
class ModifierBadgeHost final : public Component {
public:
    // The badge must not be null, because `OnDestroy` calls it without a test. `GetModifierBadge`
    // keeps that rule by returning before `AddComponent` when the factory made nothing.
    explicit ModifierBadgeHost(std::unique_ptr<events::ModifierBadgeBase> badge) : _badge(std::move(badge)) {}

protected:
    // Hiding comes before the member's own destruction, so the view is told to go while the badge
    // object still exists.
    void OnDestroy() override { _badge->Hide(); }

private:
    std::unique_ptr<events::ModifierBadgeBase> _badge;
};

/// The event's texts, sounds, themes and analytics for one opening of its screen.
class PreparationScreenServices final : public IPreparationScreenServices {
public:
    // The event must be alive here, since its id is read during construction. Later calls go
    // through `_event.Get()` and accept that it may have gone.
    PreparationScreenServices(EventPreparationController& controller, PreparationEvent& event, SpritePtr widgetIcon)
        : _controller(controller), _event(event), _widgetIcon(std::move(widgetIcon)) {}

    // False when the event has gone or no popups are bound; the pages are then dropped unopened.
    // The popups are asked for on each call, so binding or unbinding them while the screen is open
    // takes effect at once.
    bool OpenTutorialPopup(std::vector<ui::Element> pages) override {
        PreparationEvent* event = _event.Get();
        IPreparationPopups* popups = _controller.Screens().Popups();
        return event && popups && popups->OpenTutorialPopup(*event, std::move(pages), 0, {});
    }
    bool OpenFinishWinPopup(ui::Element content) override {
        PreparationEvent* event = _event.Get();
        IPreparationPopups* popups = _controller.Screens().Popups();
        return event && popups &&
               popups->OpenFinishWinPopup(*event, std::move(content),
                                          std::string(EventPreparationScreenStrategyBase::kScreenId), {}, {});
    }
    void OpenStartScreen() override { events_ui::SubControllerUi::Instance().OpenStartScreen(); }
    void ReturnToWinScreen() override { events_ui::SubControllerUi::Instance().ReturnToWinScreen(); }
    SpritePtr GetWidgetIcon() override { return _widgetIcon; }

    /// The scene's own texts first, so each holiday names itself; the game's stand in for the rest. Unshaped: the
    /// button's label joins Arabic letters itself (`localization::ShowText`), and a text shaped twice reads garbled.
    std::string GetTranslation(std::string_view key) override {
        // With no events controller the game's own localization answers alone. Otherwise a key
        // that the lookup cannot resolve comes back as itself, so the caller gets a string in
        // either case.
        events::EventsController* events = events::EventsController::Instance();
        if (!events) return localization::Localize(std::string(key));
        return events->Localization()
            .GetTranslation(key, Constants::Common::EventTypeId, EventId(), false, true)
            .value_or(std::string(key));
    }
    const events_ui::CommonEventThemesController* Themes() override { return &_controller.Themes(); }

    void PlayClickSound() override { _controller.Sounds().PlayClickSound(EventId()); }
    void StopAllSounds() override { _controller.Sounds().StopAllSounds(); }
    // Sounds are addressed by the stored id and not through the event, so these calls need no test
    // for an event that has gone.
    bool HasSound(std::string_view id) override {
        return _controller.Sounds().HasSound(EventId(), EventPackageType::Resources, id);
    }
    void PlaySound(std::string_view id) override {
        _controller.Sounds().PlaySound(EventId(), EventPackageType::Resources, id);
    }

    void SendScreenShown(std::string_view placement) override {
        // The event supplies the meta, segment and additions of the report, so nothing is sent
        // once it has gone.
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

    /// The first of the framework's badges; its view is made, filled and shown with its place. One without a look
    /// shows nothing.
    std::optional<ui::Element> GetModifierBadge() override {
        const events::IModifierController* modifiers = _controller.ModifierController();
        if (!modifiers) return std::nullopt;
        // Two absences differ here. An empty list or an entry without a factory gives no element,
        // so the caller can leave out the place; a factory that returns null is noticed only while
        // the node is built, and leaves an empty node.
        const std::vector<events::ModifierBadgeDataPair> badges = modifiers->GetAllModifierBadges();
        if (badges.empty() || !badges.front().makeTemplate) return std::nullopt;
        // The first entry is copied into the callback because `badges` is a local that ends with
        // this method, while the callback runs when the element is built.
        return ui::Element("ModifierBadge").Inset().IgnoreInput().Finish([first = badges.front()](Node& node) {
            std::unique_ptr<events::ModifierBadgeBase> badge = first.makeTemplate();
            if (!badge) return;
            // The data goes in before `Show`, so the view does not appear unfilled. The host takes
            // ownership last, which ties the badge's life to the node.
            badge->Init(first.data);
            badge->Show();
            node.AddComponent<ModifierBadgeHost>(std::move(badge));
        });
    }

private:
    uint32_t EventId() const { return _eventId; }
    static uint32_t Segment(PreparationEvent& event) { return event.EventData().Fields().contentSegment; }

    EventPreparationController& _controller;
    Ref<PreparationEvent> _event;
    // Members are initialised in declaration order, so this must stay below `_event`, which its
    // initialiser dereferences. Keeping the number lets sounds and texts work without the event
    // object.
    uint32_t _eventId = _event->EventId();
    SpritePtr _widgetIcon;
};

/// Loads the items' pictures of the groups that cover the items visible now; none when a group is missing.
std::optional<std::vector<EventPreparationLoadedSprites>> LoadItemsSprites(
    PackagesController& packages, const Bundle& bundle, const events::MasterConfigEventPackage& package,
    const IPreparationScreenEvent& event, const EventPreparationFieldSettings& field) {
    const auto groups = packages.GetObjectWithValidation<EventPreparationSpritesGroupsSettings>(
        EventPackageType::Resources, std::string(Constants::Common::ItemsSpritesGroupsSettings));
    // A field without items settings is validated as one with default settings, so the validator
    // decides about it and no separate branch is needed.
    const EventPreparationItemsSettings items = field.ItemsSettings().value_or(EventPreparationItemsSettings{});
    // This check has to refuse null groups: `*groups` is dereferenced a few steps later with no
    // test of its own.
    if (!PackagesValidator::IsDataValid(items, groups.get(), event.EventId(), package)) return std::nullopt;
    // Only the items current for this event count, so a group that serves other items is not
    // loaded for this opening.
    const std::vector<uint32_t> ids = EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(event, items);
    std::vector<std::string> names;
    if (!PackagesValidator::IsDataValidAndGetGroupsNames(ids, *groups, event.EventId(), package, names)) {
        return std::nullopt;
    }
    std::vector<EventPreparationLoadedSprites> loadedGroups;
    // All or nothing: with names a, b and c and b missing, a is loaded and then discarded, c is
    // not asked for, and the result is empty. Otherwise the groups keep the order of `names`.
    for (const std::string& name : names) {
        const auto sprites =
            packages.GetObjectWithValidation<EventPreparationSpritesSettings>(EventPackageType::Resources, name);
        if (!sprites) return std::nullopt;
        EventPreparationLoadedSprites loaded;
        for (const EventPreparationSpriteSettings& entry : sprites->Sprites()) {
            loaded.sprites.emplace_back(entry.id, bundle.LoadSprite(entry.sprite));
        }
        loadedGroups.push_back(std::move(loaded));
    }
    return loadedGroups;
}

/// A failed or closed screen leaves pictures that only the catalogue still holds; they go now.
void ReleaseUnreferencedAssets() {
    // Callers drop their own references first, since a picture still held somewhere counts as used
    // and would stay loaded.
    engine::Sprites::UnloadUnused();
}

}  // namespace

// The controller is kept by reference and its storage is read at once, so the storage must be
// ready before this object is built and the controller must outlive it.
PreparationScreens::PreparationScreens(EventPreparationController& controller)
    : _controller(controller),
      _moduleData(std::make_unique<PreparationScreenModuleData>(controller.Storage().Module())) {
    // The package's scene settings name the screen's view by this builder.
    if (!engine::BundleTemplate::HasBuilder("EventPreparationScreenView")) {
        // Builders are registered by name outside this object, hence the test: a second instance
        // finds the name taken and leaves it. The lambda captures nothing, so it stays valid after
        // the instance that registered it is destroyed.
        engine::BundleTemplate::RegisterBuilder("EventPreparationScreenView",
                                                [](const engine::BundleTemplate&, Node* parent) {
                                                    return EventPreparationScreenView::Template().Build(parent);
                                                });
    }
}

PreparationScreens::~PreparationScreens() = default;

// True means that nothing speaks against opening, not that the balance was proved to fit: a
// missing descriptor, package or field also gives true. False comes only after the balance state
// was reset and the Levels package, if there was one, removed.
bool PreparationScreens::IsBalanceFitting(PreparationEvent& event) {
    PackagesController& packages = event.Packages();
    const std::shared_ptr<EventPreparationData> data = packages.GetResourcesData();
    // Without the field there is nothing to hold the balance against; the screen's load reports what is missing.
    const auto package = packages.GetDownloadedPackage(EventPackageType::Resources);
    if (!data || !package) return true;
    const auto field = packages.GetObjectWithValidation<EventPreparationFieldSettings>(EventPackageType::Resources,
                                                                                       data->FieldSettingsPath);
    if (!field) return true;
    // Stored before the verdict, with the event and package ids as its key, so `LoadField` can
    // tell whether it still applies.
    _checkedField = {event.EventId(), package->packageId, field};
    // A balance that does not fit the field is the Levels package's fault: that one is fetched again.
    const auto levels = packages.GetDownloadedPackage(EventPackageType::Levels);
    // A missing Levels package fails this test as well. It takes the same path below, with nothing
    // to remove, and the answer is false.
    if (levels && PackagesValidator::IsDataValid(event.GetSegmentBalance(),
                                                 field->ItemsSettings().value_or(EventPreparationItemsSettings{}),
                                                 field->Lighting(), event.EventId(), *levels)) {
        return true;
    }
    // `_checkedField` is left in place on purpose of its key: the refusal concerns Levels, while
    // the field belongs to the Resources package, which is not touched here.
    packages.Balance().ResetState();
    if (levels) packages.RemovePackage(*levels);
    ReleaseUnreferencedAssets();
    return false;
}

// Every refusal happens before the first registration, so an empty result leaves nothing to
// unregister. Keep that order: a new check that can fail belongs above
// `AddThemeLocalizationAndSoundSettings`. The settings returned carry raw pointers into this
// object, which therefore has to outlive the screen.
std::optional<EventPreparationScreenSettings> PreparationScreens::LoadScreen(PreparationEvent& event,
                                                                             const std::string& placement,
                                                                             bool isBackToWinScreen) {
    PackagesController& packages = event.Packages();
    std::shared_ptr<EventPreparationData> data;
    const BundlePtr bundle = OpenResources(event, data);
    const std::optional<events::MasterConfigEventPackage> package =
        packages.GetDownloadedPackage(EventPackageType::Resources);
    // A bundle that is not null also proves that `data` was filled, because `OpenResources`
    // returns null without it. That is why `data` is dereferenced below without a test.
    if (!bundle || !package) return std::nullopt;
    const auto mode = static_cast<PreparationScreenLevelsMode>(event.EventData().GetLevelsMode());

    const auto scene = bundle->LoadSettings<EventPreparationSceneSettings>(data->UiSceneSettingsPath);
    const auto field = LoadField(event, *data);
    const auto texts = localization::LocalizationTextFiles::Load(*bundle, data->LocalizationTextFilesPath);
    const auto themes = themes::BundleThemesProvider::Load(*bundle, data->ThemesProviderPath);
    const auto sounds = sound::SoundEngineSettingsScriptable::Load(*bundle, data->SoundEngineSettingsPath);
    // An event with no tutorial differs from a broken one: an empty list of pages passes the check
    // below, while an empty optional refuses the package.
    std::optional<std::vector<ui::Element>> tutorialPages = PreparationPopups::LoadTutorialPages(event, *bundle);
    ui::Element winContent = PreparationPopups::LoadFinishWinContent(event, *bundle);
    if (!scene || !field || !texts || !themes || !sounds || !tutorialPages || !winContent) return std::nullopt;
    // Texts that lack a key nothing stands in for would show the bare key on the widgets this screen feeds: such a
    // package is refused, reported and fetched again like one that lacks an asset.
    if (!PackagesValidator::IsDataValid(scene->HasView("EventPreparationScreenView"), event.EventId(), *package) ||
        !PackagesValidator::IsTextsValid(*texts, EventPackageType::Resources, event.EventId(), *package)) {
        return std::nullopt;
    }

    EventPreparationScreenSettings settings;
    settings.FieldSettings = *field;
    settings.Background = bundle->LoadSprite(field->Background());
    // Only tablets ask for this asset, so a package without it still opens on a phone, where the
    // side pictures stay unset.
    if (core::ScreenUtils::IsTablet()) {
        // Without the tablet field the screen has no sides to draw, so it does not open.
        const auto tablet = packages.GetObjectWithValidation<EventPreparationFieldTabletSettings>(
            EventPackageType::Resources, std::string(Constants::Common::FieldTabletSettingsName));
        if (!tablet) return std::nullopt;
        settings.FieldTabletSettings = *tablet;
        settings.LeftSide = bundle->LoadSprite(tablet->LeftSide());
        settings.RightSide = bundle->LoadSprite(tablet->RightSide());
    }

    // Allocated on its own so that its address survives the later move into `_openEvents`; the
    // settings and the unload action both keep that address. If the load stops before then, it is
    // freed on return.
    auto screenEvent = std::make_unique<PreparationScreenEvent>(event);
    std::optional<std::vector<EventPreparationLoadedSprites>> sprites =
        LoadItemsSprites(packages, *bundle, *package, *screenEvent, *field);
    if (!sprites) return std::nullopt;
    settings.ItemsSpritesSettings = std::move(*sprites);
    settings.FinishWinContent = std::move(winContent);
    settings.TutorialPages = std::move(*tutorialPages);

    if (screenEvent->IsCurrencyMode()) {
        // Optional, unlike the assets above: without the wallet animation the screen still opens,
        // with those settings and the fly icon left at their defaults.
        if (const auto wallet = packages.GetObjectWithValidation<EventPreparationWalletAnimationSettings>(
                EventPackageType::Resources, data->WalletAnimationSettingsPath)) {
            settings.WalletAnimationSettings = *wallet;
            settings.CurrencyFlyIcon = bundle->LoadSprite(wallet->CurrencyFlyIcon);
        }
    }
    SpritePtr widgetIcon = GetWidgetIcon(event);

    // The first lasting change of the load. From here on there is no early return, and the unload
    // action is what removes the themes and sounds again.
    event.AddThemeLocalizationAndSoundSettings(themes, texts, sounds, EventPackageType::Resources);

    // Copied because the unload action may run after the event has gone; it looks the event up
    // again by this id.
    const uint32_t eventId = event.EventId();
    ui::DeviceTemplates views;
    // The check above guarantees at least one entry of this type, but not that its template loads.
    // For example, entries of types EventPreparationScreenView and Other give at most one window,
    // from the first.
    for (const EventPreparationSceneSettings::View& view : scene->views) {
        if (view.type != "EventPreparationScreenView") continue;
        if (auto source = bundle->LoadTemplate(view.templateName)) {
            views.windows.push_back(ui::UiTemplate::FromBundle<EventPreparationScreenView>(std::move(source)));
        }
    }
    // The same templates are passed for both arguments, so no variant by device is made here.
    events_ui::SubControllerUi::Instance().AddSceneSettingsEvent(kEventTypeId, eventId,
                                                                 std::make_shared<ui::UiSceneSettings>(views, views));
    // Borrowed pointers: the event view belongs to `_openEvents` until unload. The module data
    // below belongs to this object and is shared by all its openings, so what one screen changes
    // there the next one sees.
    settings.Event = screenEvent.get();
    settings.ModuleData = _moduleData.get();
    settings.Services = std::make_shared<PreparationScreenServices>(_controller, event, std::move(widgetIcon));
    settings.Placement = placement;
    settings.ReturnToWinScreen = isBackToWinScreen;
    settings.ScorePointsStepsPanel = mode == PreparationScreenLevelsMode::ScorePoints;
    // The framework's order of its windows, so that the screen and its particles stand where its popups expect.
    const events::EventsController* framework = events::EventsController::Instance();
    // Without a framework, its settings or their ui part, the four sorting fields keep their
    // defaults and the screen still opens.
    if (const events::EventCoreSettings* core = framework ? framework->Settings() : nullptr; core && core->ui) {
        settings.IsOverrideSortingOrder = core->ui->IsOverrideSorting();
        settings.SortingOrder = core->ui->SortingIndex();
        settings.IsOverrideParticlesSortingLayer = core->ui->IsOverrideParticlesSortingLayer();
        settings.ParticlesSortingLayer = core->ui->ParticlesSortingLayer();
    }
    // Undoes one opening, whether its window closed or failed to open. The view is captured as a
    // bare address before ownership moves, because `screenEvent` is null after the move below.
    settings.OnUnload = Action(this, [this, eventId, opened = screenEvent.get()] {
        // The texts stay with the event: its title is read from them after the screen has gone.
        if (PreparationEvent* live = _controller.GetEvent(eventId)) {
            live->RemoveThemeSettings(EventPackageType::Resources);
            live->RemoveSoundSettings(EventPackageType::Resources);
        }
        events_ui::SubControllerUi::Instance().RemoveSceneSettingsEvent(kEventTypeId, eventId);
        // Matched by address and not by event id, so another opening of the same event keeps its
        // own view. The address is compared and not dereferenced, so a repeated call finds nothing
        // to erase. Assets are released after this, once the view no longer holds them.
        std::erase_if(_openEvents, [opened](const auto& open) { return open.get() == opened; });
        ReleaseUnreferencedAssets();
    });
    // Ownership must pass here before returning, otherwise `settings.Event` would point to a
    // destroyed object.
    _openEvents.push_back(std::move(screenEvent));
    return settings;
}

std::shared_ptr<EventPreparationFieldSettings> PreparationScreens::LoadField(PreparationEvent& event,
                                                                             const EventPreparationData& data) {
    // The stored field is taken out whether or not it matches, so it serves one load at most and
    // does not keep its assets alive afterwards. If the check stored event 12 with package 40 and
    // the package is now 41, the ids differ and the field is loaded anew.
    CheckedField checked = std::exchange(_checkedField, {});
    const auto package = event.Packages().GetDownloadedPackage(EventPackageType::Resources);
    if (checked.field && package && checked.eventId == event.EventId() && checked.packageId == package->packageId) {
        return checked.field;
    }
    return event.Packages().GetObjectWithValidation<EventPreparationFieldSettings>(EventPackageType::Resources,
                                                                                   data.FieldSettingsPath);
}

BundlePtr PreparationScreens::OpenResources(PreparationEvent& event, std::shared_ptr<EventPreparationData>& data) {
    PackagesController& packages = event.Packages();
    // Written before the tests, so `data` can be set even when the result is null. Callers should
    // test the bundle: when that is present, `data` is too.
    data = packages.GetResourcesData();
    const std::optional<events::MasterConfigEventPackage> package =
        packages.GetDownloadedPackage(EventPackageType::Resources);
    events::SubControllerPackages* framework = packages.Framework();
    if (!data || !package || !framework) return nullptr;
    return framework->OpenBundle(EventPackageType::Resources, package->packageId, event.EventId());
}

SpritePtr PreparationScreens::LoadSpriteHolder(PreparationEvent& event, const std::string& path) {
    std::shared_ptr<EventPreparationData> data;
    const BundlePtr bundle = OpenResources(event, data);
    // An empty path means that the descriptor names no picture, and gives null just as an unopened
    // bundle does.
    if (!bundle || path.empty()) return nullptr;
    const auto holder = event.Packages().GetObject<EventPreparationSpriteScriptable>(EventPackageType::Resources, path);
    return holder ? bundle->LoadSprite(holder->Sprite) : nullptr;
}

SpritePtr PreparationScreens::GetWidgetIcon(PreparationEvent& event) {
    const std::shared_ptr<EventPreparationData> data = event.Packages().GetResourcesData();
    return data ? LoadSpriteHolder(event, data->WidgetIconScriptablePath) : nullptr;
}

SpritePtr PreparationScreens::GetAppIcon(PreparationEvent& event) {
    const std::shared_ptr<EventPreparationData> data = event.Packages().GetResourcesData();
    // Without a descriptor the answer is null and not the game's icon; the fallback below applies
    // only once a descriptor is there.
    if (!data) return nullptr;
    if (data->useCustomPopupIconFromBundle) {
        // A picture that did not load falls through to the game's icon, so the flag alone does not
        // decide the result.
        if (SpritePtr own = LoadSpriteHolder(event, data->AppIconScriptablePath)) return own;
    }
    return _controller.Settings().appIconForPopups;
}

std::pair<engine::BundleTemplatePtr, engine::BundleTemplatePtr> PreparationScreens::GetWidgetTemplates(
    PreparationEvent& event) {
    std::shared_ptr<EventPreparationData> data;
    const BundlePtr bundle = OpenResources(event, data);
    if (!bundle) return {};
    // A missing template is the package's fault: reported, and the package fetched again.
    const auto load = [&](const std::string& path) -> engine::BundleTemplatePtr {
        // An empty path counts as a missing template here, so it too leads to the report and the
        // removal.
        engine::BundleTemplatePtr found = path.empty() ? nullptr : bundle->LoadTemplate(path);
        // Looked up anew for each path, because the call for the base template may already have
        // removed the package before the content template is tried.
        const auto package = event.Packages().GetDownloadedPackage(EventPackageType::Resources);
        if (!found && package) {
            EventPreparationAnalytics::GameHandledException(*package, events::ExceptionReason::no_data, path,
                                                            "event_id:" + std::to_string(event.EventId()));
            event.Packages().RemovePackage(*package);
        }
        return found;
    };
    // Braces fix the order, base first and then content. Both are tried even if the first fails,
    // so a caller may receive one without the other and must test each.
    return {load(data->WinScreenWidgetBasePath), load(data->WinScreenWidgetContentPath)};
}

std::shared_ptr<EventPreparationPromoWidgetScriptable> PreparationScreens::GetPromoWidgetScriptable(
    PreparationEvent& event) {
    const std::shared_ptr<EventPreparationData> data = event.Packages().GetResourcesData();
    // An empty path is an ordinary case here: it gives null with no report and no removal, unlike
    // a missing widget template.
    if (!data || data->WinScreenPromoWidgetScriptablePath.empty()) return nullptr;
    return event.Packages().GetObject<EventPreparationPromoWidgetScriptable>(EventPackageType::Resources,
                                                                             data->WinScreenPromoWidgetScriptablePath);
}

bool PreparationScreens::OpenEventScreen(PreparationEvent& event, const std::string& placement,
                                         bool isBackToWinScreen) {
    // Asked for before loading, so that without a windows manager nothing is registered and the
    // package is not blamed.
    ui::IWindowsManager* windows = events_ui::SubControllerUi::Instance().GetWindowsManager();
    if (!windows) return false;
    std::optional<EventPreparationScreenSettings> settings = LoadScreen(event, placement, isBackToWinScreen);
    if (!settings) {
        // A package whose assets did not load is fetched again; the player meets it on a later tap.
        if (const auto package = event.Packages().GetDownloadedPackage(EventPackageType::Resources)) {
            event.Packages().RemovePackage(*package);
        }
        // By now `LoadScreen` has returned and its local references are gone, so the pictures of
        // the failed load can be released.
        ReleaseUnreferencedAssets();
        return false;
    }
    // Copied before the settings are moved into the window, since the original can no longer be
    // relied on after that.
    const Action unload = settings->OnUnload;
    // Set only after a successful load, so a failed one leaves the current event as it was.
    events_ui::SubControllerUi::Instance().SetCurrent(kEventTypeId, event.EventId());
    if (windows->Open<EventPreparationScreenController>(std::move(*settings))) return true;
    // The load has already registered its settings and no window exists that would unload them.
    // The package stays, because its assets did load.
    unload();
    return false;
}

void PreparationScreens::OpenEventScreenFromBanner(events::PackageCallbackReason reason, uint32_t eventId) {
    using enum events::PackageCallbackReason;
    // The banner's tap waited behind the loading screen; every outcome ends that wait.
    events_ui::SubControllerUi::Instance().CloseLoadingScreen();
    // May be null if the event ended during the download. `ShowAlert` accepts that and sends the
    // alert without the event's analytics.
    PreparationEvent* event = _controller.GetEvent(eventId);
    switch (reason) {
        case Success:
            // Goes through the controller's own entry by id instead of calling this class's method
            // directly; a refusal there turns into an alert, so the tap does not end in silence.
            if (!_controller.Ui().OpenEventScreen(eventId, "banner", false)) {
                ShowAlert(EventsAlertPopupType::SomethingWrong, event, "banner");
            }
            return;
        case NoInternet: ShowAlert(EventsAlertPopupType::NoInternet, event, "banner"); return;
        case NoSpace: ShowAlert(EventsAlertPopupType::NoDiskSpace, event, "banner"); return;
        case Error: ShowAlert(EventsAlertPopupType::SomethingWrong, event, "banner"); return;
        // A bad file and values not listed above show no alert; only the loading screen has been
        // closed.
        case BadFile:
        default: return;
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
        // The buttons keep the id and not the pointer, since the alert can still be open after the
        // event has gone.
        const uint32_t eventId = event->EventId();
        request.button1 = request.button2 =
            Action(this, [this, eventId] { _controller.Sounds().PlayClickSound(eventId); });
    }
    std::tie(request.overrideSorting, request.sortingIndex) = GetPopupsOverrideSettings();
    return events_ui::SubControllerUi::Instance().ShowAlertPopup(request);
}

// The first source that applies wins as a whole, so the flag and index are not mixed. If the game
// overrides with index 30 the result is {true, 30}, whatever the framework says; with neither
// source it is {false, 0}.
std::pair<bool, int32_t> PreparationScreens::GetPopupsOverrideSettings() const {
    const EventPreparationSettings& settings = _controller.Settings();
    if (settings.isOverridePopupsSorting) return {true, settings.popupsSortingIndex};
    const events::EventsController* framework = events::EventsController::Instance();
    const events::EventCoreSettings* core = framework ? framework->Settings() : nullptr;
    if (!core || !core->ui) return {false, 0};
    return {core->ui->IsOverrideSorting(), core->ui->SortingIndex()};
}

bool PreparationScreens::TryAddThemesSettings(PreparationEvent& event) {
    // Spares opening the bundle when the theme is already there. A screen's unload removes the
    // theme, so the next call after it loads the theme again.
    if (event.HasSettings(SettingsType::Theme, EventPackageType::Resources)) return true;
    std::shared_ptr<EventPreparationData> data;
    const BundlePtr bundle = OpenResources(event, data);
    // The test of `bundle` also protects `data`, which is sure to be set only when the bundle was
    // opened.
    const auto themes = bundle ? themes::BundleThemesProvider::Load(*bundle, data->ThemesProviderPath) : nullptr;
    if (!themes) return false;
    event.AddThemeSettings(themes, EventPackageType::Resources);
    return true;
}

// Each key is paired with a pointer to the member it fills, so one loop serves every colour
// struct. The result is all or nothing: a single missing key discards the colours already read.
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
        // The loop goes on after a missing key so that one report names them all: if keys a and c
        // are missing, `error` becomes "a,c,".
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
    // An empty `error` is the only sign of success, so any new failure above must write something
    // into it.
    if (error.empty()) return colors;
    EventPreparationAnalytics::GameHandledException(
        EventPackageType::Resources, events::ExceptionReason::invalid_value,
        "CommonEventThemesProviderSimpleScriptableStrings",
        "event_id:" + std::to_string(event.EventId()) + ". error: " + error);
    return std::nullopt;
}

std::optional<events::EventWinScreenData> PreparationScreens::GetWinScreenData(PreparationEvent& event) {
    using D = events::EventWinScreenData;
    using T = Constants::Themes;
    // A colour added to the struct needs its pair here, otherwise it keeps its default unnoticed.
    // A key added here becomes mandatory: an event theme without it loses all seven colours.
    return ReadColors<D>(event, {{T::WinScreenGradientTop, &D::gradientTop},
                                 {T::WinScreenGradientCenter, &D::gradientCenter},
                                 {T::WinScreenGradientBottom, &D::gradientBottom},
                                 {T::WinScreenOverlayTop, &D::overlayTop},
                                 {T::WinScreenOverlayBottom, &D::overlayBottom},
                                 {T::WinScreenButton, &D::buttonFill},
                                 {T::WinScreenShadow, &D::shadow}});
}

std::optional<events::EventActionSheetData> PreparationScreens::GetActionSheetData(PreparationEvent& event) {
    // This comes before any theme is loaded and sends no report, so an empty result can mean
    // either that no custom sheet is wanted or that a colour is missing.
    if (!event.Packages().DataController().HasFlag(PackagesFlags::NeedCustomActionSheet)) return std::nullopt;
    using D = events::EventActionSheetData;
    using T = Constants::Themes;
    return ReadColors<D>(event, {{T::ActionSheetTextDefault, &D::textDefault},
                                 {T::ActionSheetTextDisabled, &D::textDisabled},
                                 {T::ActionSheetBackground, &D::sheetBackground},
                                 {T::ActionSheetBackgroundPressed, &D::backgroundPressed},
                                 {T::ActionSheetSeparator, &D::separator}});
}

}  // namespace veltrix::preparation
