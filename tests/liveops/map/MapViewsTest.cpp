/*
 * Runs the map's pooled views, fader, backdrop and sounds on a test screen, stepping time by
 * simulated frames and reading back positions, colours, alphas and callbacks. The fixture makes
 * the screen on first use and hands it out as parent, and its two view helpers take a view through
 * the order the pool needs: create, initialize, activate, then a few frames to settle. Several
 * tests deactivate and activate the same view again, because state left over from an earlier
 * record is the main hazard of pooling. The plain tests at the end check curve building and list
 * merging, and need no screen.
 */
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/text/Icons.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "liveops/map/common/MapBackdropViews.h"
#include "liveops/map/common/MapCommonSubControllerSounds.h"
#include "liveops/map/common/MapCommonUi.h"
#include "liveops/map/common/MapDefaultLook.h"
#include "liveops/map/common/MapLevelPooledVc.h"
#include "liveops/map/common/MapStageBridgePooledVc.h"
#include "sound/PlaybackController.h"
#include "sound/SoundEngineSettings.h"
#include "support/engine/UiTest.h"
#include "support/sound/BuiltInSounds.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::map {
namespace {

using LockerState = MapStageBridgePooledLocker::LockerState;
using BridgeStep = MapStageBridgePooledVc::StageBridgeAnimationState;

class MapViewsTest : public test::EngineTest {
protected:
    // Made on the first call and kept, so views built in one test share a parent. A test that asks
    // for no screen builds none.
    Node* Screen() {
        if (!screen) screen = test::Show(*this, ui::Box());
        return screen;
    }

    // The view is given the record's address, not a copy, so a test can change the record
    // afterwards and have the view act on it. The level settings, by contrast, are copied into a
    // shared const object, so a later change to the fixture's settings does not reach a view
    // already made.
    MapLevelPooledVc* LevelView(MapLevelPooledData& data) {
        MapLevelPooledVc* view = MapLevelPooledVc::Create(Screen());
        view->Initialize(std::make_shared<const MapLevelPooledSettingsCommon>(settings.levelSettings));
        view->PooledActivate(&data);
        RunFrames();
        return view;
    }

    // The path colour goes in at Initialize, ahead of the record; the road is later checked
    // against this same fixture setting.
    MapStageBridgePooledVc* BridgeView(const MapStageBridgePooledData& data) {
        MapStageBridgePooledVc* view = MapStageBridgePooledVc::Create(Screen());
        view->Initialize(settings.stageBridgeSettings, settings.eventVisualSettings.pathColor);
        view->PooledActivate(data);
        RunFrames();
        return view;
    }

