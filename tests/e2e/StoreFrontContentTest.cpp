#include <gmock/gmock.h>

#include "GameTest.h"
#include "StoreSections.h"
#include "core/container/ProjectContext.h"
#include "engine/base/DateTime.h"
#include "game_data/profiles/UserProfileManager.h"
#include "localization/BuiltInLocalization.h"
#include "localization/files/LocalizationTextFileProvider.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/window/StoreFrontSection.h"
#include "support/localization/BuiltInStrings.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::test {
namespace {

using namespace screens;
using testing::ElementsAre;

class StoreFrontContentTest : public GameTest {
protected:
    void OpenStore() {
        Do("open store");
        Do("wait 1.5");
    }

    void CloseStore() {
        Do("back");
        Do("until main_screen");
    }

    size_t Impressions() {
        const Json answer = Do("events");
        _impressions += std::ranges::count_if(answer["events"], [](const Json& event) {
            return event["name"] == "inapp_screen_impression" && event["params"].value("placement", "") == "store";
        });
        return _impressions;
    }

    static std::vector<std::string> Sections() { return StoreSections(); }

private:
    /// The driver hands each event out once.
    size_t _impressions = 0;
};

TEST_F(StoreFrontContentTest, AnItemIsSeenOncePerOpeningAndAnOfferlessPlacementHides) {
    Do("progress 13");
    Do("wait 1");
    OpenStore();
    // The paid items: the rotation's one offer, four coin packs, two bundles and the removal of ads. The free ones
    // have no product to report.
    EXPECT_EQ(Impressions(), 8u);
    Do("wait 2");
    EXPECT_EQ(Impressions(), 8u) << "the refresh a second after opening shows the same items";
    CloseStore();
    OpenStore();
    EXPECT_EQ(Impressions(), 16u);

    CloseStore();
    // As after an offer's purchase: the rotation offers nothing for a day.
    core::ProjectContext::Require<StoreFrontController>().SetOfferPurchaseTimeAndCooldown(DateTime::UtcNow().ticks,
                                                                                          24 * 60);
    OpenStore();
    EXPECT_THAT(Sections(), ElementsAre("coins", "bundles", "no_ads"));
}

// With a clock that goes only forward, an offer's cooldown lasts its minutes from the purchase: none without a purchase
// time or with one past the last date, and none for a cooldown of 0.
TEST_F(StoreFrontContentTest, AnOffersCooldownLastsItsMinutesFromThePurchase) {
    Do("progress 13");
    auto& storeFront = core::ProjectContext::Require<StoreFrontController>();
    const int64_t now = DateTime::UtcNow().ticks;
    const int64_t minute = TimeSpan::FromMinutes(1).ticks;
    struct Case {
        int64_t purchased;
        int32_t minutes;
        bool isActive;
    };
    const Case cases[] = {
        {now, 60, true},
        {now - 59 * minute, 60, true},
        {now - 60 * minute, 60, false},
        {now, 0, false},
        {now - 10 * minute, -5, false},
        {0, 60, false},
        {-1, 60, false},
        {DateTime::MaxValue().ticks + 1, 60, false},
    };
    for (const Case& c : cases) {
        storeFront.SetOfferPurchaseTimeAndCooldown(c.purchased, c.minutes);
        EXPECT_EQ(storeFront.IsOfferCooldownActive(), c.isActive)
            << (now - c.purchased) / minute << " minutes ago, " << c.minutes << " of cooldown";
    }
}

// A clock set back two days after an offer's purchase neither lengthens its day of cooldown nor holds it still: it
// ends a day after the clock went back, and the rotation offers again.
TEST_F(StoreFrontContentTest, AClockSetBackNeverLengthensTheCooldownAfterAnOffersPurchase) {
    Do("progress 13");
    auto& storeFront = core::ProjectContext::Require<StoreFrontController>();
    storeFront.SetOfferPurchaseTimeAndCooldown(DateTime::UtcNow().ticks, 24 * 60);
    Do("skip -172800");
    EXPECT_TRUE(storeFront.IsOfferCooldownActive());
    Do("skip 82800");
    EXPECT_TRUE(storeFront.IsOfferCooldownActive());
    Do("skip 3601");
    EXPECT_FALSE(storeFront.IsOfferCooldownActive());
    OpenStore();
    EXPECT_THAT(Sections(), ElementsAre("offers", "coins", "bundles", "no_ads"));
}

// Its sections are shown again whenever the ads' state changes: the offers' own group goes with the last offer, and
// comes back with the next.
TEST_F(StoreFrontContentTest, OnATabletTheOffersGroupFollowsTheRotation) {
    options.host.size = {820, 1180};
    Launch();
    Do("progress 13");
    Do("wait 1");
    OpenStore();
    const auto group = [] {
        for (auto* section :
             ui::WindowsManager::Current()->GetNode()->GetComponentsInChildren<StoreFrontSection>(true)) {
            if (section->Id() == "offers") return section->GetNode()->Parent();
        }
        throw std::runtime_error("no offers section");
    };
    ASSERT_TRUE(group()->IsActiveSelf());

    auto& storeFront = core::ProjectContext::Require<StoreFrontController>();
    auto& profile = core::ProjectContext::Require<game_data::UserProfileManager>();
    storeFront.SetOfferPurchaseTimeAndCooldown(DateTime::UtcNow().ticks, 24 * 60);
    profile.ExtendAdFreeTime(TimeSpan::FromMinutes(1));
    Do("wait 0.1");
    EXPECT_FALSE(group()->IsActiveSelf());

    storeFront.SetOfferPurchaseTimeAndCooldown(0, 0);
    profile.ExtendAdFreeTime(TimeSpan::FromMinutes(1));
    Do("wait 0.1");
    EXPECT_TRUE(group()->IsActiveSelf());
    EXPECT_THAT(Sections(), ElementsAre("offers", "coins", "bundles", "no_ads"));
}

// A section writes its items in the language of the controller that it was given, which need not be the one in force.
TEST_F(StoreFrontContentTest, ASectionWritesItsItemsInTheLanguageThatItWasGiven) {
    Do("progress 13");
    OpenStore();
    const auto device = std::make_shared<FixedLanguages>(localization::LanguageList{{"de"}});
    const auto provider = std::make_shared<localization::LocalizationTextFileProvider>(
        device.get(), localization::BuiltInLanguageFiles(), localization::BuiltInCultures());
    provider->Initialize();
    localization::LocalizationControllerBase german(provider);
    german.Initialize();

    auto& storeFront = core::ProjectContext::Require<StoreFrontController>();
    auto& profile = core::ProjectContext::Require<game_data::UserProfileManager>();
    auto& current = core::ProjectContext::Require<localization::ILocalizationController>();
    StoreFrontSection* bundles = nullptr;
    for (auto* section : ui::WindowsManager::Current()->GetNode()->GetComponentsInChildren<StoreFrontSection>()) {
        if (section->Id() == "bundles") bundles = section;
    }
    ASSERT_NE(bundles, nullptr);

    struct Case {
        localization::ILocalizationController* language;
        const char* coins;
    };
    for (const Case& c : {Case{&german, "3.000"}, Case{&current, "3,000"}}) {
        bundles->Init(storeFront, *c.language, profile, "test");
        bundles->UpdateContent("", storeFront.GetItemsInPlacement("bundles"));
        const auto views = bundles->GetNode()->GetComponentsInChildren<StoreFrontItem>();
        const auto small = std::ranges::find(views, "skeinway_storefront_bundle_small",
                                             [](const StoreFrontItem* view) { return view->Settings().itemData.id; });
        ASSERT_NE(small, views.end());
        const StoreFrontItemSettings& settings = (*small)->Settings();
        EXPECT_EQ(settings.currencies.at(game_data::StoreFrontCurrencies::Coins).textElements.at(TextLabelType::Value),
                  c.coins);
        EXPECT_EQ(settings.textElements.at(TextLabelType::Title), c.language->GetValueByKey("store_bundle_small"));
    }
    EXPECT_NE(german.GetValueByKey("store_bundle_small"), current.GetValueByKey("store_bundle_small"));
}

}  // namespace
}  // namespace veltrix::test
