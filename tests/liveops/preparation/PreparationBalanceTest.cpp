/*
 * Pins down how event balances, stored event records, descriptors, resource names and version
 * rules behave, in separate GoogleTest cases that share no state. Level and Step build short
 * balance entries, and Ranges flattens the rewards that Prepare derives, so the balance tests can
 * compare plain numbers. The storage tests push values through SerializeContainer and
 * DeserializeContainer, checking exact bytes as well as the values read back. OtherEvent and
 * OtherVariant stand for a differing layout of the same record and are used only to write bytes
 * that EventPersistantData then reads.
 */
#include <gmock/gmock.h>

#include "liveops/events/types/EventModuleVersion.h"
#include "liveops/preparation/PreparationPackages.h"
#include "liveops/preparation/PreparationRecords.h"
#include "liveops/preparation/PreparationResources.h"
#include "liveops/preparation/SubControllerProcessor.h"
#include "storage/Serializer.h"

namespace veltrix::preparation {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Items are empty by default because a level without shown items earns no reward of its own; it
// only lengthens the range of the next reward.
LevelBalance Level(std::string id, std::vector<uint32_t> show = {}, std::vector<uint32_t> hide = {}) {
    LevelBalance level;
    level.levelId = std::move(id);
    level.showItemIds = std::move(show);
    level.hideItemIds = std::move(hide);
    return level;
}

// Unlike Level, a step shows item 9 unless told otherwise, so tests that care only about points
// still get a step with something to show.
StepBalance Step(uint32_t points, std::vector<uint32_t> show = {9}, std::vector<uint32_t> hide = {}) {
    StepBalance step;
    step.points = points;
    step.showItemIds = std::move(show);
    step.hideItemIds = std::move(hide);
    return step;
}

// Reduces each reward to index, first progress and last progress, both ends inclusive. The int32_t
// triple has the same type as the std::array literals in the expectations, so they compare by
// value.
std::vector<std::array<int32_t, 3>> Ranges(const SegmentBalance& segment) {
    std::vector<std::array<int32_t, 3>> ranges;
    for (const RewardInfo& reward : segment.rewardsInfo) {
        ranges.push_back({reward.index, reward.eventProgressFrom, reward.eventProgressTo});
    }
    return ranges;
}

// Levels count one progress each, and a reward closes at a level that shows items: "a" and "b"
// give 0 to 1, then "c", "d" and "e" give 2 to 4. Steps count their points instead, so 3, 5 and 2
// points give 0 to 2, 3 to 7 and 8 to 9. Prepare has to run before the rewards are read or looked
// up.
TEST(PreparationBalanceTest, PreparingGivesTheRewardRangesOfLevelsAndOfSteps) {
    SegmentBalance levels;
    levels.levels = {Level("a"), Level("b", {1}), Level("c"), Level("d"), Level("e", {2})};
    levels.Prepare(LevelsMode::Default);
    EXPECT_THAT(Ranges(levels), ElementsAre(std::array{0, 0, 1}, std::array{1, 2, 4}));

    SegmentBalance steps;
    steps.steps = {Step(3), Step(5), Step(2)};
    steps.Prepare(LevelsMode::Currency);
    EXPECT_THAT(Ranges(steps), ElementsAre(std::array{0, 0, 2}, std::array{1, 3, 7}, std::array{2, 8, 9}));

    // The reward holding a progress, and whether it is the last; past the end the last one.
    for (const auto& [progress, index, isLast] : {std::tuple{8, 2, true}, {3, 1, false}, {12, 2, true}}) {
        bool last = false;
        const RewardInfo* reward = steps.GetRewardInfo(progress, last);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->index, index) << progress;
        EXPECT_EQ(last, isLast) << progress;
    }
    // The upper bound is exclusive: the reward that starts at 8 is left out, while the one whose
    // last progress is exactly 2 is included.
    std::vector<int32_t> between;
    for (const RewardInfo& reward : steps.GetRewardsInfo(2, 8)) between.push_back(reward.index);
    EXPECT_THAT(between, ElementsAre(0, 1));
}