    MapBuilderPooledSettings settings = MapDefaultLook::Settings();
    Node* screen = nullptr;
};

// Each event registers its sounds under its own marker: a cue of one event never plays another's.
TEST_F(MapViewsTest, AMapSoundPlaysTheCueOfItsOwnEventsSettings) {
    test::BuiltInSounds device;
    MapCommonSubControllerSounds sounds;
    const auto clip = std::make_shared<engine::AudioClip>("win", 1000, 1, std::vector<int16_t>(1000));
    // Each call makes separate settings holding the same cue name and the same clip, so the number
    // given at registration is the one thing that can tell the two events' cues apart.
    const auto settingsOf = [&clip] {
        return std::make_shared<sound::SoundEngineSettingsDynamic>(
            std::vector<sound::SoundModel>{{"lo_win", 0, {{clip}}}}, std::vector<sound::MusicPlaylist>{}, 127);
    };
    sounds.AddSettings(7, settingsOf());
    sounds.AddSettings(8, settingsOf());
    sounds.PlaySound(7, MapCommonSoundPlacement::lo_win);
    // The playing name is the cue, an underscore and the event's number: "lo_win" registered under
    // 7 is counted as "lo_win_7".
    EXPECT_EQ(sound::PlaybackController::GetPlayingSounds("lo_win_7"), 1);
    EXPECT_EQ(sound::PlaybackController::GetPlayingSounds("lo_win_8"), 0);
    // Played by name here and by enum value above; both forms must end in the same per-event cue.
    sounds.PlaySound(8, "lo_win");
    EXPECT_EQ(sound::PlaybackController::GetPlayingSounds("lo_win_8"), 1);
    sounds.RemoveSettings(7);
    sounds.RemoveSettings(8);
}

// A new fade stops the running one where it is, and only the latest one's end is told.
TEST_F(MapViewsTest, TheFaderRevealsTheScreenAndACoverCutsARevealShort) {
    Node* node = MapEventScreenFader::Template(Color::White()).Build(Screen());
    auto* fader = node->GetComponent<MapEventScreenFader>();
    ASSERT_NE(fader, nullptr);
    // This leaves the cover hidden, so the full cover seen after the next launch can only come
    // from LaunchHide itself.
    fader->PrepareToHide(false);
    EXPECT_FALSE(fader->IsCoverShown());

    int revealed = 0;
    int covered = 0;
    fader->LaunchHide({this, [&] { ++revealed; }});
    EXPECT_TRUE(fader->IsCoverShown()) << "a reveal starts from the full cover, used or not before";
    EXPECT_FLOAT_EQ(fader->CoverAlpha(), 1);
    // A point inside the fade: alpha has left 1 but not yet reached 0, so the next launch really
    // does interrupt a running reveal.
    RunFor(0.1);
    EXPECT_GT(fader->CoverAlpha(), 0);
    EXPECT_LT(fader->CoverAlpha(), 1);

    fader->LaunchShow({this, [&] { ++covered; }});
    // The new cover fades in from alpha 0, not from the part-way value the reveal had reached.
    EXPECT_FLOAT_EQ(fader->CoverAlpha(), 0);
    // A whole reveal ends within 0.3 s, as the last launch below shows. The interrupted one has
    // had 0.4 s by now, so a count of 0 means its callback was dropped, not that it is late.
    RunFor(0.3);
    EXPECT_EQ(revealed, 0) << "the reveal cut short never ends";
    EXPECT_EQ(covered, 1);
    EXPECT_FLOAT_EQ(fader->CoverAlpha(), 1);
    EXPECT_TRUE(fader->IsCoverShown());

    fader->LaunchHide({this, [&] { ++revealed; }});
    RunFor(0.3);
    // One, not two: the callback of the reveal that was cut short does not turn up later either.
    EXPECT_EQ(revealed, 1);
    EXPECT_FALSE(fader->IsCoverShown());
}

// An authored ease whose start handle sits on its corner is flat and unweighted there on the map, as the map's own
// curves are; the events' general curve weights both ends.
TEST_F(MapViewsTest, TheMapsFaderBuildsItsEasesByTheMapsCurveRules) {
    MapEventScreenFader::Timings timings;
    // The four numbers are the start handle's x and y, then the end handle's. Here the start
    // handle sits on its corner (0, 0); in the show ease it is the end handle that sits on its
    // corner (1, 1).
    timings.hideFadeEase = {0, 0, 0.42f, 1};
    timings.showFadeEase = {0.42f, 0, 1, 1};
    auto* fader = MapEventScreenFader::Template(Color::White(), MapFaderTimings(timings))
                      .Build(Screen())
                      ->GetComponent<MapEventScreenFader>();
    ASSERT_NE(fader, nullptr);
    fader->PrepareToHide(true);
    // Compares tangents, weights and weighted modes, but not key times or values. The floats are
    // compared exactly, so both curves have to come from the same arithmetic; a nearly equal slope
    // counts as different.
    const auto same = [](const engine::Curve& a, const engine::Curve& b) {
        const auto& x = a.Keys();
        const auto& y = b.Keys();
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i) {
            if (x[i].weightedMode != y[i].weightedMode || x[i].inTangent != y[i].inTangent ||
                x[i].outTangent != y[i].outTangent || x[i].inWeight != y[i].inWeight ||
                x[i].outWeight != y[i].outWeight)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(same(fader->HideEase(), MapAnimationUtils::CreateCurve(timings.hideFadeEase)));
    EXPECT_TRUE(same(fader->ShowEase(), MapAnimationUtils::CreateCurve(timings.showFadeEase)));
    // The two ends checked are those whose handle lies on the corner: the first key of the hide
    // ease and the last key of the show ease.
    EXPECT_EQ(fader->HideEase().Keys().front().weightedMode, engine::WeightedMode::None);
    EXPECT_EQ(fader->ShowEase().Keys().back().weightedMode, engine::WeightedMode::None);
}

TEST_F(MapViewsTest, TheCurrentLevelShowsItsNumberAndARingThatNeverLooksFullUntilItIs) {
    // A nearly full ring is held back so that a gap stays visible: 0.99 is drawn as 0.975.
    // Progress as close to 1 as 0.99995 is drawn unchanged, and 0 hides the bar, which is why the
    // fill is not read in that case.
    const struct {
        float progress;
        bool shown;
        float fill;
    } cases[] = {{0.99f, true, 0.975f}, {0.99995f, true, 0.99995f}, {1, true, 1}, {0.5f, true, 0.5f}, {0, false, 0}};
    for (const auto& [progress, shown, fill] : cases) {
        MapLevelPooledData data{.indexGlobal = 6, .state = MapLevelStateType::Current, .progress = progress};
        MapLevelPooledVc* view = LevelView(data);
        EXPECT_EQ(view->ProgressBar().GetNode()->IsActiveSelf(), shown) << progress;
        if (shown) EXPECT_FLOAT_EQ(view->ProgressBar().FillAmount(), fill) << progress;
        ASSERT_NE(view->Text(), nullptr);
        // The index counts from 0 and the label from 1, so index 6 reads "7".
        EXPECT_EQ(view->Text()->Text(), "7");
    }
}

TEST_F(MapViewsTest, TheTopCoverSizesItsBarOnceItHasOneAndNothingBefore) {
    auto* cover = Screen()->AddComponent<MapEventScreenTopCover>();
    // Both calls come before Bind, when there is no bar to size, and must simply do nothing.
    cover->Show();
    cover->OnOrientationChanged();
    Node* bar = Node::Create("Cover", Screen());
    // The last argument becomes the bar's height once the cover is shown. The middle one may be
    // null.
    cover->Bind(bar, nullptr, 50);
    cover->Show();
    RunFrames();
    EXPECT_FLOAT_EQ(bar->Height(), 50);
}

TEST_F(MapViewsTest, APressStopsThePulseOnlyOnAPlayableLevel) {
    int clicks = 0;
    MapLevelPooledData current{.state = MapLevelStateType::Current};
    current.onClickCallback = [&](uint32_t, uint32_t, uint32_t, Node*) { ++clicks; };
    MapLevelPooledVc* view = LevelView(current);
    // The pulse grows from scale 1, so it needs some time before the scale is measurably above 1.
    RunFor(0.3);
    EXPECT_TRUE(view->IsPulsing());
    EXPECT_GT(view->StatesParent()->LocalScale().x, 1.01f);

    // Press and lift are sent separately so that the held state can be looked at: while the finger
    // is down the pulse is off and the scale is back at exactly 1. Lifting starts the pulse again
    // and leaves one click counted.
    test::Press(*this, view->StatesParent()->WorldRect().Center());
    RunFrames();
    EXPECT_FALSE(view->IsPulsing());
    EXPECT_FLOAT_EQ(view->StatesParent()->LocalScale().x, 1);
    test::Lift(*this, view->StatesParent()->WorldRect().Center());
    RunFrames();
    EXPECT_TRUE(view->IsPulsing());
    EXPECT_EQ(clicks, 1);

    // Rebound to a locked record, the view stops pulsing, returns to scale 1 and ignores presses.
    MapLevelPooledData locked{.state = MapLevelStateType::Locked};
    // The locked record carries the same callback, so if the count stays at 1 it is the level's
    // state that blocks the tap, not the lack of a listener.
    locked.onClickCallback = current.onClickCallback;
    view->PooledDeactivate();
    view->PooledActivate(&locked);
    RunFrames();
    EXPECT_FALSE(view->IsPulsing());
    EXPECT_FLOAT_EQ(view->StatesParent()->LocalScale().x, 1);
    test::Tap(*this, view->GetButton());
    EXPECT_EQ(clicks, 1);
}

TEST_F(MapViewsTest, AWonMedalRisesAndShrinksBeforeTheLevelReportsDone) {
    MapLevelPooledData data{.badgeSprite = settings.medalsBadgeIcons[0], .state = MapLevelStateType::Current};
    MapLevelPooledVc* view = LevelView(data);
    Node* badge = view->Badge().GetNode();
    ASSERT_TRUE(badge->IsActiveSelf());
    // Gives the badge a known resting place, from which the rise and the later return are
    // measured.
    badge->SetAnchoredPosition({0, -33});
    bool done = false;
    // Only the record changes here. ApplyState takes no state of its own; it finds the new one
    // through the pointer the view was activated with.
    data.state = MapLevelStateType::Done;
    view->ApplyState(true, {this, [&] { done = true; }});
    RunFor(0.31);
    // After the first stretch the badge has risen by 10, from -33 to -23, and the level is still
    // not done. The second stretch finishes the move and fires the callback.
    EXPECT_NEAR(badge->AnchoredPosition().y, -23, 0.5);
    EXPECT_FALSE(done);
    RunFor(0.31);
    EXPECT_TRUE(done);
    EXPECT_FALSE(badge->IsActiveSelf());
    // The badge is hidden but also put back at -33. Without that, a reused view would show its
    // next medal 10 too high.
    EXPECT_FLOAT_EQ(badge->AnchoredPosition().y, -33);

    // Without a medal the level is done at once.
    MapLevelPooledData plain{.state = MapLevelStateType::Done};
    bool plainDone = false;
    // No frame runs after ApplyState, so the callback has to be called inside the call itself.
    LevelView(plain)->ApplyState(true, {this, [&] { plainDone = true; }});
    EXPECT_TRUE(plainDone);
}

TEST_F(MapViewsTest, AMedalSitsAboveItsLevelAsAFreshViewAndAsOneThePoolHandsOn) {
    MapLevelPooledData data{.badgeSprite = settings.medalsBadgeIcons[0], .state = MapLevelStateType::Locked};
    MapLevelPooledVc* view = LevelView(data);
    Node* badge = view->Badge().GetNode();
    // Taken by value before the view is parked, as the reference for the exact comparison after it
    // is bound again.
    const Rect fresh = badge->WorldRect();
    // Clear of the padlock or number: the badge's middle is at or above the level's top edge (y runs up here).
    const Rect level = view->StatesParent()->WorldRect();
    EXPECT_GE(fresh.Center().y, level.Max().y - 0.5f);

    // Scrolled out and back in, as a drag does: the pool parks the view and binds it again.
    view->PooledDeactivate();
    view->PooledActivate(&data);
    RunFrames();
    ASSERT_TRUE(badge->IsActiveSelf());
    EXPECT_EQ(badge->WorldRect(), fresh);
}

TEST_F(MapViewsTest, APadlockOpensInStepsAndTheCloudsFollowTheScroll) {
    // isUnlocked is not set, so the bridge starts out locked.
    MapStageBridgePooledData locked{.stageNum = 2, .totalStages = 5};
    locked.stageLocalization = [](int stage, int total) { return fmt::format("{}/{}", stage, total); };
    MapStageBridgePooledVc* bridge = BridgeView(locked);
    EXPECT_EQ(bridge->Locker().Caption(), "2/5");
    EXPECT_FLOAT_EQ(bridge->Locker().Alpha(), 1);
    EXPECT_EQ(bridge->Locker().ArcPosition(), Vec2(0, 24));
    // A locked bridge ignores the scroll.
    bridge->ApplyScrollRectValues(844, 5000, false);
    const float closed = bridge->Clouds().LeftX();
    bridge->SetPercent(1, false);
    EXPECT_FLOAT_EQ(bridge->Clouds().LeftX(), closed);

    std::vector<std::pair<BridgeStep, double>> steps;
    double elapsed = 0;
    // Steps are stamped with the frame time run so far. The loop below adds to elapsed after
    // RunFrame, so a step raised during a frame gets the time at which that frame began; the 0.05
    // tolerance allows for this.
    bridge->SetState(true, true, [&](BridgeStep step) { steps.emplace_back(step, elapsed); });
    // While it moves, the padlock ignores another change and calls nothing back.
    bool interrupted = false;
    bridge->Locker().SetState(false, false, nullptr, {this, [&] { interrupted = true; }});
    EXPECT_FALSE(interrupted);
    EXPECT_EQ(bridge->Locker().State(), LockerState::Animation);
    for (int i = 0; i < 90; ++i, elapsed += kFrame) RunFrame(kFrame);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].first, BridgeStep::Start);
    EXPECT_EQ(steps[1].first, BridgeStep::LockerUnlock);
    // The padlock springs open at about 0.8 s and the whole sequence ends at about 1.1 s, which
    // leaves roughly 0.3 s for the steps after the unlock.
    EXPECT_NEAR(steps[1].second, 0.8, 0.05);
    EXPECT_EQ(steps[2].first, BridgeStep::LockerDone);
    EXPECT_EQ(steps[3].first, BridgeStep::Done);
    EXPECT_NEAR(steps[3].second, 1.1, 0.05);
    EXPECT_FLOAT_EQ(bridge->Locker().Alpha(), 0);
    EXPECT_EQ(bridge->Locker().ArcPosition(), Vec2(30, 34));
    bool again = false;
    // The padlock is already open, so asking for the same state calls back at once, without a
    // frame. That differs from a request made during the animation, which gets no callback.
    bridge->Locker().SetState(true, true, nullptr, {this, [&] { again = true; }});
    EXPECT_TRUE(again);

