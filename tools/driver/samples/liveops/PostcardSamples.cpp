#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/liveops/CarouselBanner.h"
#include "driver/samples/liveops/SampleGradual.h"
#include "driver/samples/widgets/WidgetsHost.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/PostcardEventProgressController.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui/banner/PostcardEventUiBanner.h"
#include "liveops/postcard/ui/popups/PostcardPopups.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "liveops/postcard/ui/screen/PostcardLevelPreview.h"
#include "liveops/postcard/ui/widgets/PostcardWinScreenWidget.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "liveops/postcard/widgets/PostcardWidgets.h"
#include "themes/Palette.h"
#include "ui/framework/Windows.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

// The postcard's screens on the event that the local back end runs now, from its first level: `--date` picks the run,
// which decides its mode (the schedule alternates the two each week).
namespace veltrix::driver {
namespace {

using namespace postcard;

/// Takes a running event back to its first level, so that every opening shows the same. Levels won anywhere move it
/// on (the tournament's win-screen samples win real ones): openings in a row would otherwise complete it, and a
/// completed run ends once its finish has been seen.
void FromTheStart(PostcardEvent& event) {
    PostcardEventProgressController& progress = event.Progress();
    if (progress.CurrentLevelIndexGlobal() == 0 && !progress.ProgressHasUnwatchedStep()) return;
    // The step's popups would show a stage that the run is no longer at.
    progress.ApplyWatchedStep();
    PostcardCurrentEventSyncData start;
    start.eventId = event.EventId();
    start.levelsMode = progress.EventData().levelsMode;
    progress.HotOverrideBySyncData(start, true);
    progress.Save();
}

/// The running event, at its first level; one that the player has completed runs on, finished, until its time is up.
PostcardEvent& LiveEvent() {
    PostcardController* controller = PostcardController::Instance();
    std::string seen;
    if (controller) {
        for (const auto& event : controller->LiveEvents()) {
            if (!event) continue;
            const PostcardGeneralState state = event->GeneralState();
            if (!event->IsTerminated() && IsActive(state)) {
                FromTheStart(*event);
                return *event;
            }
            if (!event->IsTerminated() && IsFinished(state) && event->Progress().IsComplete()) return *event;
            seen += fmt::format(" {} in state {}{}, ends {};", event->EventId(), static_cast<int>(state),
                                event->IsTerminated() ? ", terminated" : "", event->FinishDate());
        }
    }
    throw std::runtime_error(fmt::format("no running postcard event at {}:{} pick a --date inside one",
                                         DateTime::UtcNow().ToUnixSeconds(), seen));
}

void OpenScreen(Driver& driver) {
    PostcardEvent& event = LiveEvent();
    SubControllerUi* ui = PostcardParts::Ui(event.Controller());
    if (!ui || !ui->TryOpenEventScreenFromBanner(event)) throw std::runtime_error("the event screen did not open");
    WaitForScreen(driver, std::string(PostcardEventScreenVc::kScreenId), 30);
}

/// A screen that a sample opened for a new player offers its tutorial a moment after it shows, over whatever opened
/// since: the player sees it out first.
void SettleTheTutorial(Driver& driver) {
    const Ref<PostcardEventScreenVc> screen = dynamic_cast<PostcardEventScreenVc*>(Windows(driver).GetTop());
    if (!screen || !screen->IsWaitTutorial()) return;
    driver.WaitUntil([&] { return !screen || !screen->IsWaitTutorial(); }, "the screen's tutorial");
    if (TopScreen() != Constants::Ui::ScreenNameTutorial) return;
    WaitForScreen(driver, std::string(Constants::Ui::ScreenNameTutorial));
    Windows(driver).Back();
    WaitForScreen(driver, std::string(PostcardEventScreenVc::kScreenId));
}

void OpenNeedMore(Driver& driver) {
    SettleTheTutorial(driver);
    PostcardEvent& event = LiveEvent();
    SubControllerUi* ui = PostcardParts::Ui(event.Controller());
    // The price of the next tile to buy, as the screen's play button asks it.
    uint32_t price = 0;
    for (const PostcardLevelProgressData& level :
         event.Progress().GetStageLevelProgressDatas(event.Progress().CurrentStageIndex())) {
        if (level.state == PostcardLevelState::Complete) continue;
        price = std::max(1u, level.unlockPrice);
        break;
    }
    const bool opened = ui && ui->TryOpenGetMorePopup(event, "ge_screen", {}, {},
                                                      Action(ui, [ui] { ui->CloseGetMorePopup(true); }), {}, price);
    if (!opened) throw std::runtime_error("the popup did not open");
    WaitForScreen(driver, std::string(PostcardGetMorePopupVc::kScreenId));
}

/// The developer panel over the event screen's corner; its buttons move the live event's progress.
void OpenDebugPanel(Driver& driver) {
    // Seen before, so that the tutorial does not cover the panel.
    LiveEvent().Controller().CommonData().SetFlag(PostcardCommonFlags::TutorialShown, true);
    OpenScreen(driver);
    PostcardEvent& event = LiveEvent();
    auto* screen = dynamic_cast<PostcardEventScreenVc*>(Windows(driver).GetTop());
    if (!screen) throw std::runtime_error("no event screen");
    // The panel mirrors itself in right-to-left about its pivot: a pivot at its centre keeps it where it stands.
    constexpr Vec2 kSize{60, 260};
    Node* root = Node::Create("PostcardDebug", screen->GetNode());
    root->SetAnchors({1, 1}, {1, 1});
    root->SetPivot({0.5f, 1});
    root->SetAnchoredPosition({-8 - kSize.x / 2, -120});
    root->SetSize(kSize);
    const uint32_t id = event.EventId();
    const auto live = [id] {
        PostcardController* controller = PostcardController::Instance();
        return controller ? controller->GetEvent(id) : nullptr;
    };
    static std::unique_ptr<PostcardEventScreenDebug> panel;
    panel = std::make_unique<PostcardEventScreenDebug>(
        root, id,
        Action(Owner::Forever(),
               [live] {
                   if (PostcardEvent* e = live()) e->Progress().Currency().AddCurrency(1, "debug", false, true);
               }),
        Action(Owner::Forever(),
               [live] {
                   PostcardEvent* e = live();
                   if (e && e->Progress().Currency().CurrentBalance() > 0) {
                       e->Progress().Currency().SetCurrency(e->Progress().Currency().CurrentBalance() - 1, true);
                   }
               }),
        Action(Owner::Forever(),
               [live] {
                   if (PostcardEvent* e = live()) e->Progress().Currency().AddCurrency(40, "debug", false, true);
               }),
        Action(Owner::Forever(), [live] {
            if (PostcardEvent* e = live()) e->Progress().Currency().AddCurrency(10, "debug", false, true);
        }));
    panel->Subscribe();
}

SubControllerUi& UiOf(PostcardEvent& event) {
    SubControllerUi* ui = PostcardParts::Ui(event.Controller());
    if (!ui) throw std::runtime_error("the postcard has no screens");
    return *ui;
}

void Expect(bool opened, const char* what) {
    if (!opened) throw std::runtime_error(std::string(what) + " did not open");
}

/// The main menu, with the carousel turned to the postcard's banner.
void OpenMenuOnBanner(Driver& driver) {
    LiveEvent();
    driver::OpenMenuOnBanner<PostcardEventUiBanner>(driver, "the postcard's banner");
}

/// The banner's Locked look as a gradual launch would hold the event back, which the game's own launch never
/// does: the first condition at 3 of 10 levels, framed as the carousel frames it.
class LockedBannerPage final : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<LockedBannerPage>(&LockedBannerPage::Compose); }
    std::string ScreenId() const override { return "postcard_banner_locked"; }

private:
    ui::Element Compose() {
        return ui::Box(
            ui::Fill(palette::kPale),
            ui::InSafeArea(ui::Panel({.color = Color::Hex(0x2E87ED), .radius = 20, .shadow = ui::kSoftShadow})
                               .Size(168, 200)
                               .Add(PostcardEventBannerStateLocked::Template({}).Into(_locked))
                               .Top(100)));
    }