// Item 6 is hidden by the first step and shown by none before it, so it must be visible from the
// start and joins 1 and 2. Item 2 is hidden too but is already listed and isn't repeated. Item 5
// is hidden only after the first step has shown it, so it stays out.
TEST(PreparationBalanceTest, TheStartItemsAreThoseShownFirstAndThoseARewardHidesBeforeAnyShowsThem) {
    SegmentBalance segment;
    segment.startItemIds = {1, 2};
    segment.steps = {Step(1, {5}, {2, 6}), Step(1, {7}, {5})};
    segment.Prepare(LevelsMode::ScorePoints);
    EXPECT_THAT(segment.preparedStartItemIds, ElementsAre(1, 2, 6));
}

// The error text is part of the contract: problems are joined by commas in the order they are
// found, and the numbers in them are zero-based positions.
TEST(PreparationBalanceTest, ValidationNamesEachProblemInOrder) {
    struct Case {
        const char* name;
        SegmentBalance segment;
        std::vector<LevelsMode> modes;
        std::string error;
    };
    SegmentBalance sameIds;
    sameIds.levels = {Level("x"), Level("x", {1})};
    // Empty ids count as equal to each other, so default mode reports a duplicate besides the two
    // missing ids. The duplicate comes between them because level 0 is compared with later levels
    // before level 1 is examined. Any-level mode accepts the same data.
    SegmentBalance emptyIds;
    emptyIds.levels = {Level(""), Level("", {1})};
    // Each step fits in int32_t, but the sum of 4000000001 does not, although it would still fit
    // in uint32_t. Progress is kept as int32_t, so looking only for unsigned wraparound would miss
    // this case.
    SegmentBalance bigSteps;
    bigSteps.steps = {Step(1), Step(2000000000), Step(2000000000)};
    SegmentBalance levelsOnly;
    levelsOnly.levels = {Level("a", {1})};
    // Only "a" closes a reward here, so the progress of "b" would lead to none; hence the last
    // level must show items.
    SegmentBalance bareLast;
    bareLast.levels = {Level("a", {1}), Level("b")};
    const std::vector<Case> cases = {
        {"same ids", sameIds, {LevelsMode::Default}, "levels_same_id_0_1"},
        {"empty ids in any-level mode", emptyIds, {LevelsMode::AnyLevel}, ""},
        {"empty ids in default mode",
         emptyIds,
         {LevelsMode::Default},
         "levels_0_level_id_null,levels_same_id_0_1,levels_1_level_id_null"},
        {"steps too big", bigSteps, {LevelsMode::ScorePoints}, "steps_points_sum_too_big"},
        {"currency without steps", levelsOnly, {LevelsMode::Currency}, "steps_null"},
        {"last level without items", bareLast, {LevelsMode::Default}, "levels_1_last_level_no_items"},
        {"nothing at all", {}, {LevelsMode::Default}, "levels_and_steps_null,levels_null"},
    };
    for (const Case& test : cases) {
        std::string error;
        // The result and the text must agree: valid exactly when the expected error is empty.
        EXPECT_EQ(test.segment.IsDataValid(test.modes, error), test.error.empty()) << test.name;
        EXPECT_EQ(error, test.error) << test.name;
    }

    // Both values are rejected as modes, and both problems are reported rather than just the
    // first.
    EventBalance balance{.levelsMode = LevelsMode{4}, .finishEventMode = FinishEventMode{2}};
    std::string error;
    EXPECT_FALSE(balance.IsDataValid(error));
    EXPECT_EQ(error, "wrong_levels_mode,wrong_finish_event_mode");

    SegmentBalance items;
    items.levels = {Level("a", {1, 7}, {8})};
    // The two lists are the ids allowed for showing and for hiding. Item 7 is missing from the
    // first, and the message gives its position, 1, not its id. The error left by the previous
    // call is replaced, not appended to.
    EXPECT_FALSE(items.IsDataValid(std::vector<uint32_t>{1}, std::vector<uint32_t>{8}, error));
    EXPECT_EQ(error, "levels_0_show_item_1_id_invalid");
}

