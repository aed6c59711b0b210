/*
 * Feeds JSON to ConfigGroups and checks both the values the groups end up with and the failures
 * reported on the way. Describe puts the groups into text and TakeReports does the same for the
 * failures, so one comparison covers a whole configuration. A bad value is expected to leave its
 * default and give a report, while some negative numbers are raised to 0 without one. The last
 * fixture starts later, so its test can watch the groups wait for the first remote configuration
 * and then keep it.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/settings/StatsBarVariantsConfig.h"
#include "platform/config/IConfigController.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::game_data {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using Strings = std::vector<std::string>;

class Config : public test::StorageFixture {
protected:
    using StorageFixture::StorageFixture;

    /// Each report as "reason object: message".
    Strings TakeReports() {
        Strings reports;
        // Taking the failures also empties the list, so each call returns what was reported since
        // the one before.
        for (const auto& failure : TakeFailures()) {
            reports.push_back(
                fmt::format("{} {}: {}", failure.Param("reason"), failure.Param("object"), failure.Param("message")));
        }
        return reports;
    }

    // The expected lists in the tests follow this order, so a group added or moved here has to be
    // added or moved there too.
    static Strings Describe(const ConfigGroups& groups) {
        return {groups.Zoom().ToString(),     groups.Resources().ToString(),       groups.InApps().ToString(),
                groups.Offers().ToString(),   groups.Events().ToString(),          groups.BoosterButtons().ToString(),
                groups.TouchNew().ToString(), groups.ArrowsMechanics().ToString(), groups.Appearance().ToString(),
                groups.Moves().ToString(),    groups.Segmentation().ToString(),    groups.Ui().ToString()};
    }
};

TEST_F(Config, WithoutAConfigurationEveryGroupHasItsDefaults) {
    EXPECT_THAT(
        Describe(ConfigGroups()),
        ElementsAre(
            "FullzoomEnable: 1", "Resources: SequenceName:null, LevelsName:null",
            "NoAdsStyle: Off, StartBalance: 400, WinReward: 5, LevelsForReward: 10, BoostersBalanceCount: 0, "
            "DisableInappsFirstHours: 0",
            "NoadsIntersInterval: 3, MinLevelForPromotes: 18, OffersFullscreenTimerMinutes: 30, NoAdsPromoMaxDay: 14",
            "PromoPopupShowMode: Disabled", "booster2_type: Default",
            "Type: All, DetectionRadius: 1.4, ZoomDetectionScale: 1.4", "AutoReleaseMistaken: False, LongTapMode: Off",
            "ArrowLineThickness: 4, ArrowHeadType: Default, Density: 100", "Type: Hearts, Extra moves: [3, 3, 3, 3, 3]",
            "Segmentation: levels_thresholds = 26, 52, 99", "GameScreenTheme: white, ProgressBarType: None"));
    EXPECT_EQ(TakeReports(), Strings());
}

TEST_F(Config, EveryParameterIsRead) {
    // Several values are accepted in a changed form and without a report: -3 and -1 for
    // fullzoom_enable and noads_inters_interval become 0, the text "250" is read as a number, and
    // the dark theme still gives white. A null for normal keeps its default of 3, and the unknown
    // key is passed over.
    const ConfigGroups groups(R"({
        "zoom": {"fullzoom_enable": -3},
        "resources": {"sequence_name": "spring", "levels_name": ""},
        "inapps": {"start_balance": "250", "win_reward": 6, "levels_for_reward": 4, "ab_soft_ad_reward": 70,
                   "disable_inapps_first_hours": 2, "disable_noads_promo": 1, "unknown": []},
        "offers": {"noads_inters_interval": -1, "min_level_for_promotes": 9, "offers_fullscreen_timer_minutes": 5,
                   "noads_promo_max_day": 0},
        "events": {"promo_popup": 2},
        "booster_buttons": {"booster2_type": 3},
        "touch_new": {"type": 4, "detection_radius": 0, "zoom_detection_scale": 2.5},
        "additional_mechanics": {"auto_release_mistaken": 1, "longtap_mode": 2},
        "appearance": {"arrow_line_thickness": 2.5, "arrow_head_type": 5, "field_density": 80},
        "moves": {"type": 2, "basic": 0, "normal": null, "master": 9},
        "segmentation": {"levels_thresholds": " 5 ,1"},
        "ui": {"game_screen_theme": "dark", "progress_bar_type": 3}})");
    EXPECT_THAT(
        Describe(groups),
        ElementsAre(
            "FullzoomEnable: 0", "Resources: SequenceName:spring, LevelsName:null",
            "NoAdsStyle: Off, StartBalance: 250, WinReward: 6, LevelsForReward: 4, BoostersBalanceCount: 0, "
            "DisableInappsFirstHours: 2",
            "NoadsIntersInterval: 0, MinLevelForPromotes: 9, OffersFullscreenTimerMinutes: 5, NoAdsPromoMaxDay: 0",
            "PromoPopupShowMode: EveryEvent", "booster2_type: Eraser",
            "Type: DeadDots, DetectionRadius: 0, ZoomDetectionScale: 2.5",
            "AutoReleaseMistaken: True, LongTapMode: PathColored",
            "ArrowLineThickness: 2.5, ArrowHeadType: Type5, Density: 80", "Type: Hearts, Extra moves: [0, 3, 3, 3, 9]",
            "Segmentation: levels_thresholds =  5 ,1", "GameScreenTheme: white, ProgressBarType: V3"));
    // These two do not appear in the group's text, so they are read directly.
    EXPECT_EQ(groups.InApps().AbSoftAdReward(), 70);
    EXPECT_TRUE(groups.InApps().DisableNoAdsPromo());
    // The text keeps the string as it came, blanks included, while the parsed list drops the
    // blanks and keeps the given order, without sorting.
    EXPECT_THAT(groups.Segmentation().LevelsThresholds(), ElementsAre(5, 1));
    // The group holds five values, so 5 is past the last of them and gives no value instead of a
    // default.
    EXPECT_EQ(groups.Moves().GetExtraMoves(5), std::nullopt);
    // The placement follows the progress bar type, which is V3 here because of the 3 in the JSON.
    EXPECT_EQ(groups.Ui().SecondChancePlacementId(), "second_chance_progressbar_v3");
    EXPECT_NE(groups.Resources().GetHashCode(), ConfigGroups().Resources().GetHashCode());
    EXPECT_EQ(TakeReports(), Strings());
}

TEST_F(Config, ABadValueIsReportedAndLeavesTheDefault) {
    // Each pair holds the inside of a JSON object and the start of the one report it must give.
    // Numbers that can be read but break a rule give invalid_value; values of the wrong kind give
    // parse_error. Two faults in one group share a report, as the moves case shows with its count
    // of 2. The 257 has to fail while being read, because cut to eight bits it would turn into 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"("inapps": {"noads_style": 3})", "invalid_value InAppsConfigGroup: noads_style = 3 is not in range [0,2]"},
        {R"("inapps": {"disable_inapps_first_hours": -1})",
         "invalid_value InAppsConfigGroup: disable_inapps_first_hours = -1 is less than 0"},
        {R"("offers": {"noads_promo_max_day": -1})",
         "invalid_value OffersConfigGroup: noads_promo_max_day = -1 is less than 0"},
        {R"("booster_buttons": {"booster2_type": 4})",
         "invalid_value BoosterButtonsConfigGroup: booster2_type = 4 is not a valid Booster2Type"},
        {R"("touch_new": {"type": 5})", "invalid_value TouchNewConfigGroup: type = 5 is not in range [0,4]"},
        {R"("touch_new": {"detection_radius": -0.5})",
         "invalid_value TouchNewConfigGroup: detection_radius = -0.5 is less than 0"},
        {R"("touch_new": {"zoom_detection_scale": -1})",
         "invalid_value TouchNewConfigGroup: zoom_detection_scale = -1 is less than 0"},
        {R"("additional_mechanics": {"auto_release_mistaken": 2})",
         "invalid_value ArrowsMechanicsConfigGroup: auto_release_mistaken = 2 is not in range [0,1]"},
        {R"("additional_mechanics": {"longtap_mode": -1})",
         "invalid_value ArrowsMechanicsConfigGroup: longtap_mode = -1 is not a valid LongTapMode"},
        {R"("appearance": {"arrow_line_thickness": 0})",
         "invalid_value AppearanceConfigGroup: arrow_line_thickness = 0 is not positive"},
        {R"("appearance": {"arrow_head_type": 6})",
         "invalid_value AppearanceConfigGroup: arrow_head_type = 6 is not a valid ArrowHeadType"},
        {R"("appearance": {"field_density": 0})", "invalid_value AppearanceConfigGroup: density = 0 is not positive"},
        {R"("moves": {"type": 7, "hard": -1})",
         "invalid_value MovesConfigGroup: validation issues (2): type = 7 is not a valid MovesType; hard = -1 is less "
         "than 0"},
        {R"("segmentation": {"levels_thresholds": "10,x"})",
         "invalid_value SegmentationConfigGroup: levels_thresholds = '10,x' is invalid"},
        {R"("segmentation": {"levels_thresholds": null})",
         "invalid_value SegmentationConfigGroup: levels_thresholds = '' is invalid"},
        {R"("ui": {"progress_bar_type": 5})", "invalid_value UiConfigGroup: progress_bar_type = 5"},
        {R"("zoom": [])", "parse_error ZoomConfigGroup: Expected object for key 'zoom', got Array"},
        {R"("inapps": {"win_reward": "many"})", "parse_error InAppsConfigGroup: win_reward = many parse failed: "},
        {R"("inapps": {"win_reward": 1.5})", "parse_error InAppsConfigGroup: win_reward = 1.5 parse failed: "},
        {R"("events": {"promo_popup": 257})", "parse_error EventsConfigGroup: promo_popup = 257 parse failed: "},
        {R"("appearance": {"field_density": "NaN"})",
         "parse_error AppearanceConfigGroup: field_density = NaN parse failed: "},
        {R"("zoom": )", "parse_error ConfigGroups: "},
    };
    for (const auto& [json, report] : cases) {
        // The doubled braces are literal, so "zoom": [] becomes {"zoom": []}. The last case
        // becomes {"zoom": }, which is not JSON at all, and so its report names ConfigGroups
        // instead of one group.
        EXPECT_EQ(Describe(ConfigGroups(fmt::format("{{{}}}", json))), Describe(ConfigGroups())) << json;
        // Compares by prefix, since the text after "parse failed: " is not fixed here. Exactly one
        // report is allowed, and taking it leaves the list empty for the next case.
        EXPECT_THAT(TakeReports(), ElementsAre(StartsWith(report)));
    }
}

TEST_F(Config, OneBadPropertyDoesNotSpoilItsNeighbours) {
    // Arrays nested 100,000 deep could exhaust the stack of code that recurses once per level. The
    // property holding them falls back to 5, and start_balance next to it is still read.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const ConfigGroups groups(R"({"inapps": {"win_reward": )" + deep + R"(, "start_balance": 1}})");
    EXPECT_EQ(groups.InApps().WinReward(), 5);
    EXPECT_EQ(groups.InApps().StartBalance(), 1);
}

TEST_F(Config, TheBoosterBalanceIsCompletedFromTheDefaults) {
    // The style of 1 matters: with the default style a missing booster list gives no report, as
    // the test that reads every parameter shows.
    const ConfigGroups groups(R"({"inapps": {"noads_style": 1, "boosters_balance": [
        null,
        {"type": "Hearts", "buy_amount": 1, "buy_price": 0},
        {"type": "Grid", "buy_amount": 2, "buy_price": 20},
        {"type": "Grid", "buy_amount": 3, "buy_price": 30},
        {"type": "Coins", "buy_amount": 1, "buy_price": 1},
        {"type": "Eraser", "buy_amount": 1, "buy_price": 10},
        {"type": "MagicStick", "buy_amount": 1, "buy_price": 15}]}})");
    // Entries 2, 5 and 6 are taken, and Hint and Hearts are filled in from the defaults. For a
    // repeated type the first entry wins, so Grid has 2 for 20. The result has an order of its
    // own, not that of the input.
    EXPECT_EQ(groups.InApps().BoostersBalance(),
              (std::vector<BoosterBalanceItem>{
                  {"Hint", 3, 900}, {"Eraser", 1, 10}, {"MagicStick", 1, 15}, {"Grid", 2, 20}, {"Hearts", 1, 300}}));
    EXPECT_EQ(groups.InApps().GetBoosterBalanceItem("Grid")->ToString(), "Type: Grid, BuyAmount: 2, BuyPrice: 20");
    // The type is compared with its case, and a miss gives null.
    EXPECT_EQ(groups.InApps().GetBoosterBalanceItem("grid"), nullptr);
    // Indexes in the message count from 0. Four rejected entries and two missing types make the 6.
    EXPECT_EQ(
        TakeFailures().at(0).Param("message"),
        "boosters_balance validation issues (6): boosters_balance[0] has invalid value; "
        "boosters_balance[1] has invalid value; boosters_balance[3] has duplicate type 'Grid'; "
        "boosters_balance[4] has unknown type 'Coins'; boosters_balance type 'Hint' is missing, applying default; "
        "boosters_balance type 'Hearts' is missing, applying default");

    const ConfigGroups withoutList(R"({"inapps": {"noads_style": 1}})");
    // The null list is one issue and each of the five missing types is another, which again makes
    // 6.
    EXPECT_THAT(TakeFailures().at(0).Param("message"),
                StartsWith("boosters_balance validation issues (6): boosters_balance is null; "));
}

TEST_F(Config, ALongBoosterBalanceGivesOneShortReport) {
    std::string list;
    for (int i = 0; i < 20'000; ++i) list += R"({"type": "Hint", "buy_amount": 2, "buy_price": 9},)";
    // Each entry was added with a comma after it, and JSON allows none after the last.
    list.pop_back();
    const ConfigGroups groups(R"({"inapps": {"noads_style": 1, "boosters_balance": [)" + list + "]}}");
    EXPECT_EQ(groups.InApps().GetBoosterBalanceItem("Hint")->ToString(), "Type: Hint, BuyAmount: 2, BuyPrice: 9");
    const std::string message = TakeFailures().at(0).Param("message");
    // Of 20,000 entries the first is taken and 19,999 are duplicates; with the four missing types
    // that makes 20,003 issues.
    EXPECT_THAT(message, StartsWith("boosters_balance validation issues (20003): boosters_balance[1] has duplicate "));
    // Ten issues are written out and the rest are counted: 20,003 - 10 = 19,993. This keeps the
    // message short however long the list is.
    EXPECT_THAT(message, EndsWith("; and 19993 more"));
    EXPECT_LT(message.size(), 1000u);
}

TEST_F(Config, TheDisabledPeriodEndsOnlyWhenAskedAfresh) {
    ConfigGroups groups(R"({"inapps": {"noads_style": 1, "disable_inapps_first_hours": 2}})");
    // 1.9 hours into a period of 2, so the first answer is true. The skip of 0.2 brings it to 2.1,
    // past the end, but the earlier answer is kept until the cache is reset.
    const DateTime installed = DateTime::UtcNow().AddHours(-1.9);
    EXPECT_TRUE(groups.InApps().IsInDisabledPeriod(installed));
    Clock::Skip(TimeSpan::FromHours(0.2));
    EXPECT_TRUE(groups.InApps().IsInDisabledPeriod(installed));
    groups.InApps().ResetDisabledPeriodCache();
    EXPECT_FALSE(groups.InApps().IsInDisabledPeriod(installed));
}

TEST_F(Config, AMissingStatsBarIsReportedAndTheDefaultStandsIn) {
    // Plain strings stand in for the prefabs, so the chosen one can be read from the result. No
    // tablet templates are set, and V2 is the one variant listed.
    const StatsBarVariantsConfig<const char*> bars{
        .defaultPhoneTemplate = "phone", .items = {{ProgressBarType::V2, "v2 phone"}}, .movesPhoneTemplate = "moves"};
    EXPECT_STREQ(bars.GetTemplate(ProgressBarType::None, false), "phone");
    EXPECT_STREQ(bars.GetTemplate(ProgressBarType::V2, false), "v2 phone");
    // The moves template falls back from tablet to phone without a report, unlike GetTemplate
    // below.
    EXPECT_STREQ(bars.GetMovesTemplate(true), "moves");
    EXPECT_EQ(TakeReports(), Strings());

    // This call gives two reports, one for the missing V2 tablet template and one for the missing
    // default tablet template, before it settles on the default phone one. The call for V1 adds
    // the third, as that variant is not listed.
    EXPECT_STREQ(bars.GetTemplate(ProgressBarType::V2, true), "phone");
    EXPECT_STREQ(bars.GetTemplate(ProgressBarType::V1, false), "phone");
    EXPECT_THAT(TakeReports(),
                ElementsAre("invalid_value StatsBarVariantsConfig: V2 / isTablet=True prefab missing",
                            "invalid_value StatsBarVariantsConfig: default / isTablet=True prefab missing",
                            "invalid_value StatsBarVariantsConfig: variant V1 not found"));
}

// Puts off the start, so that a test can set the remote configuration first and then call
// BindPlatform itself.
class ConfigAtStartUp : public Config {
protected:
    ConfigAtStartUp() : Config(Start::Later) {}
};

TEST_F(ConfigAtStartUp, TheGroupsWaitForTheFirstConfigurationAndIgnoreLaterOnes) {
    SetRemoteConfig(R"({"inapps": {"win_reward": 7}})");
    BindPlatform();
    const auto& groups = *test::TestContext::Get().BindNew<ConfigGroups>(Service<platform::IConfigController>());
    // Construction does not wait for the configuration. Until IsInitialized turns true, the groups
    // do not yet hold the remote values.
    EXPECT_FALSE(groups.IsInitialized());
    ASSERT_TRUE(RunUntil([&] { return groups.IsInitialized(); }));
    EXPECT_EQ(groups.InApps().WinReward(), 7);

    SetRemoteConfig(R"({"inapps": {"win_reward": 8}})");
    // Gives the second configuration frames in which to arrive; without them the check below would
    // prove little.
    RunFrames();
    EXPECT_EQ(groups.InApps().WinReward(), 7);
}

}  // namespace
}  // namespace veltrix::game_data
