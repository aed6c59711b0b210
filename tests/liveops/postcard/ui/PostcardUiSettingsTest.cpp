/*
 * Parses the postcard screens' settings from JSON and checks three things: values given are read,
 * absent ones keep their defaults, and validation reports what is wrong. Parsed objects come back
 * as pointers that are asserted before use. The validation and ease tests build the settings
 * directly, so they show the rules without the parser.
 */
#include <gtest/gtest.h>

#include "engine/assets/Settings.h"
#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"

namespace veltrix::test {
namespace {

using namespace postcard;

TEST(PostcardUiSettings, SilentFilesKeepTheScreensDefaults) {
    // The last key matches no setting: a file written for a newer game must still parse, with the
    // unknown key ignored.
    const auto screen = engine::SettingsTypes::Parse<PostcardEventScreenSettingsScriptable>(
        R"({"PostcardStageViewTemplate": "card", "PostcardLevelViewTemplate": "tile",
            "WalletAnimationSettings": {"BatchSelectDelay": 1.5, "FlyStepEaseParams": [0, 0, 0.5, 1]},
            "DynamicConfiguratorSettings": {"TabletCardPercent": 0.4}, "FromANewerGame": 1})");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->PostcardStageViewTemplate, "card");
    EXPECT_FLOAT_EQ(screen->WalletAnimationSettings.BatchSelectDelay, 1.5f);
    EXPECT_EQ(screen->WalletAnimationSettings.FlyStepEaseParams, Vec4(0, 0, 0.5f, 1));
    // What the file leaves out keeps the defaults the layout and the batch are timed by.
    EXPECT_FLOAT_EQ(screen->WalletAnimationSettings.BatchHideDuration, 0.25f);
    EXPECT_EQ(screen->WalletAnimationSettings.FragmentsLimit, 3u);
    EXPECT_FLOAT_EQ(screen->DynamicConfiguratorSettings.TabletCardPercent, 0.4f);
    EXPECT_FLOAT_EQ(screen->DynamicConfiguratorSettings.PhoneConstTopOffset, 82);
    EXPECT_FLOAT_EQ(screen->DynamicConfiguratorSettings.PhoneDynamicBottomShiftPercent, 0.05f);
    std::string error;
    // Both templates are set and the limit keeps its default of 3, so validation has nothing to
    // report.
    EXPECT_TRUE(screen->IsDataValid(error)) << error;
}

TEST(PostcardUiSettings, TheIncomeFliesEaseFollowsItsParametersOnEveryRead) {
    PostcardWalletAnimationSettings settings;
    const auto expectSame = [](const engine::Curve& got, const engine::Curve& want) {
        // Curves are compared by their values at four inner points, within 1e-5, not by the
        // parameters they were made from.
        for (const float t : {0.1f, 0.35f, 0.6f, 0.9f}) EXPECT_NEAR(got.Evaluate(t), want.Evaluate(t), 1e-5f) << t;
    };
    expectSame(settings.FlyStepEase(), PostcardAnimationUtils::CreateCurve(0.55f, 0.05f, 0.67f, 0.19f));
    // Only the parameters change here. A curve kept from the first read would still follow the old
    // ones and fail the next check.
    settings.FlyStepRewardedEaseParams = Vec4(0.42f, 0, 1, 1);
    expectSame(settings.FlyStepEase(), PostcardAnimationUtils::CreateCurve(0.42f, 0, 1, 1));
}

TEST(PostcardUiSettings, ValidationNamesEveryProblem) {
    PostcardEventScreenSettingsScriptable screen;
    // The two template names are empty by default, so a zero limit makes a third problem. They are
    // expected in one string, joined by commas, not just the first.
    screen.WalletAnimationSettings.FragmentsLimit = 0;
    std::string error;
    EXPECT_FALSE(screen.IsDataValid(error));
    EXPECT_EQ(
        error,
        "PostcardStageViewTemplate is empty, PostcardLevelViewTemplate is empty, FragmentsLimit must be at least 1");

    PostcardLevelViewSettings tiles;
    // The same string still holds the earlier message, so the exact match below also shows that
    // validation replaces the text and does not append to it.
    EXPECT_FALSE(tiles.IsDataValid(error));
    EXPECT_EQ(error, "Difficulties is empty");
    tiles.Difficulties.resize(2);
    // The selected difficulty is an index: two entries allow 0 and 1, so 2 lies one past the end.
    tiles.SelectedItemDifficult = 2;
    EXPECT_FALSE(tiles.IsDataValid(error));
    tiles.SelectedItemDifficult = 1;
    EXPECT_TRUE(tiles.IsDataValid(error)) << error;
}

TEST(PostcardUiSettings, TilesWalletAndPagesReadTheirLists) {
    const auto tiles = engine::SettingsTypes::Parse<PostcardLevelViewSettings>(
        R"({"Difficulties": [{"Difficulty": 0, "MainColor": "#5856D6"}, {"Difficulty": 3, "MainColor": "#FF2D55"}],
            "Backgrounds": [{"BackgroundId": 2, "TemplateTransform": "stars"}], "IconInProgressScale": [0.6, 0.6, 1]})");
    ASSERT_TRUE(tiles);
    ASSERT_EQ(tiles->Difficulties.size(), 2u);
    EXPECT_EQ(tiles->Difficulties[1].Difficulty, 3);
    // Six hex digits carry no alpha, and the colour reads as opaque, hence the trailing FF.
    EXPECT_EQ(tiles->Difficulties[1].MainColor.ToHexRgba(), "FF2D55FF");
    EXPECT_EQ(tiles->Backgrounds[0].TemplateTransform, "stars");
    EXPECT_EQ(tiles->IconInProgressScale, Vec3(0.6f, 0.6f, 1));

    const auto wallet = engine::SettingsTypes::Parse<PostcardEventScreenWalletSettings>(
        R"({"ThreeKeyRtList": [{"TargetPosition": {"Position": [-20, -30], "Size": [18, 18]}, "CreateOrder": 2,
            "FlyOrder": 1}]})");
    ASSERT_TRUE(wallet);
    ASSERT_EQ(wallet->ThreeKeyRtList.size(), 1u);
    EXPECT_EQ(wallet->ThreeKeyRtList[0].TargetPosition.Position, Vec2(-20, -30));
    EXPECT_EQ(wallet->ThreeKeyRtList[0].CreateOrder, 2u);
    // Absent from the JSON, so this is the default.
    EXPECT_FLOAT_EQ(wallet->AdditionalWidth, 30);

    const auto pages = engine::SettingsTypes::Parse<PostcardEventRewardsSliderPagesScriptable>(
        R"({"CommonRewardPages": [{"RewardType": 1, "RewardPage": "hints"}, {"RewardType": 1, "RewardPage": "late"},
            {"RewardType": 2, "RewardPage": "coins"}]})");
    ASSERT_TRUE(pages);
    // Type 1 is listed twice and the first entry wins, so "late" is not reached.
    EXPECT_EQ(pages->GetRewardPage(1), "hints");
    EXPECT_EQ(pages->GetRewardPage(2), "coins");
    // A type that is not listed gives an empty name, not a failure.
    EXPECT_EQ(pages->GetRewardPage(3), "");
}

}  // namespace
}  // namespace veltrix::test
