/*
 * Checks the rules behind the postcard's packages and popups through static helpers and plain
 * data, without launching an event. For the levels, Balance builds a valid balance, Encode turns
 * it into bytes and ReadBalance validates them, gathering the complaints by kind. The resource,
 * reward page and text tests start from a valid input as well and change one thing at a time, so
 * that a result can be traced to a single rule.
 */
#include <gmock/gmock.h>

#include "liveops/postcard/packages/PostcardEventPackages.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"
#include "liveops/postcard/widgets/PostcardWidgets.h"

namespace veltrix::postcard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Stages of the given sizes, each award at its stage's running level count; in the keys mode every level costs 4.
PostcardEventBalanceData Balance(std::vector<size_t> stageSizes, bool keys = false) {
    PostcardEventBalanceData balance;
    balance.meta.levelsMode = keys ? 1 : 0;
    uint32_t total = 0;
    for (size_t stage = 0; stage < stageSizes.size(); ++stage) {
        PostcardEventBalanceStage levels;
        for (size_t level = 0; level < stageSizes[stage]; ++level) {
            // Ids run on across stages: with sizes 9 and 12 the second stage starts at "L9". The
            // running total may therefore grow only after this loop, yet before the award below
            // takes it as its level.
            levels.levels.push_back({.levelId = "L" + std::to_string(total + level), .unlock = keys ? 4u : 0u});
        }
        total += static_cast<uint32_t>(stageSizes[stage]);
        balance.stages.push_back(std::move(levels));
        balance.awards.push_back({.awardValue = static_cast<uint32_t>(stage), .level = total});
    }
    // The keys mode is refused without payments, so the helper adds one to keep its balance valid.
    if (keys) balance.payments.push_back({.mode = 0, .difficulty = 0, .value = 2});
    return balance;
}

// What one validation gave: the balance, null when refused, and the messages of the two callbacks.
// Broken rules and missing bytes go to the first list, bytes that cannot be decoded to the second.
struct Read {
    std::shared_ptr<const PostcardEventBalanceData> balance;
    std::vector<std::string> invalid;
    std::vector<std::string> exceptions;
};

// An expected count of 0 leaves the number of stages unchecked, which is why cases about other
// rules can pass any number of them.
Read ReadBalance(const std::optional<Bytes>& bytes, uint32_t expectedStages = 0) {
    Read read;
    read.balance = PostcardValidatorLevels::ValidateBalanceBytes(
        bytes, "postcard_balance", expectedStages,
        [&](std::string_view message) { read.invalid.emplace_back(message); },
        [&](std::string_view message) { read.exceptions.emplace_back(message); });
    return read;
}

// The optional is passed on as it is: a balance that failed to serialize would show up in a test
// as the "balance bytes are null" message.
std::optional<Bytes> Encode(const PostcardEventBalanceData& balance) {
    return PostcardBalanceSerializer::TrySerialize(balance);
}