// A round trip alone would still pass if writer and reader changed together, so the bytes are
// fixed here as well.
TEST(PreparationBalanceTest, TheBalanceContainerIsWrittenByteForByte) {
    const Bytes bytes = storage::SerializeContainer(
        EventBalance{.levelsMode = LevelsMode::ScorePoints, .finishEventMode = FinishEventMode::ByTime});
    // The 19 header bytes, 8 of description, 1 marker and 3 of content make 31. The stored content
    // length of 3 leaves the marker out.
    ASSERT_EQ(bytes.size(), 31u);
    // Version, then payload type 10, payload version 1, description at 19 for 8, content at 27 for 3.
    EXPECT_THAT(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 19),
                ElementsAre(1, 10, 0, 1, 0, 19, 0, 0, 0, 8, 0, 27, 0, 0, 0, 3, 0, 0, 0));
    // The description and then the marker and content.
    EXPECT_THAT(std::vector<uint8_t>(bytes.begin() + 19, bytes.end()),
                ElementsAre(10, 3, 2, 201, 3, 201, 5, 201, 10, 2, 1, 0));
    EXPECT_EQ(storage::DeserializeContainer<EventBalance>(bytes),
              (EventBalance{.levelsMode = LevelsMode::ScorePoints, .finishEventMode = FinishEventMode::ByTime}));
}

TEST(PreparationBalanceTest, TheEventRecordDescribesItsVariantsAndReadsBack) {
    EventPersistantData record;
    record.state = PreparationEventState::Completed;
    record.eventProgress = 4;
    // Indexing the map creates variant 2, so the record has one entry to describe and write.
    record.variants[2].eventProgress = 7;
    record.gradualLaunchShownValues = std::map<uint32_t, uint32_t>{{3, 1}};
    const Bytes bytes = storage::SerializeContainer(record);
    const std::vector<uint8_t> body(bytes.begin(), bytes.end());
    // "variants" as a dictionary of uint32 to class 5, the shown values as one of uint32 to uint32.
    EXPECT_NE(std::ranges::search(body, std::vector<uint8_t>{18, 211, 205, 5}).begin(), body.end());
    EXPECT_NE(std::ranges::search(body, std::vector<uint8_t>{22, 211, 205, 205}).begin(), body.end());
    const auto read = storage::DeserializeContainer<EventPersistantData>(bytes);
    EXPECT_EQ(read.state, PreparationEventState::Completed);
    EXPECT_EQ(read.eventProgress, 4);
    EXPECT_EQ(read.variants.at(2).eventProgress, 7);
    EXPECT_EQ(read.gradualLaunchShownValues->at(3), 1u);
}

// An event record as another version of the module stores it: no shown values (22), and variants with a field 13
// that this version does not know.
struct OtherVariant {
    int32_t eventProgress = 0;
    uint32_t unknown = 0;

    static constexpr auto Schema =
        storage::Record<5>("EventVariantPersistantData", storage::Field<3>(&OtherVariant::eventProgress),
                           storage::Field<13>(&OtherVariant::unknown));
};

// Field 18 is the number under which "variants" is described above; the numbers here have to line
// up with those of EventPersistantData for the values to land in its members.
struct OtherEvent {
    PreparationEventState state = PreparationEventState::New;
    int32_t eventProgress = 0;
    std::map<uint32_t, OtherVariant> variants;
    uint32_t currency = 0;

    static constexpr auto Schema = storage::Record<3>(
        "EventPersistantData", storage::Field<1>(&OtherEvent::state), storage::Field<12>(&OtherEvent::eventProgress),
        storage::Field<18>(&OtherEvent::variants), storage::Field<23>(&OtherEvent::currency));
};