    void AfterShow() override {
        PostcardEventBannerStateLocked* locked = _locked.Get();
        if (!locked) return;
        PostcardEvent& event = LiveEvent();
        if (PostcardEventBannerLockedButtonConfigurator* slider = locked->Slider()) {
            slider->Configure(event.EventId(), 3, 10);
        }
        const SubControllerLocalization* texts = event.Controller().Localization();
        const std::string title =
            texts ? texts->GetTranslationWithSwap("um_postcard_gradual_3_banner_text", event.EventId(), true, false)
                        .value_or("")
                  : "";
        for (Label* label : locked->GetNode()->GetComponentsInChildren<Label>()) {
            if (label->Text().empty()) label->SetText(title);
            break;
        }
    }

    void OnSubscribe() override {
        _manager->SetOnEscape({this, [this] { _manager->Back(); }});
    }

    Ref<PostcardEventBannerStateLocked> _locked;
};

/// The keys mode's progress card as the win screen gets it, from the running event's package in either mode.
widgets::QuilWidgetDataPair ProgressCard(PostcardEvent& event) {
    auto [base, content] = UiOf(event).GetWidgetTemplates(event);
    if (!base || !content) throw std::runtime_error("the package has no widget templates");
    auto data = PostcardWinScreenWidgetContentData::Make(event, nullptr, {});
    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    const SubControllerLocalization* texts = event.Controller().Localization();
    button->text =
        texts ? texts->GetTranslationWithSwap("um_postcard_to_event", event.EventId(), false, false).value_or("") : "";
    auto timer = std::make_shared<widgets::QuilWidgetTimerData>();
    auto widget = std::make_shared<widgets::QuilBaseWidgetData>(
        data->id,
        widgets::QuilWidgetContentDataPair{ui::UiTemplate::FromBundle<widgets::QuilAbstractWidgetContent>(content),
                                           data},
        timer, button);
    return {ui::UiTemplate::FromBundle<widgets::QuilBaseWidgetController>(base), widget};
}

