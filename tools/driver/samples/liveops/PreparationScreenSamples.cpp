/*
 * Puts the preparation screen into fixed, repeatable states, one per named sample. OpenScene is
 * the path they share: MakeEvent turns a scene's served balance and two progress numbers into an
 * event record, LoadScreen gathers settings, sprites, themes and sounds for it from the scene's
 * bundle, and the result goes to a new window or to the one already on top. The settings keep the
 * event's address, so the records live in SampleState, which also holds the module marks, themes
 * and sounds that successive openings share. MakeEvent has to come first, since LoadScreen reads
 * the event's id and mode.
 */
#include <deque>

#include "core/screen/ScreenUtils.h"
#include "core/time/KTime.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/liveops/PreparationScreenSample.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Engine.h"
#include "liveops/events_ui/core/CommonEventSoundsController.h"
#include "liveops/events_ui/core/CommonEventThemesController.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/PreparationPackages.h"
#include "liveops/preparation/PreparationRecords.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/EventPreparationScreenController.h"
#include "liveops/preparation/screen/EventPreparationScreenHelper.h"
#include "liveops/preparation/screen/PreparationScreenEventRecord.h"
#include "liveops/preparation/settings/EventPreparationSpritesSettings.h"
#include "localization/Localize.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"
#include "sound/PlaybackController.h"
#include "sound/SoundEngineSettings.h"
#include "storage/Serializer.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::driver::preparation_sample {
namespace {

using namespace preparation;
using enum PreparationScreenEventState;

/// The module's marks, kept for the run of the driver.
struct SampleModuleData final : IPreparationScreenModuleData {
    // Shared by successive events, so MakeEvent sets it anew for each one from its progress.
    bool playPressed = false;
    // Starts as true, so the screen is told that the tutorial has already been shown.
    bool tutorialShown = true;
    bool IsPlayButtonPressed() const override { return playPressed; }
    void SetPlayButtonPressed() override { playPressed = true; }
    bool IsTutorialPopUpShown() const override { return tutorialShown; }
    void SetTutorialPopUpShown() override { tutorialShown = true; }
};

/// The screen sub-controller as the samples stand it in: the event's texts, theme and sounds from its package.
class SampleServices final : public IPreparationScreenServices {
public:
    // Keeps plain pointers to the themes and sounds without owning them; both belong to
    // SampleState, which outlives the screens.
    SampleServices(uint32_t eventId, events_ui::CommonEventThemesController& themes,
                   events_ui::CommonEventSoundsControllerSimple& sounds)
        : _eventId(eventId), _themes(&themes), _sounds(&sounds) {}

    bool OpenTutorialPopup(std::vector<ui::Element>) override { return false; }
    bool OpenFinishWinPopup(ui::Element) override { return false; }
    void OpenStartScreen() override { ui::WindowsManager::Current()->Back(); }
    void ReturnToWinScreen() override { ui::WindowsManager::Current()->Back(); }
    SpritePtr GetWidgetIcon() override { return _icon; }
    std::string GetTranslation(std::string_view key) override { return localization::Localize(std::string(key)); }
    const events_ui::CommonEventThemesController* Themes() override { return _themes; }
    void PlayClickSound() override { PlaySound("um_ev_preparation_click"); }
    void StopAllSounds() override {}
    // Sounds are looked up by the id with the event's marker appended, so two events can carry the
    // same sound name without a clash. An event with no registered sound settings has no sounds,
    // and the answer is false.
    bool HasSound(std::string_view id) override {
        const sound::SoundEngineSettingsPtr settings = _sounds->Registered(_eventId);
        if (!settings) return false;
        const std::string marked = std::string(id) + events_ui::CommonEventSoundsControllerSimple::GetMarker(_eventId);
        return std::ranges::any_of(settings->SoundsModels(), [&](const auto& model) { return model.id == marked; });
    }
    // A sound that the event's package lacks is skipped silently. The id played must carry the
    // same marker that HasSound compares with.
    void PlaySound(std::string_view id) override {
        if (HasSound(id)) {
            sound::PlaybackController::PlaySound(std::string(id) +
                                                 events_ui::CommonEventSoundsControllerSimple::GetMarker(_eventId));
        }
    }
    void SendScreenShown(std::string_view) override {}
    void SendScreenAction(std::string_view) override {}
    std::optional<ui::Element> GetModifierBadge() override { return std::nullopt; }

