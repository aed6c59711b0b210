#include <cmath>

#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/map/common/MapDefaultLook.h"
#include "liveops/map/common/MapScrollPooled.h"
#include "support/engine/UiTest.h"

namespace veltrix::map {
namespace {

class MapScrollPooledTest : public test::EngineTest {
protected:
    MapScrollContentPooled& ShowMap(std::vector<uint32_t> stages, uint32_t stage = 0, uint32_t level = 0) {
        Node* screen = test::Show(*this, ui::Box());
        map = MapScrollContentPooled::Create(screen);
        RunFrames();
        std::vector<uint32_t> medals;
        uint32_t end = 0;
        for (const uint32_t levels : stages) medals.push_back((end += levels) - 1);
        map->Show({.builderSettings = std::make_shared<const MapBuilderPooledSettings>(settings)}, false, medals,
                  stages, stage, level, MapLevelStateType::Current, 0.5f);
        RunFrames();
        // As the screen does: the map opens on the current level.
        uint32_t global = level;
        for (uint32_t s = 0; s < stage; ++s) global += stages[s];
        map->GoToLevel(global, stage, false, nullptr);
        RunFrames();
        return *map;
    }

    /// Small enough that a few stages fit in the viewport.
    void UseShortNodes() {
        settings.beforeStartHeight = settings.afterFinishHeight = 50;
        settings.stageBridgeSettings.height = 100;
        for (auto* pair : {&settings.startNode, &settings.finishNodes[0]}) pair->nodeSettings.height = 150;
    }

    std::vector<uint32_t> Stages(int count, uint32_t levels) { return std::vector<uint32_t>(size_t(count), levels); }

    void ScrollTo(float normalized) {
        map->Scroll().SetVerticalNormalizedPosition(normalized);
        RunFrames(2);
    }

    /// The window of content units that must have views, and the levels that have one.
    void ExpectViewsExactlyInWindow() const {
        const MapScrollControllerPooled& controller = map->Controller();
        const auto [bottom, top] = controller.GetBounds();
        size_t inside = 0;
        for (const auto& level : map->Data().levels) {
            const bool in = level->position.y >= bottom && level->position.y <= top;
            inside += in;
            EXPECT_EQ(controller.TryGetLevelVc(*level) != nullptr, in) << "level " << level->indexGlobal;
        }
        EXPECT_EQ(controller.VisibleLevelCount(), inside);
        for (const auto& bridge : map->Data().stageBridges) {
            const bool in = bridge->position.y <= top && bridge->position.y + bridge->height >= bottom;
            EXPECT_EQ(controller.TryGetBridgeVc(*bridge) != nullptr, in);
        }
    }