TEST(PostcardPackagesTest, TheLevelsPackageRefusesABalanceThatBreaksARuleAndSaysWhich) {
    struct Case {
        const char* name;
        std::optional<Bytes> bytes;
        uint32_t expectedStages;
        std::string invalid;
    };
    PostcardEventBalanceData noPayments = Balance({4}, true);
    noPayments.payments.clear();
    // Each case breaks a single rule. Nine levels form a 3 by 3 square while twelve form none, so
    // the message names index 1; six stages stand against five expected; the keys balance lacks
    // just its payments.
    const Case cases[] = {
        {"a stage of twelve levels", Encode(Balance({9, 12})), 0,
         "path: postcard_balance. error: stage[1]-wrong-levels-count"},
        {"an active event's stage count", Encode(Balance({4, 4, 4, 4, 4, 4})), 5,
         "path: postcard_balance. error: wrong-stages-count"},
        {"keys without payments", Encode(noPayments), 0,
         "path: postcard_balance. error: payments-list-is-null-or-empty"},
        {"no bytes", std::nullopt, 0, "balance bytes are null. path: postcard_balance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read read = ReadBalance(c.bytes, c.expectedStages);
        EXPECT_EQ(read.balance, nullptr);
        // Exactly one message is allowed, so a second complaint about the same balance would fail
        // here too.
        EXPECT_THAT(read.invalid, ElementsAre(c.invalid));
        EXPECT_THAT(read.exceptions, IsEmpty());
    }
}

TEST(PostcardPackagesTest, SquareStagesUpTo225LevelsAreRead) {
    // Squares of 1, 4 and 15: the smallest, a middle one and the largest size tried. The second
    // stage of four makes up the two stages expected below.
    for (const size_t size : {1u, 16u, 225u}) {
        SCOPED_TRACE(size);
        const Read read = ReadBalance(Encode(Balance({size, 4}, true)), 2);
        ASSERT_NE(read.balance, nullptr);
        EXPECT_EQ(read.balance->stages[0].levels.size(), size);
        EXPECT_THAT(read.invalid, IsEmpty());
    }
}

TEST(PostcardPackagesTest, BytesThatDoNotDecodeAreAParseErrorNotAnInvalidBalance) {
    const Read read = ReadBalance(Bytes{0x01, 0x02, 0x03});
    EXPECT_EQ(read.balance, nullptr);
    EXPECT_THAT(read.invalid, IsEmpty());
    ASSERT_EQ(read.exceptions.size(), 1u);
    // Only the fixed beginning is compared, as the text after "e: " depends on the decoder.
    EXPECT_THAT(read.exceptions[0], HasSubstr("cant deserialize. path: postcard_balance e: "));
}

// A bundle with the paths needed for its default promo type. Tests copy it and take something
// away, so a new required path has to be added here as well.
PostcardEventBundleData Bundle() {
    PostcardEventBundleData bundle;
    bundle.uiSceneSettingsPath = "scene";
    bundle.themesPath = "themes";
    bundle.soundsPath = "sounds";
    bundle.tutorialsPath = "tutorial";
    bundle.eventScreenSettingsPath = "screen";
    bundle.rewardsPath = "rewards";
    bundle.finishContentLosePath = "finish";
    bundle.finishContentWinPath = "finish";
    bundle.postcardsPath = "postcards";
    bundle.winScreenPromoWidgetScriptablePath = "promo widget";
    bundle.promoContentPath = "promo";
    return bundle;
}

TEST(PostcardPackagesTest, TheResourcesNeedTheirPathsAndThePromoOfTheirPromoType) {
    std::string error;
    // Gives two results: the paths to look for, and an error text that stays empty when none is
    // lacking.
    const std::vector<std::string> paths = PostcardValidatorResources::RequiredPaths(Bundle(), error);
    EXPECT_EQ(error, "");
    // The win and lose contents share an asset: it is listed for each, and the existence test folds the two.
    EXPECT_THAT(paths, ElementsAre("scene", "themes", "sounds", "tutorial", "rewards", "finish", "postcards", "screen",
                                   "promo widget", "finish", "promo"));

    struct Case {
        const char* name;
        std::function<void(PostcardEventBundleData&)> change;
        std::string error;
    };
    const Case cases[] = {
        {"a gradient promo without its content",
         [](PostcardEventBundleData& b) { b.promoPopupType = PostcardPromoPopupType::WithGradient; },
         "Has no PromoWithGradientContentPath"},
        {"no promo, no promo content",
         [](PostcardEventBundleData& b) {
             b.promoPopupType = PostcardPromoPopupType::None;
             b.promoContentPath.clear();
         },
         ""},
        {"no sounds, before the later ones",
         [](PostcardEventBundleData& b) {
             // Two paths are missing, and the error names the one checked first: sounds come
             // before rewards in the list above.
             b.soundsPath.clear();
             b.rewardsPath.clear();
         },
         "Has no SoundsPath"},
        {"no win content", [](PostcardEventBundleData& b) { b.finishContentWinPath.clear(); },
         "Has no FinishContentWinPath"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostcardEventBundleData bundle = Bundle();
        c.change(bundle);
        // The error string is shared by all cases, so the call has to reset it: the case expecting
        // no error runs right after one that leaves a message.
        PostcardValidatorResources::RequiredPaths(bundle, error);
        EXPECT_EQ(error, c.error);
    }
}

TEST(PostcardPackagesTest, ASwapTableKeepsTheFirstOfAKeyListedTwice) {
    PostcardLocalizationKeysSwapDictionary swaps(std::vector<LocalizationItem>{
        {"um_postcard_title", "um_postcard_title_winter"}, {"um_postcard_title", "um_postcard_title_spring"}});
    std::string error;
    // A key listed twice is no validation error; it is settled in the lookup, where the first
    // entry stays.
    EXPECT_TRUE(swaps.Validate(error));
    swaps.InitDictionary();
    std::string value;
    ASSERT_TRUE(swaps.TryGetValue("um_postcard_title", value));
    EXPECT_EQ(value, "um_postcard_title_winter");
    EXPECT_FALSE(swaps.TryGetValue("um_postcard_ok", value));

    // Made without a list, which validation tells apart from a list that has entries.
    const PostcardLocalizationKeysSwapDictionary none;
    EXPECT_FALSE(none.Validate(error));
    EXPECT_EQ(error, "array is null");
}

TEST(PostcardPackagesTest, TheRewardPopupPutsTheAwardFirstAndAddsUpRewardsOfOneType) {
    PostcardEventRewardsSliderPagesScriptable asset;
    asset.AwardPageSolo = "award solo";
    asset.AwardPageAdditional = "award beside";
    // Type 1 has two pages and the first one counts. When "hints" is missing from the package,
    // "hints again" does not replace it and the reward is dropped. Type 3 has no page, so it
    // cannot be shown.
    asset.CommonRewardPages = {{1, "hints"}, {2, "coins"}, {1, "hints again"}};
    const auto all = [](const std::string&) { return true; };
    using Page = SubControllerUi::RewardPage;
    const std::vector<PostcardEventBalanceReward> rewards = {
        {.rewardType = 1, .amount = 2}, {.rewardType = 2, .amount = 100}, {.rewardType = 1, .amount = 3}};

    // The award takes its "beside" page because others follow it. The two type 1 rewards share one
    // page with 2 + 3 = 5, at the place of the first.
    EXPECT_THAT(SubControllerUi::ComposeRewardPages(asset, 15, rewards, all),
                ElementsAre(Page{"award beside", true, 15}, Page{"hints", false, 5}, Page{"coins", false, 100}));
    // No showable reward: the award alone, on its solo page.
    EXPECT_THAT(SubControllerUi::ComposeRewardPages(asset, 15, {{.rewardType = 3, .amount = 1}}, all),
                ElementsAre(Page{"award solo", true, 15}));
    // Nothing at all opens nothing.
    EXPECT_THAT(SubControllerUi::ComposeRewardPages(asset, std::nullopt, {}, all), IsEmpty());
    // A page that the package lacks is left out.
    EXPECT_THAT(SubControllerUi::ComposeRewardPages(asset, std::nullopt, rewards,
                                                    [](const std::string& name) { return name != "hints"; }),
                ElementsAre(Page{"coins", false, 100}));
}

TEST(PostcardPackagesTest, TheWalletBoostAndTheLockedCountRoundAsTheCardsShowThem) {
    // The result is only the part on top of the base amount: 7 × (2 − 1) = 7, and a factor of 1
    // adds nothing. With 1.5 it is 3.5, which rounds to 4.
    EXPECT_EQ(PostcardFeatureWidgetsDataProvider::ExtraCurrency(2, 7), 7u);
    EXPECT_EQ(PostcardFeatureWidgetsDataProvider::ExtraCurrency(1.5f, 7), 4u);
    EXPECT_EQ(PostcardFeatureWidgetsDataProvider::ExtraCurrency(1, 7), 0u);
    // Halves go to the even neighbour.
    EXPECT_EQ(PostcardFeatureWidgetsDataProvider::LockedCount(5, 0.5f), 2);
    // 3 × 0.5 = 1.5 goes up to 2, while 5 × 0.5 = 2.5 above goes down to 2; rounding halves up
    // would give 3 there.
    EXPECT_EQ(PostcardFeatureWidgetsDataProvider::LockedCount(3, 0.5f), 2);
    EXPECT_EQ(PostcardFeatureWidgetsDataProvider::LockedCount(5, 0.6f), 3);
}

}  // namespace
}  // namespace veltrix::postcard