// Fields present in the bytes are kept, and the unknown 99 is skipped without disturbing the
// progress of 3 beside it. Absent award progresses come back as -1, not 0, since 0 is itself a
// real progress.
TEST(PreparationBalanceTest, AnEventRecordOfAnotherVersionKeepsWhatItHasAndDefaultsTheRest) {
    const Bytes bytes = storage::SerializeContainer(OtherEvent{.state = PreparationEventState::Active,
                                                               .eventProgress = 6,
                                                               .variants = {{1, {.eventProgress = 3, .unknown = 99}}},
                                                               .currency = 40});
    const auto read = storage::DeserializeContainer<EventPersistantData>(bytes);
    EXPECT_EQ(read.state, PreparationEventState::Active);
    EXPECT_EQ(read.eventProgress, 6);
    EXPECT_EQ(read.currency, 40u);
    EXPECT_FALSE(read.gradualLaunchShownValues.has_value());
    EXPECT_EQ(read.lastAwardedEventProgress, -1);
    EXPECT_EQ(read.lastAwardedOnWidgetEventProgress, -1);
    ASSERT_EQ(read.variants.size(), 1u);
    const EventVariantPersistantData& variant = read.variants.at(1);
    EXPECT_EQ(variant.eventProgress, 3);
    EXPECT_EQ(variant.lastAwardedEventProgress, -1);
    EXPECT_EQ(variant.lastAwardedOnWidgetEventProgress, -1);
    EXPECT_EQ(variant.currency, 0u);
}

TEST(PreparationBalanceTest, TheDescriptorsNameTheirEmptyPathsAndThePromoLookDecidesWhichCount) {
    std::string error;
    EXPECT_FALSE(EventPreparationBannerData{}.IsDataValid(error));
    EXPECT_EQ(error,
              "banner_phone_path_null_or_empty,localization_text_files_path_null_or_empty,"
              "themes_provider_path_null_or_empty,sound_engine_settings_path_null_or_empty");

    EventPreparationData data;
    // Fills the 13 paths needed with the default promo look, so later failures come only from what
    // the test changes afterwards.
    for (std::string* path :
         {&data.UiSceneSettingsPath, &data.TutorialsPath, &data.TutorialsAnyLevelPath, &data.TutorialsScorePointsPath,
          &data.FinishContentWinPath, &data.FinishContentLosePath, &data.FieldSettingsPath,
          &data.LocalizationTextFilesPath, &data.ThemesProviderPath, &data.SoundEngineSettingsPath,
          &data.WinScreenWidgetBasePath, &data.WinScreenWidgetContentPath, &data.WinScreenPromoWidgetScriptablePath}) {
        *path = "x";
    }
    EXPECT_TRUE(data.IsDataValid(error));
    EXPECT_THAT(data.RequiredPaths(), SizeIs(13));
    // Choosing the gradient look with background content makes one more path mandatory, and a
    // descriptor that was valid stops being so.
    data.promoPopupType = EventPreparationPromoPopupType::WithGradient;
    data.promoPopupWithGradientContentType = EventPreparationPromoPopupWithGradientContentType::Background;
    EXPECT_FALSE(data.IsDataValid(error));
    EXPECT_EQ(error, "promo_with_gradient_background_path_null_or_empty");
    // One message covers the tutorial paths: TutorialsPath is still set, yet clearing the
    // score-points one reports tutorials_path.
    data.TutorialsScorePointsPath.clear();
    EXPECT_FALSE(data.IsDataValid(error));
    EXPECT_EQ(error, "tutorials_path_null_or_empty,promo_with_gradient_background_path_null_or_empty");
    EXPECT_FALSE(data.HasGradualPopup());

    // The gradient of the gradient looks comes with the descriptor.
    const auto read = engine::SettingsTypes::Parse<EventPreparationData>(R"({"promoPopupType": 4,
        "promoPopupGradientSettings": {"Angle": 45, "GradientPoints": [{"Position": 0.5, "ColorKey": "promo_top"}]},
        "GradualLaunchLockedPopupContent": "a", "GradualLaunchLockedPopupBackgroundSettingsPath": "b",
        "promoPopupWithGradientContentType": 3, "needCustomActionSheet": true, "hasAvatarsSupport": true,
        "useCustomPopupIconFromBundle": true})");
    // Stops the test here if parsing failed, since the lines below dereference the result.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->promoPopupType, EventPreparationPromoPopupType::WithGradient);
    EXPECT_EQ(read->promoPopupGradientSettings.Angle, 45);
    ASSERT_THAT(read->promoPopupGradientSettings.GradientPoints, SizeIs(1));
    EXPECT_EQ(read->promoPopupGradientSettings.GradientPoints[0].ColorKey, "promo_top");
    // The key is absent from the JSON, so this checks the default.
    EXPECT_TRUE(read->EnableRewardedForWalletWidget) << "on unless the package says otherwise";
    // Both gradual launch paths are set in this JSON, whereas the descriptor above left them empty
    // and got false.
    EXPECT_TRUE(read->HasGradualPopup());
    EXPECT_EQ(read->PromoPopupType(), EventPreparationPromoPopupType::WithGradient);
    EXPECT_EQ(read->PromoPopupWithGradientContentType(),
              EventPreparationPromoPopupWithGradientContentType::ContentAndBackground);
    EXPECT_EQ(read->PromoPopupGradientSettings().Angle, 45);
    EXPECT_TRUE(read->NeedCustomActionSheet());
    EXPECT_TRUE(read->HasAvatarsSupport());
    EXPECT_TRUE(read->UseCustomPopupIconFromBundle());
}

