/*
 * Puts the map's pooled scroll, its event screen and its popups on show with made-up data, so that
 * no running event is needed. Each sample pairs a name with a function that opens one look. The
 * event screen samples build their state in Progress, adjust flags on it where the look needs
 * them, and hand it to OpenEventScreen, which opens the screen and waits for it. The popup samples
 * fill their settings from PopupSettings, add texts and pages, and open them through the shared
 * events_ui::SubControllerUi.
 */
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/events_ui/common/CommonRewardSliderPages.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/map/common/MapDefaultLook.h"
#include "liveops/map/common/MapScrollPooled.h"
#include "liveops/map/ui/MapSimpleEventScreenVc.h"
#include "liveops/map/ui/MapSimpleUiConstants.h"
#include "liveops/map/ui/popups/MapSimplePopupContents.h"
#include "localization/Localize.h"
#include "ui/framework/Windows.h"
#include "ui/kit/Kit.h"

namespace veltrix::driver {
namespace {

using map::MapDefaultLook;

/// A pooled map of five stages, the player on the second level of the third: done levels, the current one with its
/// progress ring, padlocked bridges ahead, a medal at each stage's end, the backdrop and the goal at the top.
template <MapDefaultLook::Theme kTheme>
class MapSamplePage : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<MapSamplePage>(&MapSamplePage::Compose); }

    // The id doesn't depend on the theme, so the meadow and the winter sample both wait for
    // "map_pooled", whatever the sample itself is called.
    std::string ScreenId() const override { return "map_pooled"; }

private:
    // Prepares what Start relies on: the theme's settings and the empty box, caught in _holder,
    // that the map is created in.
    ui::Element Compose() {
        _settings = MapDefaultLook::Settings(kTheme);
        return ui::Box().Into(_holder);
    }

    void Start() override {
        _map = map::MapScrollContentPooled::Create(_holder);
        const std::vector<uint32_t> stages{3, 4, 5, 6, 7};
        std::vector<uint32_t> medals;
        // A running count of levels; less one, it is the zero-based index of a stage's last level,
        // where the medal stands. Sizes 3, 4, 5, 6, 7 give medals at 2, 6, 11, 17 and 24.
        uint32_t end = 0;
        for (const uint32_t levels : stages) medals.push_back((end += levels) - 1);
        // Stage 2 and level 1 are zero-based: the third stage's second level, with its ring at
        // 0.6. They must agree with the index passed to GoToLevel.
        _map->Show({.builderSettings = std::make_shared<const map::MapBuilderPooledSettings>(_settings)}, false, medals,
                   stages, 2, 1, map::MapLevelStateType::Current, 0.6f);
        // The same place counted over the whole map: 3 + 4 levels in the stages before, plus 1, is
        // 8. Change the stage sizes and this number has to change too.
        _map->GoToLevel(8, 2, false, nullptr);
    }

    map::MapBuilderPooledSettings _settings;
    Ref<Node> _holder;
    Ref<map::MapScrollContentPooled> _map;
};

const Sample kMapPooled("map_pooled", [](Driver& driver) {
    Windows(driver).Open<MapSamplePage<MapDefaultLook::Theme::Meadow>>();
    WaitForScreen(driver, "map_pooled");
});

const Sample kMapPooledWinter("map_pooled_winter", [](Driver& driver) {
    Windows(driver).Open<MapSamplePage<MapDefaultLook::Theme::Winter>>();
    WaitForScreen(driver, "map_pooled");
});

/// The event screen on sample progress: stages of the given sizes, the player at `global`.
map::MapSimpleScreenProgress Progress(std::vector<uint32_t> stages, uint32_t global, float ring = 0) {
    // Turns a map-wide level index into a stage and a level within it, both zero-based, and
    // derives the medals from the stage sizes. With no stages the loops do nothing, and stage and
    // local keep their defaults.
    map::MapSimpleScreenProgress progress;
    uint32_t end = 0;
    for (const uint32_t levels : stages) progress.medalsByLevels.push_back((end += levels) - 1);
    uint32_t left = global;
    for (uint32_t stage = 0; stage < stages.size(); ++stage) {
        // Stops at the stage that holds the level. For sizes 3, 4, 5 and global 8, what is left
        // goes 8, 5, 1, and 1 < 5 gives stage 2, local 1. The last stage takes whatever remains,
        // so a global past the end yields a local beyond that stage's size: sizes 3, 4 with global
        // 9 give stage 1, local 6.
        if (left < stages[stage] || stage + 1 == stages.size()) {
            progress.stage = stage;
            progress.local = left;
            break;
        }
        left -= stages[stage];
    }
    progress.global = global;
    // Moved only now, since the loops above still read the sizes.
    progress.levelsByStage = std::move(stages);
    progress.currentLevelProgress = ring;
    return progress;
}