namespace veltrix::postcard::test {
namespace {

TEST(PostcardPackagesTest, TheLockedPopupFillsThePackagesFormatsAndKeepsOnesThatDoNotFit) {
    struct Case {
        const char* text;
        const char* slider;
        std::pair<std::string, std::string> shown;
    };
    // The text knows one value, {0} = 5. The slider knows two, {0} = 3 and {1} = 5, so "{1} - {0}"
    // swaps them to "5 - 3", and the 00 format pads 5 to "05".
    const Case cases[] = {
        {"Win {0} levels", "{0}/{1}", {"Win 5 levels", "3/5"}},
        {"{0:00} to go", "{1} - {0}", {"05 to go", "5 - 3"}},
        // A translation may name a value that is not there, or break its braces: it shows unfilled.
        {"Win {1} levels", "{0}/{1}/{2}", {"Win {1} levels", "{0}/{1}/{2}"}},
        {"Win {0 levels", "{x}", {"Win {0 levels", "{x}"}},
    };
    for (const Case& test : cases) {
        // An index with no value leaves the whole text as written: in "{0}/{1}/{2}" the first two
        // stay unfilled as well.
        EXPECT_EQ(SubControllerUi::FillLockedTexts(test.text, test.slider, 5, 3), test.shown) << test.text;
    }
}

}  // namespace
}  // namespace veltrix::postcard::test