    // On a phone, the bridge's bottom at y 2000 of a 5000 map in an 844 viewport: closed until 6 % below the top,
    // open once past the bottom edge, in between in proportion.
    bridge->Rt()->SetAnchoredPosition({0, 2000});
    // The thresholds depend on where the bridge stands, so the scroll values have to be applied
    // again after it has been moved.
    bridge->ApplyScrollRectValues(844, 5000, false);
    auto& clouds = bridge->Clouds();
    // The divisor is the distance the map can scroll, 5000 - 844 = 4156. The top threshold is
    // (1156 + 50.64) / 4156, about 0.290, and the bottom one 2000 / 4156, about 0.481.
    EXPECT_NEAR(clouds.TopPercent(), (2000 - 844 + 0.06f * 844) / (5000 - 844), 1e-5);
    EXPECT_NEAR(clouds.BottomPercent(), 2000.0f / (5000 - 844), 1e-5);
    // 0.1 lies below the top threshold, so the left cloud is closed at 140; 0.6 lies above the
    // bottom one, so it is open at -72.5. Halfway between the thresholds it stands halfway between
    // the two: (140 - 72.5) / 2 = 33.75.
    const struct {
        float percent;
        float left;
    } positions[] = {{0.1f, 140}, {0.6f, -72.5f}, {(clouds.TopPercent() + clouds.BottomPercent()) / 2, 33.75f}};
    for (const auto& [percent, left] : positions) {
        clouds.SetPercent(percent, true);
        // With true as its second argument SetPercent moves the clouds over time, so the move
        // needs to finish before positions are read. The right cloud mirrors the left.
        RunFor(0.15);
        EXPECT_NEAR(clouds.LeftX(), left, 0.5) << percent;
        EXPECT_NEAR(clouds.RightX(), -left, 0.5) << percent;
    }
}