    // Public because LoadScreen fills it after construction; it keeps its default value when the
    // package has no widget_icon.
    SpritePtr _icon;

private:
    uint32_t _eventId;
    events_ui::CommonEventThemesController* _themes;
    events_ui::CommonEventSoundsControllerSimple* _sounds;
};

/// What a sample screen uses, alive for the whole run.
struct SampleState {
    SampleModuleData module;
    std::unique_ptr<events_ui::CommonEventThemesController> themes;
    events_ui::CommonEventSoundsControllerSimple sounds;
    /// The events that a screen may still read: the one it shows, which it reads until it takes the next opening
    /// (ending its replay on it), and that next one. The screen's window is one, kept and handed each opening, so an
    /// older event is read by nothing; keeping every one would grow with each opening.
    std::deque<std::unique_ptr<PreparationScreenEventRecord>> events;
};

// The themes controller is made on the first call, as it needs the event type and the shared
// Themes() object. Going through this function, not straight to Engine::State, is what guarantees
// that themes is set.
SampleState& State() {
    SampleState& state = Engine::State<SampleState>();
    if (!state.themes) {
        state.themes = std::make_unique<events_ui::CommonEventThemesController>(Constants::Common::EventTypeId);
        state.themes->Initialize(events_ui::SubControllerUi::Instance().Themes());
    }
    return state;
}

/// The balance and the player's segment of the scene's served Levels package, prepared as the event prepares them.
struct ServedBalance {
    EventBalance balance;
    SegmentBalance segment;
};

// For the winter scene this reads server/liveops/events/101_levels.kvr and takes two resources out
// of it by name: balance 0, and segment 0 of that balance. A missing package or resource throws,
// so a caller never gets a half-filled result.
ServedBalance LoadServedBalance(const Scene& scene) {
    const auto kvr = BuiltInAssets::ReadBytes("server/liveops/" + std::string(scene.levels) + ".kvr");
    if (!kvr) throw std::runtime_error("The scene's Levels package is not built");
    const auto read = [&kvr](const std::string& name) {
        net::KvrFailMessage failure;
        const auto bytes = net::OptimizedSingleResourceKvrPackageParser::TryGetBytes(ByteView(*kvr), name, failure);
        if (!bytes) throw std::runtime_error("The scene's Levels package lacks " + name);
        return *bytes;
    };
    ServedBalance served{storage::DeserializeContainer<EventBalance>(read(PathHelper::GetBalancePath(0))),
                         storage::DeserializeContainer<SegmentBalance>(read(PathHelper::GetSegmentPath(0, 0)))};
    // Preparing needs the levels mode from the balance, so both resources are read first.
    // MakeEvent takes preparedStartItemIds from the segment afterwards.
    served.segment.Prepare(served.balance.levelsMode);
    return served;
}

}  // namespace

// Never returns null: a package that is absent and one that does not open each throw with their
// own message.
BundlePtr LoadBundle(const Scene& scene) {
    const auto bytes = BuiltInAssets::ReadBytes("server/liveops/" + std::string(scene.bundle) + ".bundle");
    if (!bytes) throw std::runtime_error("The scene's package is not built");
    BundlePtr bundle = Bundle::LoadFromBytes(*bytes);
    if (!bundle) throw std::runtime_error("The scene's package does not open");
    return bundle;
}