/// The cards of setup modes 0 and 2 (promo) and 1 (progress). The locked looks need a gradual launch, which only
/// the window tests give an event.
void OpenWidgets(Driver& driver) {
    PostcardEvent& event = LiveEvent();
    auto* feature = dynamic_cast<PostcardFeatureWinScreenWidgets*>(
        event.Controller().GetFeature<events::IEventTypeFeatureWinScreenWidgets>());
    if (!feature) throw std::runtime_error("the postcard offers no widgets");
    std::vector<widgets::QuilWidgetDataPair> pairs;
    if (auto promo = feature->Provider().GetPromoWidgetDataPair(event)) pairs.push_back(*promo);
    pairs.push_back(ProgressCard(event));
    Windows(driver).Open<WidgetsHost>(std::move(pairs));
    driver.Wait(3);
}

constexpr uint64_t kGradualFlags = PostcardEventFlags::GradualConditionsPassed |
                                   PostcardEventFlags::GradualAnimationShown |
                                   PostcardEventFlags::GradualBannerAnimationShown;

/// Holds the event back behind a gradual launch at 3 of 10 levels, never shown to the player; or, `reached`, lets it
/// through with its unlock still to play, from the 3 last shown.
void Gate(PostcardEvent& event, bool reached) {
    auto& gradual = Engine::State<SampleGradual<3>>();
    gradual.reached = reached;
    event.MetaData().ClearFlag(kGradualFlags);
    if (reached) event.MetaData().SetFlag(PostcardEventFlags::GradualConditionsPassed);
    event.Progress().EventData().gradualLaunchShownValues = {{3, reached ? 3u : 0u}};
    event.ReplaceGradualLaunch(gradual);
}

/// Back to the game's own launch, which holds nothing back: every unlock seen.
void Ungate() {
    PostcardController* controller = PostcardController::Instance();
    if (!controller) return;
    for (const auto& event : controller->LiveEvents()) {
        const events::CommonEventGradualLaunch* gradual = event ? event->GradualLaunch() : nullptr;
        if (!gradual || !gradual->IsConditionsExist()) continue;
        if (events::IGradualController* own = controller->GradualController()) event->ReplaceGradualLaunch(*own);
        event->MetaData().SetFlag(kGradualFlags);
        event->Progress().EventData().gradualLaunchShownValues.clear();
    }
}

/// The win screen's cards of the event held back, or just let through: the locked card, the promo card in its
/// locked or unlocking look, and in the keys mode the progress card under it.
void OpenGatedWidgets(Driver& driver, bool reached) {
    PostcardEvent& event = LiveEvent();
    Gate(event, reached);
    auto* feature = dynamic_cast<PostcardFeatureWinScreenWidgets*>(
        event.Controller().GetFeature<events::IEventTypeFeatureWinScreenWidgets>());
    if (!feature) throw std::runtime_error("the postcard offers no widgets");
    std::vector<widgets::QuilWidgetDataPair> pairs;
    const PostcardFeatureWidgetsDataProvider& provider = feature->Provider();
    if (!reached) {
        if (auto locked = provider.GetLockedWidgetDataPair(event)) pairs.push_back(*locked);
    }
    if (auto promo = provider.GetPromoWidgetDataPair(event)) pairs.push_back(*promo);
    if (auto progress = provider.GetProgressWidgetDataPair(event)) pairs.push_back(*progress);
    if (pairs.empty()) throw std::runtime_error("no card for the held-back event");
    Windows(driver).Open<WidgetsHost>(std::move(pairs));
    driver.Wait(3);
}