TEST_F(MapViewsTest, TheCloudsOpenByTheirDeviceAndARecycledBridgeShowsThemClosed) {
    const MapStageBridgePooledData open{.position = {0, 2000}, .stageNum = 2, .totalStages = 5, .isUnlocked = true};
    MapStageBridgePooledVc* bridge = nullptr;
    // The top share and the open position vary by device: 4 % on a tablet and 6 % on a phone, with
    // a landscape tablet parting its clouds furthest. The phone comes last because the recycling
    // check after the loop goes on with that bridge.
    const struct {
        bool isTablet, isLandscape;
        float top, open;
    } devices[] = {{true, false, 0.04f, -100}, {true, true, 0.04f, -163}, {false, false, 0.06f, -72.5f}};
    for (const auto& [isTablet, isLandscape, top, openX] : devices) {
        SCOPED_TRACE(testing::Message() << isTablet << isLandscape);
        bridge = BridgeView(open);
        auto& clouds = bridge->Clouds();
        // Sets the device kind for this case over the one BridgeView left. It has to come before
        // ApplyScrollRectValues, which works out the thresholds from the cloud settings in force.
        clouds.Initialize(settings.stageBridgeSettings.cloudsSettings, isTablet);
        bridge->ApplyScrollRectValues(844, 5000, isLandscape);
        EXPECT_NEAR(clouds.TopPercent(), (2000 - 844 + top * 844) / (5000 - 844), 1e-5);
        bridge->SetPercent(1, false);
        EXPECT_FLOAT_EQ(clouds.LeftX(), openX);
        EXPECT_FLOAT_EQ(clouds.RightX(), -openX);
    }

    auto& clouds = bridge->Clouds();
    // Scrolled back below the bridge, it closes its clouds in a short move; recycled before that move ends, it must
    // not keep them part-open for the locked stage it shows next.
    bridge->SetPercent((clouds.TopPercent() + clouds.BottomPercent()) / 2, false);
    // Stops here unless the clouds are part-open, since the checks that follow would prove nothing
    // on clouds already closed.
    ASSERT_EQ(clouds.GetViewState(), MapStageBridgePooledClouds::ViewState::Mid);
    bridge->SetPercent(0, true);
    // No frame has run since the closing move began, so the clouds are still part-open at this
    // point. Deactivating must place them at 140 and -140 by itself.
    bridge->PooledDeactivate();
    EXPECT_FLOAT_EQ(clouds.LeftX(), 140);
    EXPECT_FLOAT_EQ(clouds.RightX(), -140);
    bridge->PooledActivate({.position = {0, 2000}, .stageNum = 3, .totalStages = 5});
    // Long enough for a move left over from the previous record to show up, if deactivating had
    // not ended it.
    RunFor(0.2);
    EXPECT_FLOAT_EQ(clouds.LeftX(), 140);
}