/// The screen's settings from the scene's package, the way the screen sub-controller loads them.
EventPreparationScreenSettings LoadScreen(const Bundle& bundle, PreparationScreenEventRecord& event) {
    SampleState& state = State();
    EventPreparationScreenSettings settings;
    // The address is kept, not a copy, so the event must stay alive while the screen can read it.
    settings.Event = &event;
    settings.ModuleData = &state.module;
    // Held by its concrete type until the end of the function, so that the icon can still be set
    // before the pointer is moved into the settings.
    auto services = std::make_shared<SampleServices>(event.eventId, *state.themes, state.sounds);
    settings.FieldSettings = *bundle.LoadSettings<EventPreparationFieldSettings>(Constants::Common::FieldSettingsName);
    settings.Background = bundle.LoadSprite(settings.FieldSettings.Background());
    // The side pictures are named by the tablet settings, so those settings load first. On other
    // devices all three stay unset.
    if (core::ScreenUtils::IsTablet()) {
        settings.FieldTabletSettings =
            *bundle.LoadSettings<EventPreparationFieldTabletSettings>(Constants::Common::FieldTabletSettingsName);
        settings.LeftSide = bundle.LoadSprite(settings.FieldTabletSettings->LeftSide());
        settings.RightSide = bundle.LoadSprite(settings.FieldTabletSettings->RightSide());
    }
    const auto groups =
        bundle.LoadSettings<EventPreparationSpritesGroupsSettings>(Constants::Common::ItemsSpritesGroupsSettings);
    // The event and the field's item settings decide which item ids need sprites, and the groups
    // to load are chosen by those ids. Absent item settings count as default ones, and absent
    // group names as an empty list.
    const std::vector<uint32_t> ids = EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(
        event, settings.FieldSettings.ItemsSettings().value_or(EventPreparationItemsSettings{}));
    for (const std::string& name : groups->GetGroupsNames(ids).value_or(std::vector<std::string>{})) {
        const auto sprites = bundle.LoadSettings<EventPreparationSpritesSettings>(name);
        EventPreparationLoadedSprites loaded;
        for (const auto& entry :
             sprites->sprites.value_or(std::vector<std::optional<EventPreparationSpriteSettings>>{})) {
            // Empty entries are dropped, so a sprite's position may differ from its place in the
            // package; the id stored with it identifies it.
            if (entry) loaded.sprites.emplace_back(entry->id, bundle.LoadSprite(entry->sprite));
        }
        settings.ItemsSpritesSettings.push_back(std::move(loaded));
    }
    if (event.IsCurrencyMode()) {
        settings.WalletAnimationSettings =
            *bundle.LoadSettings<EventPreparationWalletAnimationSettings>("EventPreparationWalletAnimationSettings");
        settings.CurrencyFlyIcon = bundle.LoadSprite(settings.WalletAnimationSettings->CurrencyFlyIcon);
    }
    const auto widgetIcon = bundle.LoadSettings<EventPreparationSpriteScriptable>("widget_icon");
    if (widgetIcon) services->_icon = bundle.LoadSprite(widgetIcon->Sprite);
    settings.Services = std::move(services);
    settings.Placement = "banner";
    // Registered under the event's own id, in the same Themes() object that State() initialized
    // the themes controller with, so that controller can find the scene's colours.
    events_ui::SubControllerUi::Instance().Themes().AddThemesProvider(
        Constants::Common::EventTypeId, event.eventId,
        themes::BundleThemesProvider::Load(bundle, Constants::Common::ThemesProviderName));
    // The event id is the key by which HasSound finds these settings. The services already point
    // to this controller, so adding to it now is early enough.
    state.sounds.AddSettings(
        event.eventId, sound::SoundEngineSettingsScriptable::Load(bundle, Constants::Common::SoundEngineSettingsName));
    return settings;
}