// Returns the opened screen once the wait for it is over, so that a caller can go on working with
// it, as the debug panel sample does.
map::MapSimpleEventScreenVc& OpenEventScreen(Driver& driver, MapDefaultLook::Theme theme,
                                             map::MapSimpleScreenProgress progress) {
    map::MapSimpleEventScreenSettings settings(
        nullptr, {std::make_shared<const map::MapBuilderPooledSettings>(MapDefaultLook::Settings(theme)), 30}, "sample",
        true, false);
    // The sample progress and title have to be in the settings before Open, which takes them by
    // move.
    settings.Preview = std::move(progress);
    settings.PreviewTitle = localization::Localize(theme == MapDefaultLook::Theme::Winter ? "um_sample_map_title_winter"
                                                                                          : "um_sample_map_title");
    auto* screen = Windows(driver).Open<map::MapSimpleEventScreenVc>(std::move(settings));
    WaitForScreen(driver, std::string(map::MapSimpleEventScreenVc::kScreenId));
    return *screen;
}

/// The third stage of five, its second level a little more than half played.
const Sample kEventScreen("map_simple_event_screen", [](Driver& driver) {
    OpenEventScreen(driver, MapDefaultLook::Theme::Meadow, Progress({3, 4, 5, 6, 7}, 8, 0.6f));
});

const Sample kEventScreenWinter("map_simple_event_screen_winter", [](Driver& driver) {
    // Level 5 with stages of 4, 4, 6, 6 is stage 1, local 1; its ring is all but full at 0.99.
    OpenEventScreen(driver, MapDefaultLook::Theme::Winter, Progress({4, 4, 6, 6}, 5, 0.99f));
});

/// The first stage just won: its medal flies off, the padlock "2/2" opens and the map scrolls up.
const Sample kEventScreenStage("map_simple_event_screen_stage", [](Driver& driver) {
    // Level 2 is the last of the first stage's three, the one that carries its medal. Progress
    // leaves the two flags alone, so they are set here to mark the stage change and the award as
    // not yet seen.
    map::MapSimpleScreenProgress progress = Progress({3, 4}, 2);
    progress.isUnwatchedStageChange = progress.isUnwatchedAward = true;
    OpenEventScreen(driver, MapDefaultLook::Theme::Meadow, std::move(progress));
});

/// Every level done: the map opens on its goal.
const Sample kEventScreenComplete("map_simple_event_screen_complete", [](Driver& driver) {
    // 3 + 4 + 5 is 12 levels, so 11 is the last index. Being there doesn't by itself mean done:
    // completion is a flag of its own.
    map::MapSimpleScreenProgress progress = Progress({3, 4, 5}, 11);
    progress.isComplete = true;
    OpenEventScreen(driver, MapDefaultLook::Theme::Winter, std::move(progress));
});

/// A 300-level map of 30 stages, the player in the middle.
const Sample kEventScreenLong("map_simple_event_screen_long", [](Driver& driver) {
    // 152 falls in stage 15, local 2, as fifteen stages of ten levels lie before it.
    OpenEventScreen(driver, MapDefaultLook::Theme::Meadow, Progress(std::vector<uint32_t>(30, 10), 152, 0.3f));
});

/// The developer panel at the screen's trailing edge.
const Sample kEventScreenDebug("map_simple_debug_panel", [](Driver& driver) {
    OpenEventScreen(driver, MapDefaultLook::Theme::Meadow, Progress({3, 4, 5}, 4)).CreateDebugPanel();
});

// The map's popups as its Resources package builds them, on sample texts.

using localization::Localize;
using map::MapSimplePopupContents;

// The fields that the finish, reward and tutorial settings have in common; T must be
// default-constructible and have all three. Callers add their own texts and content.
template <class T>
T PopupSettings(std::string_view screenId) {
    T settings;
    settings.screenId = std::string(screenId);
    settings.analyticsEventMeta = {7, "sample", "1.6.0"};
    settings.openPlacement = "sample";
    return settings;
}