TEST_F(MapViewsTest, OpenCloudsStandOffTheRoadAndClosedOnesMeetOverIt) {
    MapStageBridgePooledData open{.stageNum = 2, .totalStages = 5, .isUnlocked = true};
    open.stageLocalization = [](int stage, int total) { return fmt::format("{}/{}", stage, total); };
    MapStageBridgePooledVc* bridge = BridgeView(open);
    bridge->Rt()->SetAnchoredPosition({0, 2000});
    bridge->ApplyScrollRectValues(844, 5000, false);
    // The road is the middle of the bridge; a cloud that reaches into it hides the way on.
    const auto cloudsOverRoad = [&] {
        const Rect bridgeRect = test::FrameOf(bridge->GetNode());
        const float middle = bridgeRect.x + bridgeRect.width / 2;
        int over = 0;
        for (const engine::Image* cloud : bridge->GetNode()->GetComponentsInChildren<engine::Image>()) {
            if (cloud->GetNode()->Name() != "Cloud") continue;
            const Rect frame = test::FrameOf(cloud->GetNode());
            over += frame.x < middle + 40 && frame.Max().x > middle - 40;
        }
        return over;
    };
    for (const auto& [percent, covered] : {std::pair{1.0f, false}, std::pair{0.0f, true}}) {
        bridge->Clouds().SetPercent(percent, false);
        RunFrames();
        EXPECT_EQ(cloudsOverRoad() > 0, covered) << percent;
    }
    // The clouds part over the road itself, which runs on from stage to stage in the map's colour.
    const Node* road = bridge->GetNode()->Find("PathRoad");
    ASSERT_NE(road, nullptr);
    const Rect bridgeRect = test::FrameOf(bridge->GetNode());
    const Rect roadRect = test::FrameOf(road);
    EXPECT_NEAR(roadRect.y + roadRect.height / 2, bridgeRect.y + bridgeRect.height / 2, 1);
    // The road must be at least as tall as the bridge, and centred on it, or a gap would open
    // where one stage's road meets the next.
    EXPECT_GE(roadRect.height, bridgeRect.height);
    EXPECT_NEAR(roadRect.x + roadRect.width / 2, bridgeRect.x + bridgeRect.width / 2, 1);
    EXPECT_EQ(road->GetComponent<engine::Image>()->GetColor(), settings.eventVisualSettings.pathColor);
}