// The returned reference lasts through the next call and ends with the one after: with events A
// and B held, making C destroys A. The balance is read before anything is dropped, so a failed
// load leaves the held events as they were.
PreparationScreenEventRecord& MakeEvent(const Scene& scene, int progress, int lastShown) {
    SampleState& state = State();
    const ServedBalance served = LoadServedBalance(scene);
    if (state.events.size() >= 2) state.events.pop_front();
    auto& event = state.events.emplace_back(std::make_unique<PreparationScreenEventRecord>());
    event->eventId = scene.eventId;
    event->levelsMode = static_cast<PreparationScreenLevelsMode>(served.balance.levelsMode);
    // Ends 53 hours from now (2 * 24 + 5), counted anew for each event, so the sample never opens
    // on a finished one.
    event->finishTime = (core::KTime::Now() + TimeSpan::FromHours(2 * 24 + 5)).ToUnixSeconds();
    event->startItemIds = served.segment.preparedStartItemIds;
    event->rewardSteps = served.segment.rewardsInfo;
    event->isParallelAnimation = served.balance.IsParallelAnimation();
    event->currencyStartValue = served.segment.meta.currencyStartValue;
    event->eventProgress = progress;
    event->lastAwardedEventProgress = lastShown;
    // The last step's upper bound is inclusive: with a bound of 7, progress 7 is not yet a win and
    // 8 is. At least one reward step is required here.
    event->isWin = progress > event->rewardSteps.back().eventProgressTo;
    // A win counts as Completed only once it has been shown. Progress 8 with 8 shown before is
    // Completed; progress 8 with 7 shown before stays Active, so the win is still to be presented.
    event->state = event->isWin && lastShown >= progress ? Completed : Active;
    event->needSkipFinishPopup = event->isWin && lastShown >= progress;
    event->currentBalance = event->IsCurrencyMode() ? 3 : 0;
    // The mark is shared, so it is written both ways: progress 0 clears what an earlier sample
    // left, and progress 3 sets it.
    state.module.playPressed = progress > 0;
    return *event;
}

namespace {

/// The winter balance has four steps over eight levels (the night comes with the third), the spring one three over
/// seven, the currency one four over 280 points.
void OpenScene(Driver& driver, const Scene& scene, int progress, int lastShown, bool parallel = false) {
    // A reference into SampleState, so the record outlives this function, as the opened screen
    // needs.
    PreparationScreenEventRecord& event = MakeEvent(scene, progress, lastShown);
    // Read when the replay starts, so it must be set before the screen opens.
    if (parallel) event.isParallelAnimation = true;
    const BundlePtr bundle = LoadBundle(scene);
    ui::WindowsManager& windows = Windows(driver);
    // Opening the window that is on top delivers nothing; the screen shown takes the new opening itself, as it
    // does when its event is opened again while it shows.
    if (auto* shown = dynamic_cast<EventPreparationScreenController*>(windows.GetTop())) {
        shown->Open(LoadScreen(*bundle, event));
    } else {
        windows.Open<EventPreparationScreenController>(LoadScreen(*bundle, event));
    }
    driver.Wait(1);
}

// Equal numbers mean that nothing has been gained since the last showing.
const Sample kScreen("ge_screen", [](Driver& driver) { OpenScene(driver, kWinter, 3, 3); });
// With -1 as the last shown value even progress 0 is new, and the zero also leaves the play button
// unpressed.
const Sample kStart("ge_screen_start", [](Driver& driver) { OpenScene(driver, kWinter, 0, -1); });
// One level gained since the last showing, from 3 to 4.
const Sample kNewStep("ge_screen_new_step", [](Driver& driver) { OpenScene(driver, kWinter, 4, 3); });
const Sample kNight("ge_screen_night", [](Driver& driver) { OpenScene(driver, kWinter, 6, 6); });
// Both numbers at the full eight levels, for a win that has already been shown and skips the
// finish popup.
const Sample kWon("ge_screen_completed", [](Driver& driver) { OpenScene(driver, kWinter, 8, 8); });
const Sample kSpringScreen("ge_screen_spring", [](Driver& driver) { OpenScene(driver, kSpring, 4, 3); });
// Five levels gained at once, from 1 to 6, so that there are several advances for the forced
// parallel animation.
const Sample kSpringParallel("ge_screen_spring_parallel",
                             [](Driver& driver) { OpenScene(driver, kSpring, 6, 1, true); });
// Progress here is in points, not levels: 12 gained, from 24 to 36 of the 280.
const Sample kCurrency("ge_screen_currency", [](Driver& driver) { OpenScene(driver, kWinterCurrency, 36, 24); });

}  // namespace
}  // namespace veltrix::driver::preparation_sample