    MapBuilderPooledSettings settings = MapDefaultLook::Settings();
    Ref<MapScrollContentPooled> map;
};

TEST_F(MapScrollPooledTest, A300LevelMapKeepsViewsOnlyWithin200UnitsOfTheViewport) {
    ShowMap(Stages(30, 10));
    ASSERT_EQ(map->Data().levels.size(), 300u);
    const float view = map->Scroll().Viewport()->Height();
    EXPECT_GT(map->Data().totalHeight, 40 * view);
    EXPECT_FLOAT_EQ(map->Controller().ObjectBoundOffset(), 200);
    ExpectViewsExactlyInWindow();
    EXPECT_TRUE(map->Controller().TryGetLevelVc(*map->Data().levels[0]));

    int created = 0;
    for (const float position : {0.5f, 0.9f, 1.0f, 0.25f, 0.0f, 0.73f}) {
        ScrollTo(position);
        ExpectViewsExactlyInWindow();
        EXPECT_LE(map->Controller().VisibleLevelCount(), 12u);
        if (position == 0.5f) created = map->Controller().Pool().CreatedCount();
    }
    // Views come back from the pool: jumps across the map make few new ones.
    EXPECT_LE(map->Controller().Pool().CreatedCount(), created + 12);
    // Idle views wait in the pool rather than being destroyed.
    const auto all = map->GetNode()->GetComponentsInChildren<MapLevelPooledVc>(true);
    EXPECT_GE(all.size(), map->Controller().VisibleLevelCount());
}

TEST_F(MapScrollPooledTest, AMapShownAgainLeavesNoViewOfTheFirstOnScreen) {
    ShowMap(Stages(30, 10));
    ScrollTo(0.5f);
    // Shown again on its new place, as a screen shown again after a win does.
    std::vector<uint32_t> medals;
    for (uint32_t stage = 1; stage <= 30; ++stage) medals.push_back(stage * 10 - 1);
    map->Show({.builderSettings = std::make_shared<const MapBuilderPooledSettings>(settings)}, false, medals,
              Stages(30, 10), 0, 1, MapLevelStateType::Current, 0);
    RunFrames();
    for (const float position : {0.0f, 0.5f, 1.0f}) {
        ScrollTo(position);
        ExpectViewsExactlyInWindow();
        EXPECT_EQ(map->GetNode()->GetComponentsInChildren<MapLevelPooledVc>().size(),
                  map->Controller().VisibleLevelCount());
    }
    EXPECT_EQ(map->Data().levels[1]->state, MapLevelStateType::Current);

    // Shown again on the same look, as every showing of the screen does: it reuses what it parked and follows the
    // scroll once.
    const auto look = std::make_shared<const MapBuilderPooledSettings>(settings);
    const auto showAgain = [&] {
        map->Show({.builderSettings = look}, false, medals, Stages(30, 10), 0, 2, MapLevelStateType::Current, 0);
        RunFrames();
        ScrollTo(0.5f);
    };
    showAgain();
    const size_t made = map->GetNode()->GetComponentsInChildren<MapLevelPooledVc>(true).size();
    const int handlers = map->Scroll().ValueChanged.SubscriberCount();
    for (int i = 0; i < 3; ++i) showAgain();
    ExpectViewsExactlyInWindow();
    EXPECT_EQ(map->GetNode()->GetComponentsInChildren<MapLevelPooledVc>(true).size(), made);
    EXPECT_EQ(map->Scroll().ValueChanged.SubscriberCount(), handlers);
}

TEST_F(MapScrollPooledTest, ScrollsShorterThanTheThresholdLeaveTheViewsAlone) {
    ShowMap(Stages(30, 10));
    ScrollTo(0.5f);
    const float range = map->Scroll().Content()->Height() - map->Scroll().Viewport()->Height();
    const auto before = map->Controller().VisibleLevels();
    const int created = map->Controller().Pool().CreatedCount();
    ScrollTo(0.5f + 50 / range);
    EXPECT_EQ(map->Controller().VisibleLevels(), before);
    EXPECT_EQ(map->Controller().Pool().CreatedCount(), created);
    // Past the threshold the window follows.
    ScrollTo(0.5f + 400 / range);
    ExpectViewsExactlyInWindow();
}

TEST_F(MapScrollPooledTest, GoToLevelKeepsTheWindowInsideTheStage) {
    ShowMap(Stages(5, 10), 2, 0);
    const float view = map->Scroll().Viewport()->Height();
    const float range = map->Scroll().Content()->Height() - view;
    bool done = false;
    map->GoToLevel(20, 2, false, {this, [&] { done = true; }});
    RunFrames(2);
    EXPECT_TRUE(done);
    // Low in its stage: the window's bottom sits 30 below the top of the bridge under the stage.
    const auto& bridge = *map->Data().stageBridges[1];
    EXPECT_NEAR(map->Scroll().VerticalNormalizedPosition() * range, bridge.position.y + bridge.height - 30, 1);
    ExpectViewsExactlyInWindow();

    map->GoToLevel(29, 2, false, nullptr);
    RunFrames(2);
    const auto& above = *map->Data().stageBridges[2];
    EXPECT_NEAR(map->Scroll().VerticalNormalizedPosition() * range + view, above.position.y + above.height - 30, 1);
}

TEST_F(MapScrollPooledTest, AMapNoTallerThanTheViewportSitsAtZeroAndStillCompletes) {
    UseShortNodes();
    ShowMap({1, 1});
    const float view = map->Scroll().Viewport()->Height();
    ASSERT_LT(map->Data().totalHeight, view);
    EXPECT_FLOAT_EQ(map->Scroll().Content()->Height(), view);

    int done = 0;
    map->GoToLevel(1, 1, false, {this, [&] { ++done; }});
    map->GoToLevel(0, 0, true, {this, [&] { ++done; }});
    RunFor(0.5);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(map->Controller().NormalizedScrollPosition(), 0);
    const auto [bottom, top] = map->Controller().GetBounds();
    EXPECT_TRUE(std::isfinite(bottom) && std::isfinite(top));
    ExpectViewsExactlyInWindow();

    // The unlock scroll has nowhere to go, yet opens the padlock and completes.
    MapStageBridgePooledVc* bridge = map->Controller().TryGetBridgeVc(*map->Data().stageBridges[0]);
    ASSERT_NE(bridge, nullptr);
    map->ShowStageAnimation(0, 0, MapLevelStateType::Current, {this, [&] { ++done; }});
    RunFor(3);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(bridge->Locker().State(), MapStageBridgePooledLocker::LockerState::Unlocked);
    EXPECT_FLOAT_EQ(map->Controller().NormalizedScrollPosition(), 0);
    EXPECT_TRUE(map->Scroll().IsEnabled());
    EXPECT_EQ(map->Controller().TryGetLevelVc(*map->Data().levels[1])->State(), MapLevelStateType::Current);
}

TEST_F(MapScrollPooledTest, ARefusedUnlockStillCompletesItsStageAnimation) {
    UseShortNodes();
    ShowMap({1, 1, 1});
    ASSERT_TRUE(map->Controller().TryGetBridgeVc(*map->Data().stageBridges[1]));
    int first = 0;
    int second = 0;
    map->ShowStageAnimation(0, 0, MapLevelStateType::Current, {this, [&] { ++first; }});
    // The level's medal flies off first.
    RunFor(0.7);
    // The first unlock plays; the second is refused, but its records move and its step completes.
    ASSERT_TRUE(map->Animator().IsAnimationPlaying());
    map->ShowStageAnimation(1, 1, MapLevelStateType::Current, {this, [&] { ++second; }});
    RunFor(0.7);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(map->Data().stageBridges[1]->isUnlocked);
    EXPECT_EQ(map->Controller().TryGetBridgeVc(*map->Data().stageBridges[1])->Locker().State(),
              MapStageBridgePooledLocker::LockerState::Locked);
    RunFor(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // The last stage has no bridge and no next level; completing it still finishes.
    int last = 0;
    map->ShowStageAnimation(2, 2, MapLevelStateType::Current, {this, [&] { ++last; }});
    RunFor(1);
    map->ShowLevelAnimation(2, false, MapLevelStateType::Current, {this, [&] { ++last; }});
    RunFrames();
    EXPECT_EQ(last, 2);
    EXPECT_EQ(map->Data().levels[2]->state, MapLevelStateType::Done);
}

// A screen shown again mid-step rebuilds the map and plays the step again: the first unlock stops with the rebuild,
// whether its padlock is opening or its scroll under way, its step never completes, and the second plays whole on
// views that show the new records.
TEST_F(MapScrollPooledTest, AMapShownAgainMidUnlockStopsTheUnlockAndPlaysTheNextWhole) {
    UseShortNodes();
    using Locker = MapStageBridgePooledLocker::LockerState;
    const auto padlock = [this] {
        MapStageBridgePooledVc* bridge = map->Controller().TryGetBridgeVc(*map->Data().stageBridges[0]);
        return bridge ? bridge->Locker().State() : Locker::None;
    };
    const auto rebuild = [this] {
        map->Show({.builderSettings = std::make_shared<const MapBuilderPooledSettings>(settings)}, false, {0, 1, 2},
                  {1, 1, 1}, 0, 0, MapLevelStateType::Current, 0.5f);
    };
    for (const bool midScroll : {false, true}) {
        SCOPED_TRACE(midScroll ? "rebuilt mid-scroll" : "rebuilt while the padlock opens");
        ShowMap({1, 1, 1});
        int first = 0;
        map->ShowStageAnimation(0, 0, MapLevelStateType::Current, {this, [&] { ++first; }});
        for (int frame = 0; frame < 300 && padlock() != (midScroll ? Locker::Unlocked : Locker::Animation); ++frame) {
            RunFrames(1);
        }
        ASSERT_EQ(padlock(), midScroll ? Locker::Unlocked : Locker::Animation);
        ASSERT_TRUE(map->Animator().IsAnimationPlaying());
        const float stoppedAt = map->Scroll().VerticalNormalizedPosition();

        rebuild();
        EXPECT_FALSE(map->Animator().IsAnimationPlaying());
        EXPECT_TRUE(map->Scroll().IsEnabled()) << "the player can drag the rebuilt map";
        // Every bridge of the new map is locked.
        const auto expectLocked = [this] {
            for (const auto& bridge : map->Data().stageBridges) {
                MapStageBridgePooledVc* view = map->Controller().TryGetBridgeVc(*bridge);
                ASSERT_NE(view, nullptr);
                EXPECT_EQ(view->Locker().State(), Locker::Locked) << "the view shows its new record";
            }
        };
        expectLocked();
        RunFor(0.5);
        EXPECT_FLOAT_EQ(map->Scroll().VerticalNormalizedPosition(), stoppedAt) << "the old unlock moves nothing";
        expectLocked();

        int second = 0;
        map->ShowStageAnimation(0, 0, MapLevelStateType::Current, {this, [&] { ++second; }});
        RunFor(0.7);
        EXPECT_EQ(second, 0) << "the second unlock is not refused";
        EXPECT_TRUE(map->Animator().IsAnimationPlaying());
        RunFor(4);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 1);
        EXPECT_EQ(padlock(), Locker::Unlocked);
        EXPECT_TRUE(map->Scroll().IsEnabled());
        engine::Destroy(map->GetNode());
        RunFrames();
    }
}

TEST_F(MapScrollPooledTest, AnUnlockOnAPadlockAlreadyOpenStillScrollsAndGivesTheMapBack) {
    // A bridge view bound while its stage's medal flies off takes the record's new open state: the padlock then has
    // no opening to play, and tells only of its end.
    ShowMap(Stages(3, 10), 0, 9);
    MapStageBridgePooledVc* bridge = map->Controller().TryGetBridgeVc(*map->Data().stageBridges[0]);
    ASSERT_NE(bridge, nullptr);
    bridge->SetState(true, false, nullptr);
    const float before = map->Controller().NormalizedScrollPosition();
    int done = 0;
    map->ShowStageAnimation(0, 9, MapLevelStateType::Current, {this, [&] { ++done; }});
    RunFor(4);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(map->Animator().IsAnimationPlaying());
    EXPECT_TRUE(map->Scroll().IsEnabled()) << "the player can drag the map again";
    EXPECT_GT(map->Controller().NormalizedScrollPosition(), before) << "the map still scrolls to the new stage";
}

TEST_F(MapScrollPooledTest, AMedalsNewPictureShowsOnItsLevelButLeavesAMedalInFlightToEndItsStep) {
    UseShortNodes();
    // Medals on levels 1 and 3; level 1 is the one to play.
    ShowMap({2, 2}, 0, 1);
    const SpritePtr picture = settings.medalsBadgeIcons[3];
    MapLevelPooledVc* ahead = map->Controller().TryGetLevelVc(*map->Data().levels[3]);
    ASSERT_NE(ahead, nullptr);
    map->SetLevelBadge(3, picture);
    EXPECT_EQ(map->Data().levels[3]->badgeSprite, picture);
    EXPECT_TRUE(ahead->Badge().IsShown());
    EXPECT_EQ(ahead->Badge().GetNode()->Find("Clip/Icon")->GetComponent<engine::Image>()->GetSprite(), picture);

    // A medal that names no picture shows no badge.
    map->SetLevelBadge(3, nullptr);
    EXPECT_FALSE(ahead->Badge().IsShown());

    // The won level's medal is flying off when its picture comes: the flight goes on and the step ends.
    int done = 0;
    map->ShowLevelAnimation(1, false, MapLevelStateType::Current, {this, [&] { ++done; }});
    RunFor(0.2);
    map->SetLevelBadge(1, picture);
    RunFor(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(map->Data().levels[1]->badgeSprite, picture);
}

// A turned window has another height: the views follow the window where the scroll stands, and the content is no
// shorter than the new viewport.
TEST_F(MapScrollPooledTest, ARotationRelaysTheWindowWhereTheScrollStands) {
    const Vec2 portrait{float(Screen::Width()), float(Screen::Height())};
    ShowMap(Stages(3, 10));
    const MapStageBridgePooledData& bridge = *map->Data().stageBridges[0];
    const auto range = [this] { return map->Scroll().Content()->Height() - map->Scroll().Viewport()->Height(); };
    ScrollTo((bridge.position.y - map->Scroll().Viewport()->Height() / 2) / range());
    const float portraitView = map->Scroll().Viewport()->Height();
    Screen::SetMetrics({.size = {int(portrait.y), int(portrait.x)}, .safeArea = {0, 0, portrait.y, portrait.x}});
    RunFrames(2);
    ASSERT_NE(map->Scroll().Viewport()->Height(), portraitView) << "the window changed its shape";
    map->OnOrientationChanged();
    RunFrames(2);
    EXPECT_NEAR(map->Scroll().VerticalNormalizedPosition(), map->Controller().NormalizedScrollPosition(), 1e-4);
    EXPECT_GE(map->Scroll().Content()->Height(), map->Scroll().Viewport()->Height());
    ExpectViewsExactlyInWindow();
    // The bridge in view opens its clouds by the new window's height.
    MapStageBridgePooledVc* view = map->Controller().TryGetBridgeVc(bridge);
    ASSERT_NE(view, nullptr);
    const float height = map->Scroll().Viewport()->Height();
    EXPECT_NEAR(view->Clouds().TopPercent(), (bridge.position.y - height + 0.06f * height) / range(), 1e-4);
    Screen::SetMetrics({.size = {int(portrait.x), int(portrait.y)}, .safeArea = {0, 0, portrait.x, portrait.y}});
}

TEST_F(MapScrollPooledTest, PressesReachTheScreenOnlyWhileSubscribed) {
    ShowMap({3, 3});
    std::vector<uint32_t> pressed;
    map->Subscribe([&](uint32_t global, uint32_t, uint32_t, Node*) { pressed.push_back(global); });
    map->Subscribe([&](uint32_t, uint32_t, uint32_t, Node*) { pressed.push_back(99); });
    MapLevelPooledVc* current = map->Controller().TryGetLevelVc(*map->Data().levels[0]);
    MapLevelPooledVc* locked = map->Controller().TryGetLevelVc(*map->Data().levels[1]);
    ASSERT_TRUE(current && locked);
    test::Tap(*this, current->GetButton());
    test::Tap(*this, locked->GetButton());
    map->Unsubscribe();
    test::Tap(*this, current->GetButton());
    EXPECT_EQ(pressed, std::vector<uint32_t>{0});
}

}  // namespace
}  // namespace veltrix::map