TEST_F(MapViewsTest, DecorationsTakeTheirDeviceOffsetAndTheBeforeStartItsColours) {
    MapBackgroundObjectPooledVc* view = MapBackgroundObjectPooledVc::Create(Screen());
    view->Initialize(true);
    // The x of 99 is there to be overridden: the offset for the device takes its place, while y
    // stays at 300. The view is set up as a tablet, so it uses 20 upright and 40 in landscape, and
    // the phone's 5 must not appear.
    MapBackgroundObjectPooledData bottom{.position = {99, 300},
                                         .sprite = IconSprite("star"),
                                         .positioning = MapBackgroundPositionType::Bottom,
                                         .pointsPhone = 5,
                                         .pointsTablet = 20,
                                         .pointsTabletLandscape = 40};
    view->PooledActivate(bottom, false);
    EXPECT_EQ(view->Rt()->AnchorMin(), Vec2(0.5f, 0));
    EXPECT_EQ(view->Rt()->AnchoredPosition(), Vec2(20, 300));
    view->OnRotate(true);
    EXPECT_EQ(view->Rt()->AnchoredPosition(), Vec2(40, 300));
    // The view still points at this record, so the change reaches it. With the flag off, turning
    // the device leaves the decoration at 40 instead of taking it back to 20.
    bottom.useDifferentOffsets = false;
    view->OnRotate(false);
    EXPECT_EQ(view->Rt()->AnchoredPosition(), Vec2(40, 300));
    auto* image = view->Rt()->GetComponent<engine::Image>();
    EXPECT_EQ(image->GetSprite(), bottom.sprite);
    view->PooledDeactivate();
    EXPECT_EQ(image->GetSprite(), nullptr) << "an idle decoration holds no sprite";
    EXPECT_EQ(view->Data(), nullptr);

    MapObjectBeforeStartPooledVc* ground = MapObjectBeforeStartPooledVc::Create(Screen(), 200);
    ground->PooledActivate({.isEnabled = true, .topColor = Color::Hex(0x112233), .bottomColor = Color::Hex(0x445566)});
    EXPECT_TRUE(ground->ImageTop()->IsEnabled());
    EXPECT_EQ(ground->ImageBottom()->GetColor(), Color::Hex(0x445566));
    // Bound again straight over the enabled record: a disabled one has to switch off both images,
    // not just leave them untouched.
    ground->PooledActivate({.isEnabled = false});
    EXPECT_FALSE(ground->ImageTop()->IsEnabled());
    EXPECT_FALSE(ground->ImageBottom()->IsEnabled());

    // A start node's road runs on down to its clearing on the ground only as the map's first node; elsewhere its road
    // keeps its own first stretch.
    MapNodePooledSettings start{.height = 200, .roadStartBelow = 120};
    start.levels.push_back(std::make_shared<MapLevelPooledSettings>(MapLevelPooledSettings{{0, 40}}));
    MapNodePooledVc* node = MapNodePooledVc::Create(Screen(), start, 300);
    // Looks at direct children only and skips inactive ones, so a piece the node keeps but hides
    // is counted as absent.
    const auto shown = [&](const char* name) {
        int count = 0;
        for (const Node* child : node->Rt()->Children()) count += child->Name() == name && child->IsActiveSelf();
        return count;
    };
    // The same node is bound as start, not start, and start again. The third pass shows that the
    // foot pieces come back and the hidden verge does not linger after reuse.
    for (const bool isMapStart : {true, false, true}) {
        SCOPED_TRACE(isMapStart);
        node->PooledActivate({.isMapStart = isMapStart});
        EXPECT_EQ(shown("Clearing"), isMapStart ? 1 : 0);
        EXPECT_EQ(shown("FootRoad"), isMapStart ? 1 : 0);
        EXPECT_EQ(shown("PathVerge"), isMapStart ? 1 : 2) << "the foot's verge stands in for the first stretch's";
        EXPECT_EQ(shown("PathRoad"), 2);
    }
}

