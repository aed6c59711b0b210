/*
 * Checks the static helpers that turn an event's record into what the preparation screen draws:
 * the items standing on the field, the steps still to be replayed, the data of the steps panel,
 * the net change of several steps, and the curves that its animations follow. Where a test moves
 * eventProgress and lastAwardedEventProgress, it does so on one record, so the order of its
 * assignments matters. The last test leaves the record aside and opens the event bundles to look
 * up their theme colours.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/Bundle.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/EventPreparationScreenHelper.h"
#include "liveops/preparation/screen/PreparationEventAnimationUtils.h"
#include "liveops/preparation/screen/PreparationScreenEventRecord.h"
#include "liveops/preparation/screen/animations/EventPreparationScreenAnimations.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::test {
namespace {

using namespace preparation;
using enum EventPreparationStepState;
using Ids = std::vector<uint32_t>;

/// Three steps of 3, 3 and 4 levels: 0..2, 3..5, 6..9. Item 1 stands from the start; step 1 replaces it by 3.
PreparationScreenEventRecord ThreeSteps() {
    PreparationScreenEventRecord event;
    event.startItemIds = {1};
    // Each entry reads: step index, first level, last level, ids to hide, ids to show, ids to hide
    // finally. Both level bounds are inclusive, so {1, 3, 5} covers three levels.
    event.rewardSteps = {{0, 0, 2, {}, {2}, {}}, {1, 3, 5, {1}, {3, 100}, {}}, {2, 6, 9, {}, {4}, {2}}};
    return event;
}

TEST(PreparationScreenHelper, OpenedItemsFollowTheProgressLastShown) {
    PreparationScreenEventRecord event = ThreeSteps();
    event.eventProgress = 7;
    EXPECT_EQ(EventPreparationScreenHelper::GetOpenedItemsIds(event), Ids{1}) << "never shown: only the start items";
    // Progress counts finished levels: 3 means that 0..2 are done, so step 0 has added item 2,
    // while step 1 has only begun and item 1 still stands.
    event.lastAwardedEventProgress = 3;
    EXPECT_EQ(EventPreparationScreenHelper::GetOpenedItemsIds(event), (Ids{1, 2}));
    // At 6 step 1 is through as well: it takes 1 out and appends 3 and 100, so the list keeps the
    // order of opening.
    event.lastAwardedEventProgress = 6;
    EXPECT_EQ(EventPreparationScreenHelper::GetOpenedItemsIds(event), (Ids{2, 3, 100}));
    // After the finish popup the whole progress counts, and step 2's final hide takes item 2 away.
    event.eventProgress = 10;
    event.needSkipFinishPopup = true;
    EXPECT_EQ(EventPreparationScreenHelper::GetOpenedItemsIds(event), (Ids{3, 100, 4}));
}

TEST(PreparationScreenHelper, NewStepsAndTheirPicturesRunFromTheLastShownProgress) {
    PreparationScreenEventRecord event = ThreeSteps();
    event.lastAwardedEventProgress = 2;
    // A step is new when its last level lies in the half-open range from the last shown progress
    // to the current one. From 2 to 6 that takes the ends 2 and 5 and leaves out step 2, which
    // ends at 9.
    event.eventProgress = 6;
    const auto infos = EventPreparationScreenHelper::GetNewAwardedLevelsInfo(event);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].LevelIndex, 2);
    EXPECT_EQ(infos[1].RewardIndex, 1);
    EXPECT_EQ(infos[1].HideItemIds, Ids{1});
    EXPECT_TRUE(infos[0].IsNew);
    EXPECT_FALSE(infos[0].IsLast);
    EXPECT_TRUE(infos[1].IsLast);

    EventPreparationItemsSettings items;
    items.lighting = {EventPreparationLightingSettings{100, LightingOverlayType::Multiply, Color(0, 0, 1, 1), 5}};
    // The pictures needed are those on the field at progress 2, which is item 1, plus those the
    // new steps bring. Item 1 stays in the list although step 1 hides it, since it is still
    // visible when the replay starts.
    EXPECT_EQ(EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(event, items), (Ids{1, 2, 3}))
        << "the lighting id 100 needs no picture";

    event.lastAwardedEventProgress = 6;
    EXPECT_TRUE(EventPreparationScreenHelper::GetNewAwardedLevelsInfo(event).empty());

    // A won event at the last step's end replays that step once more, as the last.
    event.eventProgress = event.lastAwardedEventProgress = 9;
    event.isWin = true;
    const auto won = EventPreparationScreenHelper::GetNewAwardedLevelsInfo(event);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0].RewardIndex, 2);
    EXPECT_TRUE(won[0].IsLast);
}

TEST(PreparationScreenHelper, PanelDataMarksPassedCurrentAndLockedSteps) {
    const PreparationScreenEventRecord event = ThreeSteps();
    // Level 5 belongs to step 1 and has two of its levels before it, hence 5 - 3 = 2 of 3.
    const auto [data, current] = EventPreparationScreenHelper::GetDataForLevelsPanel(event, 5, false, false);
    EXPECT_EQ(current, 1);
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0], (EventPreparationStepData{0, Completed, "", 1}));
    // At a step's last value it is still current: 2 of 3 done.
    EXPECT_EQ(data[1], (EventPreparationStepData{1, Current, "2/3", 2 / 3.0f}));
    EXPECT_EQ(data[2], (EventPreparationStepData{2, Locked, "", 0}));

    // The last flag fills the current step whatever its count: level 4 would otherwise read 1/3.
    EXPECT_EQ(EventPreparationScreenHelper::GetDataForLevelsPanel(event, 4, false, true).first[1],
              (EventPreparationStepData{1, Current, "3/3", 1}));
    EXPECT_EQ(EventPreparationScreenHelper::GetDataForLevelsPanel(event, 9, true, false).first[2],
              (EventPreparationStepData{2, CompletedLast, "", 1}));
    // Progress compares with a tolerance that lies between 0.00005 and 0.0002, so rounding noise
    // does not pass for new data.
    EXPECT_NE((EventPreparationStepData{1, Current, "1/3", 0.5f}),
              (EventPreparationStepData{1, Current, "1/3", 0.5002f}));
    EXPECT_EQ((EventPreparationStepData{1, Current, "1/3", 0.5f}),
              (EventPreparationStepData{1, Current, "1/3", 0.50005f}));
}

TEST(PreparationScreenHelper, AStepWithoutSizeDrawsAnEmptyRing) {
    PreparationScreenEventRecord event;
    // From 4 to 3 gives a size of 3 - 4 + 1 = 0, which must not end up as a divisor.
    event.rewardSteps = {{0, 4, 3, {}, {}, {}}};
    const auto [data, current] = EventPreparationScreenHelper::GetDataForLevelsPanel(event, 3, false, false);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].Progress, 0);
    // A level past the last step falls back to a step of the record, so null is left for a record
    // without steps. The pointer leads into rewardSteps and holds only while that vector lives
    // unchanged.
    EXPECT_EQ(PreparationScreenSteps::GetRewardInfo(event, 99), &event.rewardSteps[0]);
    EXPECT_EQ(PreparationScreenSteps::GetRewardInfo(PreparationScreenEventRecord{}, 0), nullptr);
}

TEST(PreparationScreenHelper, StepsPlayedAtOnceFoldIntoNetChanges) {
    using Multiple = EventPreparationScreenAnimationMultipleItems;
    const auto step = [](Ids hide, Ids show, Ids finalHide) {
        return EventPreparationAwardedLevelInfo{0,    0,    std::move(hide), std::move(show), std::move(finalHide),
                                                true, false};
    };
    struct Case {
        std::vector<EventPreparationAwardedLevelInfo> steps;
        Ids show;
        Ids hide;
    };
    for (const Case& c : {
             // Hidden by the first and shown again by the second: neither hides nor shows.
             Case{{step({7}, {2}, {}), step({}, {7, 3}, {})}, {2, 3}, {}},
             // Shown by the first and hidden by the second, at its end too: nothing of it appears.
             Case{{step({}, {2, 3}, {}), step({2}, {}, {3})}, {}, {}},
             Case{{step({1}, {2}, {}), step({}, {}, {5})}, {2}, {1, 5}},
         }) {
        // Final hides are merged into the plain ones, so the caller has a single list to hide: in
        // the last case 5 joins 1, and finalHide comes back empty.
        const Multiple::PreparedItems items = Multiple::PrepareItems(c.steps);
        EXPECT_EQ(items.show, c.show);
        EXPECT_EQ(items.hide, c.hide);
        EXPECT_TRUE(items.finalHide.empty());
    }
}

TEST(PreparationScreenCurves, BezierEasesSpringsAndArcs) {
    // Plain end keys: no division by the zero reach of a handle.
    const Curve out = PreparationEventAnimationUtils::CreateCurve(0, 0, 0.58f, 1);
    EXPECT_EQ(out.Keys()[0].weightedMode, WeightedMode::None);
    EXPECT_EQ(out.Keys()[0].outTangent, 0);
    const Curve in = Constants::Animation::QuilInCurve();
    ASSERT_EQ(in.Keys().size(), 2u);
    EXPECT_EQ(in.Keys()[1].weightedMode, WeightedMode::None);
    EXPECT_NEAR(in.Keys()[0].outTangent, 0, 1e-6);
    for (const Curve* curve : {&out, &in, &Constants::Animation::DefaultCurve()}) {
        EXPECT_NEAR(curve->Evaluate(0), 0, 1e-5);
        EXPECT_NEAR(curve->Evaluate(1), 1, 1e-5);
        // A division by zero inside the curve would surface here as NaN or infinity.
        EXPECT_TRUE(std::isfinite(curve->Evaluate(0.5f)));
    }
    EXPECT_GT(Constants::Animation::DefaultCurve().Evaluate(0.5f), 0.5f) << "an ease-out";

    const Curve spring = PreparationEventAnimationUtils::CreateSpringCurve(381.47f, 20.17f, 120, 2);
    ASSERT_EQ(spring.Keys().size(), 120u);
    EXPECT_EQ(spring.Keys().front().time, 0);
    EXPECT_EQ(spring.Keys().front().value, 0);
    EXPECT_FLOAT_EQ(spring.Keys().back().time, 1);
    // Each key is the under-damped step response at its moment, so the spring overshoots before it settles.
    const double omega = std::sqrt(381.47), zeta = 20.17 / (2 * omega);
    const double a = std::sqrt(1 - zeta * zeta), b = zeta / a;
    for (const int i : {10, 40, 119}) {
        // 120 keys leave 119 gaps over 2 seconds, and key times are scaled to 0..1: key 40 holds
        // the value at 0.672 s and is stored at 0.336.
        const double t = 2.0 / 119 * i;
        EXPECT_NEAR(spring.Keys()[i].time, t / 2, 1e-5);
        EXPECT_NEAR(spring.Keys()[i].value,
                    1 - std::exp(-zeta * omega * t) * (std::cos(omega * a * t) + b * std::sin(omega * a * t)), 1e-4);
    }
    EXPECT_GT(std::ranges::max(spring.Keys(), {}, &Keyframe::value).value, 1.05f);

    // Both outputs are filled beforehand to show that a refused call clears them.
    std::vector<Vec2> points{{9, 9}};
    Vec2 center{5, 5};
    float radius = 10;
    EXPECT_FALSE(
        BezierCurveHelper::TryGetBezierPointsForCurveOnCircle({1, 1}, {1, 1.0005f}, radius, false, center, points));
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(center, Vec2(0, 0));

    radius = 1;
    Vec2 left;
    Vec2 right;
    ASSERT_TRUE(BezierCurveHelper::TryGetBezierPointsForCurveOnCircle({0, 0}, {4, 0}, radius, false, left, points));
    // The radius is read and written: a chord of 4 needs at least 2, so 1 is raised to just above
    // that.
    EXPECT_FLOAT_EQ(radius, 2.001f) << "raised to reach both points";
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], Vec2(4, 0));
    radius = 2.5f;
    BezierCurveHelper::TryGetBezierPointsForCurveOnCircle({0, 0}, {4, 0}, radius, false, left, points);
    BezierCurveHelper::TryGetBezierPointsForCurveOnCircle({0, 0}, {4, 0}, radius, true, right, points);
    EXPECT_FLOAT_EQ(left.x, 2);
    // Half the chord is 2, so the centre lies sqrt(2.5^2 - 2^2) = 1.5 off the line, and the flag
    // picks the side.
    EXPECT_FLOAT_EQ(left.y, -1.5f);
    EXPECT_FLOAT_EQ(right.x, 2);
    EXPECT_FLOAT_EQ(right.y, 1.5f) << "mirrored across the line";

    // A quarter of the unit circle: the handles reach 4/3 tan(pi/8) along the tangents at both ends.
    radius = 1;
    Vec2 origin;
    ASSERT_TRUE(BezierCurveHelper::TryGetBezierPointsForCurveOnCircle({1, 0}, {0, 1}, radius, true, origin, points));
    EXPECT_FLOAT_EQ(radius, 1);
    EXPECT_NEAR(origin.x, 0, 1e-6);
    EXPECT_NEAR(origin.y, 0, 1e-6);
    ASSERT_EQ(points.size(), 3u);
    constexpr float kReach = 0.5522847f;
    // The order is end point, start handle, end handle; the start itself is not in the list.
    for (const auto& [point, expected] : {std::pair{points[0], Vec2(0, 1)}, std::pair{points[1], Vec2(1, kReach)},
                                          std::pair{points[2], Vec2(kReach, 1)}}) {
        EXPECT_NEAR(point.x, expected.x, 1e-5);
        EXPECT_NEAR(point.y, expected.y, 1e-5);
    }
}

TEST(PreparationScreenConstants, EveryServedSceneCarriesEveryThemeColourOfTheModule) {
    // The win screen takes its seven colours or none, so each of them matters on its own.
    for (const char* package : {"events/101_resources", "events/101_resources_spring"}) {
        SCOPED_TRACE(package);
        const auto bytes = BuiltInAssets::ReadBytes("server/liveops/" + std::string(package) + ".bundle");
        ASSERT_TRUE(bytes);
        const BundlePtr bundle = Bundle::LoadFromBytes(*bytes);
        ASSERT_TRUE(bundle);
        const auto themes = themes::BundleThemesProvider::Load(*bundle, Constants::Common::ThemesProviderName);
        ASSERT_TRUE(themes);
        // The keys come from the module's own list, so a colour added there has to be put into
        // both bundles as well.
        for (const std::string_view key : Constants::Themes::All)
            EXPECT_TRUE(themes->GetColor(std::string(key))) << key;
    }
}

}  // namespace
}  // namespace veltrix::test