// Balance 0 keeps the short names without its index, and its segment number follows with no
// underscore. Other balances carry both numbers, and segment 0 is still written out.
TEST(PreparationBalanceTest, TheBalanceResourcesAreNamedByBalanceIndexAndSegment) {
    EXPECT_EQ(PathHelper::GetBalancePath(0), "balance");
    EXPECT_EQ(PathHelper::GetBalancePath(2), "balance_2");
    EXPECT_EQ(PathHelper::GetSegmentPath(0, 3), "segment3");
    EXPECT_EQ(PathHelper::GetSegmentPath(2, 3), "segment_2_3");
    EXPECT_EQ(PathHelper::GetSegmentPath(2, 0), "segment_2_0");
}

// Parts compare as numbers, so 2.10.1 is above 2.8.0 although it sorts lower as text. An empty or
// non-numeric version never counts as new enough.
TEST(PreparationBalanceTest, StoredVersionsCompareAsDottedNumbersAndOnlyAnOldOneClearsThePackages) {
    EXPECT_TRUE(events::IsModuleVersionAtLeast("2.8.0", "2.8.0"));
    EXPECT_TRUE(events::IsModuleVersionAtLeast("2.10.1", "2.8.0"));
    EXPECT_FALSE(events::IsModuleVersionAtLeast("2.7.9", "2.8.0"));
    EXPECT_FALSE(events::IsModuleVersionAtLeast("", "2.8.0"));
    EXPECT_FALSE(events::IsModuleVersionAtLeast("2.x", "2.8.0"));

    struct Case {
        bool isNew;
        const char* stored;
        bool needClear;
    };
    // A new event has no stored version and nothing to clear, while an empty version on an
    // existing event counts as old. The boundary itself, 2.8.0, is kept and 2.7.9 is cleared.
    for (const Case& test : {Case{true, "", false}, Case{false, "2.12.7", false}, Case{false, "2.8.0", false},
                             Case{false, "2.7.9", true}, Case{false, "", true}}) {
        EXPECT_EQ(events::NeedClearPackages(test.isNew, test.stored, kModuleVersion, kMinCompatibleVersion),
                  test.needClear)
            << test.stored;
    }
}

}  // namespace
}  // namespace veltrix::preparation