TEST_F(MapViewsTest, TheBackdropTakesTheStyleItsSettingsNameAndFillsTheRoomTheMapLeaves) {
    const SpritePtr back = IconSprite("star");
    // Reads as false once its node is destroyed, which is how the last check of each pass can tell
    // that the made backdrop is gone.
    Ref<Node> made;
    MapEventVisualSettings settings{.gradientTop = Color::Hex(0x112233),
                                    .gradientBottom = Color::Hex(0x445566),
                                    .singleBackColor = Color::Hex(0x778899),
                                    .singleBack = back,
                                    .singleBackAspect = 0.5f};
    struct Case {
        MapType type;
        bool factoryMakes;
        bool image, gradient;
        Color color;
        bool application;
    };
    // The type made by casting 7 gets the same gradient as WithBackObjects. In the last case the
    // factory returns null: the plain colour stays and there is no application, image or gradient.
    for (const Case& c : {Case{MapType::WithBackObjects, true, false, true, Color::White(), false},
                          Case{MapType(7), true, false, true, Color::White(), false},
                          Case{MapType::WithBackImage, true, true, false, Color::Hex(0x778899), false},
                          Case{MapType::WithBackApplications, true, false, false, Color::Hex(0x778899), true},
                          Case{MapType::WithBackApplications, false, false, false, Color::Hex(0x778899), false}}) {
        SCOPED_TRACE(int(c.type));
        settings.mapType = c.type;
        // The case is captured by value, because the settings keep this function after the loop
        // pass that made it; the made node is written through a reference so the test can inspect
        // it.
        settings.singleBackApplication = [&, c](Node* parent) -> Node* {
            if (!c.factoryMakes) return nullptr;
            made = Node::Create("Backdrop", parent);
            // Anchors, position and size are deliberately not those of a full stretch, so the
            // values checked below can only have been set by Setup.
            made->SetAnchors({0.2f, 0.2f}, {0.4f, 0.4f});
            made->SetAnchoredPosition({5, 5});
            made->SetSizeDelta({30, 30});
            return made;
        };
        made = nullptr;
        Node* viewport = Node::Create("Viewport", Screen());
        Node* content = Node::Create("Content", viewport);
        Node* self = Node::Create("Background", content);
        MapBackgroundController* backdrop = MapBackgroundController::Create(self, viewport, content);
        backdrop->Setup(settings);
        EXPECT_EQ(backdrop->BackImage()->GetNode()->IsActiveSelf(), c.image);
        EXPECT_EQ(backdrop->Gradient()->IsEnabled(), c.gradient);
        EXPECT_EQ(backdrop->BackColor()->GetColor(), c.color);
        if (c.image) EXPECT_EQ(backdrop->BackImage()->GetSprite(), back);
        if (c.gradient) {
            EXPECT_EQ(backdrop->Gradient()->color1, Color::Hex(0x112233));
            EXPECT_EQ(backdrop->Gradient()->color2, Color::Hex(0x445566));
        }
        ASSERT_EQ(backdrop->Application() != nullptr, c.application);
        if (c.application) {
            EXPECT_EQ(made->AnchorMin(), Vec2(0, 0));
            EXPECT_EQ(made->AnchorMax(), Vec2(1, 1));
            EXPECT_EQ(made->AnchoredPosition(), Vec2(0, 0));
            EXPECT_EQ(made->SizeDelta(), Vec2(0, 0));
        }

        // A map shorter than its window leaves the backdrop the rest; a taller one leaves it as it is.
        viewport->SetSize({390, 800});
        content->SetSize({390, 500});
        self->SetSize({390, 10});
        backdrop->AfterMapBuilt();
        EXPECT_FLOAT_EQ(self->Height(), 300);
        content->SetHeight(1200);
        backdrop->AfterMapBuilt();
        EXPECT_FLOAT_EQ(self->Height(), 300);
        EXPECT_FLOAT_EQ(self->Width(), 390);

        DestroyImmediate(viewport);
        EXPECT_FALSE(made) << "the backdrop goes with its screen";
    }
}