// One popup for both outcomes: `won` picks the screen id, the texts and the content's kind. The
// timer text is filled in either way, but the elapsed timer is asked for only on a loss.
void OpenFinish(bool won) {
    auto settings = PopupSettings<events_ui::CommonFinishPopupSettings>(won ? map::UiConstants::Screens::FinishWin
                                                                            : map::UiConstants::Screens::FinishLose);
    settings.localizedTitle = Localize(won ? "um_sample_map_finish_win_title" : "um_sample_map_finish_lose_title");
    settings.localizedText = Localize(won ? "um_sample_map_finish_win_text" : "um_sample_map_finish_lose_text");
    settings.localizedButton = Localize("common_ok");
    settings.addTimerElapsed = !won;
    settings.localizedTimer = Localize("um_sample_map_finish_lose_timer");
    settings.popupContentTemplate = MapSimplePopupContents::FinishContent({.Kind = won ? "win" : "lose"});
    events_ui::SubControllerUi::Instance().OpenCommon<events_ui::CommonFinishPopupVc>(std::move(settings));
}

// A square picture that lets input through, for use inside a popup's page.
ui::Element Drawn(std::string_view name, float size) {
    return ui::Picture(ui::Art(MapSimplePopupContents::DrawnPicture(name))).Size(size).IgnoreInput();
}

const Sample kFinishWin("map_simple_finish_win", [](Driver&) { OpenFinish(true); });
const Sample kFinishLose("map_simple_finish_lose", [](Driver&) { OpenFinish(false); });

/// A stage's step: its medal first, then its hints and coins.
const Sample kReward("map_simple_reward", [](Driver& driver) {
    if (auto* awards = awards::AwardsManager::Instance()) {
        awards->UpdateAwardsCatalogForced();
        // Polls for the catalogue at most ten times, 0.5 a time, and stops early once it is
        // loaded. If it never loads, the popup opens all the same.
        for (int i = 0; i < 10 && !awards->IsCatalogWasLoaded(); ++i) Run(driver, "wait 0.5");
    }
    auto settings = PopupSettings<events_ui::CommonRewardPopupSettings>(map::UiConstants::Screens::Reward);
    settings.localizedTitle = Localize("um_sample_map_rewards_title");
    settings.localizedButtonNext = Localize("um_sample_next");
    settings.localizedButtonDone = Localize("um_sample_done");
    settings.pagesTemplates = {
        events_ui::CommonRewardSliderPageAward::Template("um_sample_map_reward_award"),
        events_ui::CommonRewardSliderPageCounted::Template("um_sample_map_reward_hints", Drawn("hint", 120), 120),
        events_ui::CommonRewardSliderPageCounted::Template("um_sample_map_reward_coins", Drawn("coins", 120), 120)};
    // One entry for each page template, in the same order: the award's id for the medal page, then
    // the amounts for hints and coins. Adding or moving a page means doing the same here.
    settings.specificPagesObjects = {uint32_t{1101}, std::string("+3"), std::string("+50")};
    events_ui::SubControllerUi::Instance().OpenCommon<events_ui::CommonRewardPopupVc>(std::move(settings));
});

const Sample kTutorial("map_simple_tutorial", [](Driver&) {
    auto settings = PopupSettings<events_ui::CommonTutorialPopupSettings>(map::UiConstants::Screens::Tutorial);
    settings.localizedTitle = Localize("um_sample_map_tutorial_title");
    settings.localizedButtonNext = Localize("um_sample_next");
    settings.localizedButtonDone = Localize("um_sample_done");
    // Three plain pages in reading order; unlike the reward's, they take no objects of their own.
    settings.pagesTemplates = {
        events_ui::CommonSliderPage::Template("um_sample_map_tutorial_1", Drawn("road", 120), 120),
        events_ui::CommonSliderPage::Template("um_sample_map_tutorial_2", Drawn("medal", 120), 120),
        events_ui::CommonSliderPage::Template("um_sample_map_tutorial_3", Drawn("hourglass", 120), 120)};
    events_ui::SubControllerUi::Instance().OpenCommon<events_ui::CommonTutorialPopupVc>(std::move(settings));
});

}  // namespace
}  // namespace veltrix::driver
