#include <stdexcept>

#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/liveops/CarouselBanner.h"
#include "driver/samples/widgets/WidgetsHost.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"
#include "liveops/map/ui/MapSimpleEventScreenVc.h"
#include "liveops/map/ui/MapSimpleFeatures.h"
#include "liveops/map/ui/MapSimpleParts.h"
#include "liveops/map/ui/MapSimpleUiConstants.h"
#include "liveops/map/ui/SubControllerUi.h"
#include "liveops/map/ui/banner/MapSimpleEventUiBanner.h"

// The map's screens on the event that the local back end runs now, built from its own packages: `--date` picks the
// run, and with it the map (the schedule turns two maps in turn).
namespace veltrix::driver {
namespace {

using namespace map;

MapSimpleEvent& LiveEvent() {
    if (MapSimpleController* controller = MapSimpleController::Instance()) {
        for (const auto& event : controller->LiveEvents()) {
            if (event && event->GeneralState() == events::CommonEventGeneralState::Active) return *event;
        }
    }
    throw std::runtime_error("no running map event: pick a --date inside one");
}

SubControllerUi& UiOf(MapSimpleEvent& event) {
    SubControllerUi* ui = MapSimpleParts::Ui(event.Controller());
    if (!ui) throw std::runtime_error("the map has no screens");
    return *ui;
}

void Expect(bool opened, const char* what) {
    if (!opened) throw std::runtime_error(std::string(what) + " did not open");
}

/// The map screen as the banner opens it, past its first visit's tutorial.
void OpenScreen(Driver& driver) {
    MapSimpleEvent& event = LiveEvent();
    event.Controller().CommonData().SetFlag(MapSimpleCommonFlags::TutorialShown, true);
    Expect(UiOf(event).TryOpenEventScreenFromBanner(event), "the map screen");
    WaitForScreen(driver, std::string(MapSimpleEventScreenVc::kScreenId), 30);
    driver.Wait(1);
}

/// The first stage's end: its rewards and its medal, as the screen shows them when that stage is done.
void OpenReward(Driver& driver) {
    MapSimpleEvent& event = LiveEvent();
    const MapSimpleEventBalanceData* balance = event.Progress().Balance();
    if (!balance || balance->stages.empty()) throw std::runtime_error("the event has no balance");
    const auto stageEnd = static_cast<uint32_t>(balance->stages.front().levels.size());
    std::vector<MapSimpleEventBalanceReward> rewards;
    for (const MapSimpleEventBalanceReward& reward : balance->rewards) {
        if (reward.level == stageEnd) rewards.push_back(reward);
    }
    std::optional<uint32_t> awardId;
    const auto award = std::ranges::find(balance->awards, stageEnd, &MapSimpleEventBalanceAward::level);
    if (award != balance->awards.end()) awardId = event.EventAwardsController().SelectValue(award->awardValue);
    Expect(UiOf(event).OpenRewardPopup(event, "ge_screen", awardId, rewards, events::kNoRewardsHold, {}, {}, true, 0),
           "the reward popup");
    driver.Wait(2);
}

/// The win screen's promo card, on the page that stands in for the win screen.
void OpenPromoWidget(Driver& driver) {
    MapSimpleEvent& event = LiveEvent();
    auto* feature = dynamic_cast<MapSimpleFeatureWinScreenWidgets*>(
        event.Controller().GetFeature<events::IEventTypeFeatureWinScreenWidgets>());
    if (!feature) throw std::runtime_error("the map offers no widgets");
    std::optional<widgets::QuilWidgetDataPair> promo = feature->Provider().GetPromoWidgetDataPair(event);
    if (!promo) throw std::runtime_error("the map's package has no promo widget");
    Windows(driver).Open<WidgetsHost>(std::vector<widgets::QuilWidgetDataPair>{std::move(*promo)});
    driver.Wait(3);
}

void OpenAlert(Driver& driver, events_ui::EventsAlertPopupType type) {
    MapSimpleEvent& event = LiveEvent();
    Expect(UiOf(event).ShowAlertPopupInternal(event, type, {}, {}, "g_event_banner_active", true), "the alert");
    driver.Wait(2);
}

const Sample kBanner("map_event_banner", [](Driver& driver) {
    LiveEvent();
    OpenMenuOnBanner<MapSimpleEventUiBannerView>(driver, "the map's banner");
});
// A completed map finishes at once and its banner goes with it, so its "done" look is only ever seen for the moment
// between the two: the running banner shows it here, as it would then.
const Sample kBannerDone("map_event_banner_done", [](Driver& driver) {
    LiveEvent();
    OpenMenuOnBanner<MapSimpleEventUiBannerView>(driver, "the map's banner");
    ui::IWindowController* top = Windows(driver).GetTop();
    const auto banners = top->GetView()->GetComponentsInChildren<MapSimpleEventUiBannerView>();
    MapSimpleEventBannerButton* button = banners.empty() ? nullptr : banners.front()->ConfiguratorButton();
    if (!button) throw std::runtime_error("the map's banner has no button");
    button->SetButtonState(true);
    driver.Wait(1);
});
const Sample kScreen("map_event_screen", OpenScreen);
const Sample kTutorial("map_event_tutorial", [](Driver& driver) {
    MapSimpleEvent& event = LiveEvent();
    Expect(UiOf(event).OpenTutorialPopup(event, 0, {}, true), "the tutorial");
    driver.Wait(2);
});
const Sample kReward("map_event_reward", OpenReward);
const Sample kFinishWin("map_event_finish_win", [](Driver& driver) {
    MapSimpleEvent& event = LiveEvent();
    Expect(UiOf(event).OpenFinishPopupWin(event, "g_startscreen", {}, {}, true), "the finish popup");
    driver.Wait(2);
});
const Sample kFinishLose("map_event_finish_lose", [](Driver& driver) {
    MapSimpleEvent& event = LiveEvent();
    Expect(UiOf(event).OpenFinishPopupLose(event, "g_startscreen", {}, {}, true), "the time-over popup");
    driver.Wait(2);
});
const Sample kPromo("map_event_promo_widget", OpenPromoWidget);
const Sample kSomethingWrong("map_event_something_wrong", [](Driver& driver) {
    OpenAlert(driver, events_ui::EventsAlertPopupType::SomethingWrong);
});
const Sample kLoading("map_event_loading", [](Driver& driver) {
    MapSimpleEvent& event = LiveEvent();
    Expect(UiOf(event).OpenLoadingScreenInternal(event, {}), "the loading screen");
    driver.Wait(1);
});

}  // namespace
}  // namespace veltrix::driver