TEST_F(MapViewsTest, ABezierPathOfTenPiecesASegmentRunsAtAnEvenSpeed) {
    Node* node = Node::Create("Flyer", Screen());
    // One segment that bends hard: its end, then its two control points.
    const std::vector<Vec2> points{{300, 0}, {0, 300}, {300, 300}};
    // The ease is linear, so any change of speed would come from the path. Stepping the curve's
    // own parameter evenly would not do: this segment runs at 900 units per second at its ends but
    // 450 in the middle, a ratio of 0.5, well under the 0.85 asked for below.
    engine::tween::LocalPath(node, points, 1, engine::tween::PathType::CubicBezier, 10).SetEase(engine::Ease::Linear);
    std::vector<Vec2> samples{node->LocalPosition()};
    // Twenty frames of 0.05 s cover the whole second, giving 21 samples and 20 steps.
    for (int i = 0; i < 20; ++i) {
        RunFrame(0.05f);
        samples.push_back(node->LocalPosition());
    }
    // The flyer must have arrived before steps are compared; otherwise an unfinished path could
    // pass as an even one.
    ASSERT_NEAR(glm::distance(samples.back(), Vec2(300, 0)), 0, 0.5);
    std::vector<float> steps;
    for (size_t i = 1; i < samples.size(); ++i) steps.push_back(glm::distance(samples[i], samples[i - 1]));
    const auto [shortest, longest] = std::ranges::minmax(steps);
    // Equal times cover equal lengths; corners of the ten-piece line cut a step a little short.
    EXPECT_GT(shortest, 0.85f * longest);
}

}  // namespace
}  // namespace veltrix::map

namespace veltrix::map {
namespace {

TEST(MapCommonUiTest, EaseCurvesWeightOnlyTheSidesThatBend) {
    using engine::WeightedMode;
    // The weighted side is the one facing the inside of the curve: out of the first key, into the
    // last. A handle lying on its own corner leaves that key unweighted.
    const struct {
        glm::vec4 points;
        WeightedMode start;
        WeightedMode end;
    } cases[] = {{{0.25f, 0.1f, 0.25f, 1}, WeightedMode::Out, WeightedMode::In},
                 {{0, 0, 0.42f, 1}, WeightedMode::None, WeightedMode::In},
                 {{0.42f, 0, 1, 1}, WeightedMode::Out, WeightedMode::None}};
    for (const auto& [points, start, end] : cases) {
        const auto keys = MapAnimationUtils::CreateCurve(points).Keys();
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_EQ(keys[0].weightedMode, start);
        EXPECT_EQ(keys[1].weightedMode, end);
    }
    const auto general = MapAnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1).Keys();
    // The slope out of the first key is the handle's y over its x, 0.1 / 0.25 = 0.4, and its
    // weight is that x. For the last key the weight is the handle's distance from 1 in time, 1 -
    // 0.25 = 0.75.
    EXPECT_FLOAT_EQ(general[0].outTangent, 0.4f);
    EXPECT_FLOAT_EQ(general[0].outWeight, 0.25f);
    EXPECT_FLOAT_EQ(general[1].inWeight, 0.75f);
    // A linear ease has no slope to divide for.
    const engine::Curve linear = MapAnimationUtils::CreateCurve(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.3f), 0.3f);
}

TEST(MapCommonUiTest, AHandleWithNoReachInTimeStillEasesThroughTheMiddle) {
    // A handle at x 0 or 1 that is off its corner has no finite slope of its own; it eases as the general curve does.
    const glm::vec4 cases[] = {
        {0, 0.6f, 1, 1}, {0, 0.6f, 0.4f, 1}, {0, 0, 1, 0.4f}, {0.4f, 0, 1, 0.4f}, {0, 0.6f, 1, 0.4f}};
    for (const glm::vec4& points : cases) {
        SCOPED_TRACE(testing::Message() << points.x << " " << points.y << " " << points.z << " " << points.w);
        const engine::Curve curve = MapAnimationUtils::CreateCurve(points);
        for (const engine::Keyframe& key : curve.Keys()) {
            EXPECT_TRUE(std::isfinite(key.inTangent) && std::isfinite(key.outTangent));
        }
        // A curve that jumped like a step would sit at or near 0 or 1 halfway through; these
        // bounds ask for a value truly in between.
        const float middle = curve.Evaluate(0.5f);
        EXPECT_GT(middle, 0.05f);
        EXPECT_LT(middle, 0.95f);
    }
}

TEST(MapCommonUiTest, FillResultingKeepsWhatThereIsAndAppendsTheRest) {
    const MapMultiGraphicButton::Graphics none;
    // The entries are default-made, so only the counts matter. Two and one give three, which shows
    // that such entries are neither merged nor dropped.
    MapMultiGraphicButton::Graphics two(2);
    MapMultiGraphicButton::Graphics one(1);
    EXPECT_EQ(MapMultiGraphicButton::FillResulting(none, two).size(), 2u);
    EXPECT_EQ(MapMultiGraphicButton::FillResulting(two, none).size(), 2u);
    EXPECT_EQ(MapMultiGraphicButton::FillResulting(two, one).size(), 3u);
    EXPECT_TRUE(MapMultiGraphicButton::FillResulting(none, none).empty());
}

}  // namespace
}  // namespace veltrix::map