// A stage's end: its rewards and its award, as the screen shows them when that stage is done.
void OpenStageReward(Driver& driver, bool last, bool awardMissing = false) {
    PostcardEvent& event = LiveEvent();
    const PostcardEventBalanceData* balance = event.Progress().Balance();
    if (!balance || balance->stages.empty()) throw std::runtime_error("the event has no balance");
    uint32_t stageEnd = 0;
    for (size_t i = 0; i < (last ? balance->stages.size() : 1); ++i) {
        stageEnd += static_cast<uint32_t>(balance->stages[i].levels.size());
    }
    std::vector<PostcardEventBalanceReward> rewards;
    for (const PostcardEventBalanceReward& reward : balance->rewards) {
        if (reward.level == stageEnd) rewards.push_back(reward);
    }
    std::optional<uint32_t> awardId;
    const auto award = std::ranges::find(balance->awards, stageEnd, &PostcardEventBalanceAward::level);
    if (award != balance->awards.end()) awardId = event.EventAwardsController().SelectValue(award->awardValue);
    // An award that no catalogue holds, as one whose picture never comes.
    if (awardMissing) awardId = 0xFFFFFFF0u;
    Expect(UiOf(event).OpenRewardPopup(event, "ge_screen", awardId, rewards, events::kNoRewardsHold, {}, {}, true, 0),
           "the reward popup");
    driver.Wait(2);
}

const Sample kScreen("postcard_screen", OpenScreen);
const Sample kNeedMore("postcard_need_more_currency", OpenNeedMore);
const Sample kDebug("postcard_debug_panel", OpenDebugPanel);
const Sample kBanner("postcard_banner", OpenMenuOnBanner);
const Sample kBannerLocked("postcard_banner_locked", [](Driver& driver) {
    Windows(driver).Open<LockedBannerPage>();
    driver.Wait(1);
});
const Sample kWidgets("postcard_widgets", OpenWidgets);
const Sample kFinishWin("postcard_finish_win", [](Driver& driver) {
    PostcardEvent& event = LiveEvent();
    Expect(UiOf(event).OpenFinishPopupWin(event, "sample", {}, {}, true), "the finish popup");
    driver.Wait(2);
});
const Sample kTimeOver("postcard_time_over", [](Driver& driver) {
    PostcardEvent& event = LiveEvent();
    Expect(UiOf(event).OpenFinishPopupLose(event, "sample", {}, {}, true), "the time-over popup");
    driver.Wait(2);
});
const Sample kPromo("postcard_promo", [](Driver& driver) {
    PostcardEvent& event = LiveEvent();
    Expect(UiOf(event).OpenPromoPopup(event, "sample", {}, {}, true), "the promo popup");
    driver.Wait(2);
});
const Sample kPromoDefault("postcard_promo_default", [](Driver& driver) {
    PostcardEvent& event = LiveEvent();
    Expect(UiOf(event).OpenPromoPopupDefault(event, "sample", {}, {}, true, true), "the promo popup");
    driver.Wait(2);
});
const Sample kTutorial("postcard_tutorial", [](Driver& driver) {
    PostcardEvent& event = LiveEvent();
    Expect(UiOf(event).OpenTutorialPopup(event, 0, {}, true, false), "the tutorial");
    driver.Wait(2);
});
const Sample kTutorialKeys("postcard_tutorial_keys", [](Driver& driver) {
    PostcardEvent& event = LiveEvent();
    Expect(UiOf(event).OpenTutorialPopup(event, 0, {}, true, true), "the tutorial");
    driver.Wait(2);
});
const Sample kReward("postcard_reward", [](Driver& driver) { OpenStageReward(driver, false); });
// The last card's end, whose rewards are more than one kind.
const Sample kRewardLast("postcard_reward_last", [](Driver& driver) { OpenStageReward(driver, true); });
const Sample kRewardNoAward("postcard_reward_award_failed",
                            [](Driver& driver) { OpenStageReward(driver, false, true); });
const Sample kLockedPopup(
    "postcard_gradual_locked_popup",
    [](Driver& driver) {
        PostcardEvent& event = LiveEvent();
        Gate(event, false);
        Expect(UiOf(event).TryOpenGradualLaunchLockedPopup(event, "sample", {}, {}), "the locked popup");
        WaitForScreen(driver, std::string(Constants::Ui::ScreenNameGradualLaunchLocked));
    },
    Ungate);
const Sample kWidgetsLocked("postcard_widgets_locked", [](Driver& driver) { OpenGatedWidgets(driver, false); }, Ungate);
const Sample kWidgetsUnlocking(
    "postcard_widgets_unlocking", [](Driver& driver) { OpenGatedWidgets(driver, true); }, Ungate);

}  // namespace
}  // namespace veltrix::driver
