/*
 * Plays the store through the running game: it opens menus, taps buttons found in the driver's
 * listing of the screen, and reads back balances, sections, events and screens. A purchase has two
 * steps: the item's own button, or Start, raises the busy screen, and then Buy or Cancel under
 * Backdrop settles the payment. Service reaches the controllers directly where a test needs a
 * state that taps would not give. Time moves by wait, which runs the game on, or by skip, which
 * shifts its clock. The driver hands out events once, so tests read them to clear old ones before
 * they count new ones.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "GameTest.h"
#include "StoreSections.h"
#include "core/app/ApplicationUtils.h"
#include "core/container/ProjectContext.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Problems.h"
#include "engine/scene/Application.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/profiles/SystemProfileData.h"
#include "game_data/profiles/SystemProfileManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/features/IFullScreenOfferService.h"
#include "game_services/purchases/IStoreFacade.h"
#include "game_services/purchases/StoreController.h"
#include "platform/ads/IAdsManager.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/StoreManager.h"
#include "screens/store/catalogue/StoreFrontJson.h"
#include "screens/store/items/FullScreenOfferRemoveAdsCell.h"
#include "screens/store/items/GiftStoreFrontItem.h"
#include "screens/store/items/StoreFrontItem.h"
#include "screens/store/menu/MainMenuNoAdsTimerController.h"
#include "screens/store/offers/IOfferRotationService.h"
#include "screens/store/resources/StoreFrontResourceManager.h"
#include "screens/store/window/StoreFrontContentController.h"
#include "screens/store/window/StoreFrontSection.h"
#include "server/LocalServer.h"
#include "sound/PlaybackController.h"
#include "storage/LocalStorage.h"
#include "storage/Serializer.h"
#include "support/core/FileFault.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::test {
namespace {

using namespace screens;
using game_data::UserProfileManager;
using game_services::IFullScreenOfferService;
using game_services::PromoPlacement;
using testing::ElementsAre;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
// The catalogue's ids carry this prefix. Start and Buy add it and Offer cuts it off, so the tests
// use short names such as coins_1000.
const std::string kPrefix = "skeinway_storefront_";

// Resolves from the current project container at each call; after a relaunch, ask again instead of
// keeping the reference.
template <class T>
T& Service() {
    return core::ProjectContext::Require<T>();
}

class StoreTest : public GameTest {
protected:
    // The promotion tests pass 17, one level below the 18 at which the full-screen offers begin to
    // show.
    void OpenMenu(int levels = 13) {
        Do("progress " + std::to_string(levels));
        Do("wait 1");
    }

    void OpenStore() {
        OpenMenu();
        Do("open store");
        Do("wait 1.5");
    }

    /// The first visible item whose path has `within` and ends in `name`; null for none.
    Json Find(const std::string& within, const std::string& name) {
        const Json ui = Do("ui");
        for (const Json& item : ui["items"]) {
            const std::string path = item["path"];
            // The slash makes the name match the whole last part of the path, so Buy does not
            // match a node called QuickBuy.
            if (path.find(within) != std::string::npos && path.ends_with("/" + name)) return item;
        }
        return {};
    }

    // The rect holds x, y, width and height, so 10, 20, 100, 40 is tapped at 60, 40. When nothing
    // is found, Find gives null and at throws, which fails the test at the press that went wrong.
    void Press(const std::string& within, const std::string& name) {
        const Json rect = Find(within, name).at("rect");
        const auto middle = [&](int axis) { return rect[axis].get<float>() + rect[axis + 2].get<float>() / 2; };
        GetDriver().Tap({middle(0), middle(1)});
        Do("wait 0.2");
    }

    // Goes straight to the controller and so works from the main menu too. An unknown item fails
    // at value(). The purchase is left waiting for its answer under Backdrop.
    void Start(const std::string& item) {
        auto& storeFront = Service<StoreFrontController>();
        storeFront.StartPurchase({storeFront.GetItemById(kPrefix + item).value()}, "");
        Do("wait 0.1");
    }

    void Buy(const std::string& item) {
        Start(item);
        Press("Backdrop", "Buy");
    }

    // The clock jumps at once, and the wait then gives the game's timers a chance to notice.
    // Negative seconds set the clock back.
    void Skip(int seconds) {
        Do("skip " + std::to_string(seconds));
        Do("wait 1.5");
    }

    // Gives the parameters alone. Reading takes the waiting events of other names too, so two
    // names cannot be asked for one after the other about the same moment.
    Json Events(const std::string& name) {
        Json found = Json::array();
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] == name) found.push_back(event["params"]);
        }
        return found;
    }

    /// The text of the first countdown under a path that has `within`; empty for none.
    std::string Countdown(const std::string& within) {
        const Json ui = Do("ui");
        for (const Json& item : ui["items"]) {
            const std::string path = item["path"];
            // The key is checked before it is read, because indexing a const JSON object by a
            // missing key is undefined.
            if (path.find(within) != std::string::npos && path.find("/Timer/") != std::string::npos &&
                item.contains("text") && item["text"].is_string() && item["text"] != "") {
                return item["text"];
            }
        }
        return "";
    }

    /// The menu's promotion; its close callbacks count in `_promoCloses`.
    bool Promote() {
        // The callback runs for a refused promotion as well as for one that was shown and closed,
        // so a false result also raises the count by one.
        return Service<IFullScreenOfferService>().TryShowPromoForPlacement(PromoPlacement::MainScreen,
                                                                           {&_promoOwner, [this] { ++_promoCloses; }});
    }

    static std::vector<std::string> Sections() { return StoreSections(); }

    std::string Offer() {
        const auto offer = Service<IOfferRotationService>().GetCurrentRotationOffer();
        return offer ? offer->id.substr(kPrefix.size()) : "none";
    }

    int Count(const char* currency = "Coins") { return Do("state")["inventory"][currency]; }
    std::string Screen() { return Do("state")["screen"]; }
    server::LocalServer& Server() { return *GetDriver().GetGame().Server(); }

    // Owns the callback passed by Promote. The callback captures the fixture, and this member
    // lives no longer than the fixture does.
    Object _promoOwner;
    int _promoCloses = 0;
};

TEST_F(StoreTest, ShowsTheSectionsInOrderAndGrantsAPurchaseOnce) {
    OpenStore();
    EXPECT_THAT(Sections(), ElementsAre("offers", "coins", "bundles", "no_ads"));
    EXPECT_EQ(Events("inapp_screen_impression").size(), 8u);
    const int coins = Count();

    Press("coins_1000", "Buy");
    EXPECT_EQ(Screen(), "busy_screen");
    // The first press merely opened the payment; this one accepts it, and the coins come after it.
    Press("Backdrop", "Buy");
    Do("until currency_add_screen");
    EXPECT_EQ(Count(), coins + 1000);
    const Json results = Events("inapp_screen_result");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["response"], "success");
    EXPECT_EQ(results[0]["item_name"], "coins_1000");

    // The balance now comes from the saves. A second grant at start would show as coins + 2000.
    Launch();
    OpenMenu();
    EXPECT_EQ(Count(), coins + 1000);
}

TEST_F(StoreTest, TheOpenersItemCallIsCarriedAndEveryTapStartsItsPurchase) {
    OpenMenu();
    int calls = 0;
    // Refuses whatever it is asked about and counts the questions. The busy screen with a count of
    // 0 shows that the tap started the purchase without consulting it.
    const ItemClickFilter refuse = [&](const StoreFrontItemSettings&) { return ++calls, false; };
    ASSERT_NE(Service<StoreFrontController>().OpenStoreWindow(Service<ui::IWindowsManager>(), "test", refuse), nullptr);
    Do("wait 1.5");
    Press("coins_1000", "Buy");
    EXPECT_EQ(Screen(), "busy_screen");
    EXPECT_EQ(calls, 0);
}

TEST_F(StoreTest, ACancelledOrDeclinedPurchaseGrantsNothing) {
    OpenStore();
    const int coins = Count();
    // With this set, Buy on the payment sheet is declined as well, so the loop's two buttons cover
    // a cancelled payment and a refused one.
    Do(R"(native Store {"fail": true})");
    for (const char* button : {"Cancel", "Buy"}) {
        Press("coins_1000", "Buy");
        Press("Backdrop", button);
        Do("until store_purchase_failed");
        const Json results = Events("inapp_screen_result");
        // One result in both rounds, since reading the events in the first round has taken that
        // round's result away.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0]["response"], "failed");
        Do("back");
        Do("until store");
    }
    EXPECT_EQ(Count(), coins);
}

TEST_F(StoreTest, APaidPurchaseOutlastsAGiftAnotherProductAndTheBusyOverlay) {
    OpenMenu();
    const int coins = Count();
    // The payment for the 5000 coins stays unanswered while a free gift is granted and a
    // completion for an unknown product arrives. Neither may end it or take its place.
    Start("coins_5000");
    Start("free_coins_360");
    Service<game_services::IStoreFacade>().PurchaseComplete.Raise({{"another.product", "1"}});
    // Longer than the five seconds of the busy overlay, so the payment is accepted when nothing on
    // screen waits for it any more.
    Do("wait 5.5");
    EXPECT_EQ(Screen(), "main_screen");
    // Drops the gift's events, so the single result counted below belongs to the paid purchase.
    Do("events");

    Press("Backdrop", "Buy");
    EXPECT_EQ(Count(), coins + 50 + 5000);
    EXPECT_EQ(Events("inapp_screen_result").size(), 1u);
}

TEST_F(StoreTest, TheBusyOverlayIgnoresTheBackKeyAndGoesAwayAfterFiveSeconds) {
    OpenMenu();
    // Raised by hand for a product that no payment will settle, so the overlay's own timeout is
    // what takes it away.
    Service<game_services::IStoreFacade>().PurchaseBegan.Raise("another.product");
    Do("wait 0.1");
    Do("back");
    EXPECT_EQ(Screen(), "busy_screen");
    Do("wait 5");
    EXPECT_EQ(Screen(), "main_screen");
}

TEST_F(StoreTest, AFailureIsReportedOnlyForThePurchaseThatBegan) {
    OpenMenu();
    Do("events");
    auto& store = Service<game_services::IStoreFacade>();
    // No purchase had begun, so this failure belongs to nobody and must leave no result event.
    store.PurchaseFailed.Raise({"another.product", "cancelled"});
    EXPECT_THAT(Events("inapp_screen_result"), ElementsAre());

    Do(R"(native Store {"fail": true})");
    // Bought through the facade and not from a store item, so the result names the product but has
    // no item_name.
    store.PurchaseRemoveAds();
    Do("wait 0.1");
    Press("Backdrop", "Cancel");
    const Json results = Events("inapp_screen_result");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["response"], "failed");
    EXPECT_EQ(results[0]["type"], game_services::StoreController::kRemoveAdsProductId);
    EXPECT_FALSE(results[0].contains("item_name"));
}

TEST_F(StoreTest, APurchaseIsGrantedExactlyOnceWhereverTheGameIsKilled) {
    OpenMenu();
    // Buys the small bundle, kills the game during or after the payment, starts it again and
    // checks that the contents came once. The result tells whether the planned file fault fired,
    // which is what drives the last loop.
    const auto buyAndRestart = [&](const std::string& where, std::optional<FileFault::Plan> cut) {
        SCOPED_TRACE(where);
        const int coins = Count();
        const int wands = Count("BoosterWand");
        Start("bundle_small");
        std::optional<FileFault> fault;
        // Armed after Start, so the count of file operations begins with the answer to the
        // payment.
        if (cut) fault.emplace(*cut);
        Press("Backdrop", "Buy");
        // Read before the kill, which is handed the fault.
        const bool wasCut = fault && fault->Fired();
        Kill(fault);

        Launch();
        UntilMainMenu();
        // The expected amounts are the same wherever the cut fell: 3000 would be missing after a
        // lost grant, and 6000 would be there after a doubled one.
        EXPECT_EQ(Count(), coins + 3000);
        EXPECT_EQ(Count("BoosterWand"), wands + 2);
        EXPECT_NEAR(Service<UserProfileManager>().AdFreeTimeRemaining().TotalHours(), 72, 0.1);
        // Four days outlast the bundle's 72 hours. The next round thus starts without ad-free time
        // and can expect 72 hours again.
        Skip(4 * kDay);
        return wasCut;
    };

    Do(R"(native Store {"answers": false})");
    buyAndRestart("before the game hears of it", {});
    Do(R"(native Store {"finishes": false})");
    buyAndRestart("before the transaction is finished", {});
    // Cuts the first file operation, then the second and so on, with a whole purchase for each.
    // The round in which the fault finds no operation left to cut returns false and ends the loop.
    int at = 1;
    while (buyAndRestart("at file operation " + std::to_string(at), {{.at = at, .kind = FileFault::Kind::Cut}})) ++at;
    // Ending at 6 means that operations 1 to 5 were each cut once. A smaller number would mean
    // that the rounds hardly touched the saving.
    EXPECT_GT(at, 5);
}

TEST_F(StoreTest, AdFreeTimeShowsItsTimerSurvivesARestartAndEnds) {
    OpenMenu();
    EXPECT_TRUE(Find("NoAdsTimer", "Pill").is_null());
    Buy("bundle_small");
    EXPECT_FALSE(Service<platform::IAdsManager>().IsBannerEnable());

    Launch();
    UntilMainMenu();
    Do("wait 1.5");
    EXPECT_FALSE(Service<platform::IAdsManager>().IsBannerEnable());
    EXPECT_TRUE(Find("", "FloatingRemoveAdsController").is_null());
    // The tooltip that this opens goes away by itself; the test waits for the menu without
    // pressing anything else.
    Press("NoAdsTimer", "Pill");
    Do("until no_ads_tooltip");
    Do("until main_screen 6");

    Buy("bundle_small");
    // Purchases do not add up while more than two days are left: a second 72 hours on top would
    // give nearly 144.
    EXPECT_LT(Service<UserProfileManager>().AdFreeTimeRemaining().TotalHours(), 72) << "two days are enough in hand";

    // 72 hours less a day, less the seconds played, is just under 48, the point at which the menu
    // offers to remove ads again. Two more days use up the rest.
    Skip(kDay);
    EXPECT_FALSE(Find("", "FloatingRemoveAdsController").is_null());
    Skip(2 * kDay);
    EXPECT_TRUE(Find("NoAdsTimer", "Pill").is_null());
    EXPECT_TRUE(Service<platform::IAdsManager>().IsBannerEnable());

    // The two largest units are shown and the rest is dropped: 27.5 hours lose their 30 minutes,
    // and 7530 seconds, which are 2 h 5 min 30 s, lose their 30 seconds.
    EXPECT_EQ(MainMenuNoAdsTimerController::FormatTime(TimeSpan::FromHours(27.5)), "1d 3h");
    EXPECT_EQ(MainMenuNoAdsTimerController::FormatTime(TimeSpan::FromSeconds(7530)), "2h 5m");
    EXPECT_EQ(MainMenuNoAdsTimerController::FormatTime(TimeSpan::FromSeconds(59)), "0m 59s");
}

// An item that grants ad-free time names its days (fraction dropped) while the player has under 48 hours of it; a
// price goes behind its loader within a second of going offline and comes back as soon.
TEST_F(StoreTest, AnItemShowsItsAdFreeDaysUnderTwoDaysInHandAndItsPriceOnlyOnline) {
    // Searches hidden nodes too, and throws for a missing item so that a wrong id is not mistaken
    // for a hidden view.
    const auto item = [](const std::string& id) -> StoreFrontItem& {
        for (auto* view : ui::WindowsManager::Current()->GetNode()->GetComponentsInChildren<StoreFrontItem>(true)) {
            if (view->Settings().itemData.id == kPrefix + id) return *view;
        }
        throw std::runtime_error("no item " + id);
    };
    // Looks at the node's own switch, not at its parents'. A null node counts as not shown.
    const auto isShown = [](const Node* node) { return node && node->IsActiveSelf(); };
    struct Case {
        const char* id;
        const char* days;
    };
    const Case cases[] = {{"bundle_small", "3 d"}, {"bundle_large", "30 d"}};
    const auto expectAdFree = [&](bool shown, const char* hours) {
        for (const Case& c : cases) {
            const StoreFrontItemSlots& slots = item(c.id).slots;
            EXPECT_EQ(isShown(slots.noAdsLayout), shown) << c.id << " at " << hours;
            // Where an item has a regular layout, exactly one of the two is switched on.
            if (slots.regularLayout) EXPECT_NE(isShown(slots.regularLayout), shown) << c.id << " at " << hours;
            ASSERT_FALSE(slots.removeAdsDurations.empty()) << c.id;
            EXPECT_EQ(slots.removeAdsDurations.front()->Text(), c.days) << c.id;
        }
    };

    OpenStore();
    expectAdFree(true, "0 hours");
    // The store is open while the time is added, so the items have to follow the change without
    // being opened again.
    Service<UserProfileManager>().ExtendAdFreeTime(TimeSpan::FromHours(47));
    Do("wait 0.5");
    expectAdFree(true, "47 hours");
    Do("back");
    Do("wait 1");
    // A minute over, for the seconds that the game has run since.
    Service<UserProfileManager>().ExtendAdFreeTime(TimeSpan::FromHours(1) + TimeSpan::FromMinutes(1));
    Do("open store");
    Do("wait 1.5");
    expectAdFree(false, "48 hours");

    const StoreFrontItemSlots& coins = item("coins_1000").slots;
    ASSERT_TRUE(coins.price && coins.priceLoader);
    const std::string price = coins.price->Text();
    EXPECT_FALSE(price.empty());
    EXPECT_TRUE(isShown(coins.price->GetNode()));
    EXPECT_FALSE(isShown(coins.priceLoader));
    Do("online off");
    // Slightly over the second within which the items notice the change of connection.
    Do("wait 1.1");
    EXPECT_FALSE(isShown(coins.price->GetNode())) << "offline";
    EXPECT_TRUE(isShown(coins.priceLoader)) << "offline";
    Do("online on");
    Do("wait 1.1");
    EXPECT_TRUE(isShown(coins.price->GetNode())) << "online again";
    EXPECT_FALSE(isShown(coins.priceLoader)) << "online again";
    EXPECT_EQ(coins.price->Text(), price);
}

TEST_F(StoreTest, RemovedAdsAreRestoredAfterTheSavesAreDeleted) {
    // The result events, as "response restore product".
    const auto restore = [&](const std::string& result) {
        // Clears earlier results, so the returned list holds what this restore reported.
        Do("events");
        Service<game_services::IStoreFacade>().RestorePurchases();
        EXPECT_EQ(Screen(), "busy_screen");
        Do("until " + result);
        Do("back");
        Do("wait 1");
        std::vector<std::string> results;
        for (const Json& event : Events("inapp_screen_result")) {
            results.push_back(event["response"].get<std::string>() + " " + event["restore"].dump() + " " +
                              event["type"].get<std::string>());
        }
        return results;
    };
    OpenStore();
    // With nothing bought, a restore still succeeds, but it names no product and ends on a message
    // of its own.
    EXPECT_THAT(restore("restore_purchase_success_no"), ElementsAre("success 1 none"));
    Buy("remove_ads");
    Do("wait 1");
    EXPECT_THAT(Sections(), ElementsAre("offers", "coins", "bundles"));

    const std::string saves = core::ApplicationUtils::SaveDirectory();
    // The game is closed before its folder goes, so that it cannot write the old profile back. The
    // purchase then survives in the store's own records alone.
    Quit();
    std::filesystem::remove_all(saves);
    OpenMenu();
    Do("online off");
    EXPECT_THAT(restore("restore_purchase_error"), ElementsAre("failed 1 none"));
    // A failed restore must not grant anything, so ads are still on until the one made online.
    EXPECT_TRUE(Service<UserProfileManager>().IsAdsEnabled());
    Do("online on");
    EXPECT_THAT(restore("restore_purchase_success"),
                ElementsAre("success 1 " + std::string(game_services::StoreController::kRemoveAdsProductId)));
    EXPECT_TRUE(Service<UserProfileManager>().IsAdsDisabledPermanent());
}

TEST_F(StoreTest, OffersRotateByDayAndMoveOnAfterAPurchase) {
    OpenMenu();
    const auto nextDays = [&](int count) {
        std::vector<std::string> offers;
        while (count-- > 0) {
            Skip(kDay);
            offers.push_back(Offer());
        }
        return offers;
    };
    EXPECT_EQ(Offer(), "starterpack");
    // Day 0 belongs to the starter pack; after it the special and master offers alternate, which
    // puts the special offer on days 1 and 3.
    EXPECT_THAT(nextDays(3), ElementsAre("specialoffer", "masteroffer", "specialoffer"));
    Buy("specialoffer");
    EXPECT_EQ(Offer(), "none");

    Launch();
    UntilMainMenu();
    EXPECT_EQ(Offer(), "none");
    // Bought on day 3, the special offer leaves the rest of that day empty. From day 4 the super
    // offer stands in its place, in turn with the master offer.
    EXPECT_THAT(nextDays(3), ElementsAre("masteroffer", "superoffer", "masteroffer"));
}

// The rotation takes turns among the offers that it is given, leaving out those that they lack.
TEST_F(StoreTest, TheRotationLeavesOutTheOffersThatItIsNotGiven) {
    OpenMenu();
    auto& storeFront = Service<StoreFrontController>();
    const auto onDay = [&](int day, std::vector<std::string> names) {
        // The extra hour keeps the time off a day's edge: day 2 means an opening 49 hours ago, and
        // 49 / 24 gives 2.
        storeFront.SetFirstOpenTime(DateTime::UtcNow().AddHours(-24 * day - 1).ticks);
        std::vector<IOfferRotationService::Item> items;
        for (const std::string& name : names) items.push_back(storeFront.GetItemById(kPrefix + name).value());
        const auto offer = Service<IOfferRotationService>().GetCurrentRotationOffer(items);
        return offer ? offer->id.substr(kPrefix.size()) : "none";
    };
    EXPECT_EQ(onDay(0, {"specialoffer", "masteroffer"}), "none") << "without the starter pack, nothing on day 0";
    EXPECT_EQ(onDay(2, {}), "none");
    // The super offer does not step in for the special offer just because that one is missing; the
    // master offer fills the special offer's days as well.
    for (const int day : {1, 2, 3}) EXPECT_EQ(onDay(day, {"masteroffer", "superoffer"}), "masteroffer") << day;

    // Bought with no start day stored, the master offer starts the cycle on its own day; a start day stored stays.
    onDay(3, {});
    Buy("masteroffer");
    EXPECT_EQ(storeFront.GetRotationCycleStartDayIndex(), 3);
    // A start day that differs from today's index of 3, so that a purchase which overwrote it
    // would show.
    storeFront.SetRotationCycleStartDayIndex(1);
    Buy("masteroffer");
    EXPECT_EQ(storeFront.GetRotationCycleStartDayIndex(), 1);
}

TEST_F(StoreTest, AnOffersCountdownEndsWithItsPeriodAndTheRotationsWithItsDay) {
    OpenMenu();
    auto& storeFront = Service<StoreFrontController>();
    auto& rotation = Service<IOfferRotationService>();
    // Taken once and compared exactly. No driver command runs after this, so the game's clock
    // stands still until the end of the test.
    const DateTime now = DateTime::UtcNow();
    IOfferRotationService::Item offer = storeFront.GetItemById(kPrefix + "specialoffer").value();

    // Periods count from the first opening: 90 minutes in, a 60-minute one ends at 120 and the day at 24 hours.
    offer.cooldown = 60;
    storeFront.SetFirstOpenTime(now.AddMinutes(-90).ticks);
    EXPECT_EQ(rotation.CalculateEndTime(offer), now.AddMinutes(30));
    EXPECT_EQ(rotation.GetRotationEndTime(), now.AddMinutes(-90).AddHours(24));
    EXPECT_EQ(rotation.GetCurrentDayIndex(), 0);
    offer.cooldown = 0;
    EXPECT_EQ(rotation.CalculateEndTime(offer), DateTime()) << "no cooldown, no countdown";

    // 25 hours in is one hour into day 1, which ends at 48 hours and so 23 hours from now.
    storeFront.SetFirstOpenTime(now.AddHours(-25).ticks);
    EXPECT_EQ(rotation.GetCurrentDayIndex(), 1);
    EXPECT_EQ(rotation.GetRotationEndTime(), now.AddHours(23));
    storeFront.SetFirstOpenTime(now.AddHours(5).ticks);
    EXPECT_EQ(rotation.GetCurrentDayIndex(), 0) << "a first opening ahead of the clock";

    // With none stored, the countdown gives nothing and stores nothing; the rotation's end starts the count now.
    storeFront.SetFirstOpenTime(0);
    offer.cooldown = 60;
    // Asked before the rotation's end, because that call stores a first opening and would hide
    // what this one leaves alone.
    EXPECT_EQ(rotation.CalculateEndTime(offer), DateTime());
    EXPECT_EQ(storeFront.FirstOpenTime(), 0);
    EXPECT_EQ(rotation.GetRotationEndTime(), now.AddHours(24));
    EXPECT_EQ(storeFront.FirstOpenTime(), now.ticks);
}

TEST_F(StoreTest, AFullScreenOfferKeepsToItsTimerAndConfirmsItsPurchase) {
    OpenMenu(17);
    EXPECT_FALSE(Promote());
    // The refusal at level 17 has called back too.
    EXPECT_EQ(_promoCloses, 1);

    Service<game_data::GameProfileManager>().SetLevelsCompleted(game_data::GameMode::Default, 18);
    ASSERT_TRUE(Promote());
    Do("until fullscreen_offer");
    Do("back");
    Do("until main_screen");
    EXPECT_FALSE(Promote());
    // Straight after closing, the offer was refused; half an hour later it may come again.
    Skip(kHour / 2);

    // The refusals and the first showing have raised the count, and what follows concerns the
    // second showing alone.
    _promoCloses = 0;
    ASSERT_TRUE(Promote());
    Do("until fullscreen_offer");
    Press("FullScreenOffer", "Buy");
    EXPECT_EQ(_promoCloses, 0) << "the busy overlay does not close the offer";
    Press("Backdrop", "Buy");
    Do("until currency_add_screen");
    EXPECT_EQ(_promoCloses, 1);
    // The offer is gone from beneath the reward screen, so closing the reward leads to the menu.
    EXPECT_EQ(Do("state")["stack"], Json({"main_screen", "currency_add_screen"}));
}

// An offer's turn ends with its rotation day: in its last second it is not opened, and once its countdown has run
// out on screen it is no longer for sale. The remove-ads offer takes no turns and stays.
TEST_F(StoreTest, AnOfferWhoseTurnHasEndedIsNotLeftForSale) {
    OpenMenu(17);
    Service<game_data::GameProfileManager>().SetLevelsCompleted(game_data::GameMode::Default, 18);
    auto& storeFront = Service<StoreFrontController>();
    // Day 1, the special offer's, ends that far from now; day 2 gives the master offer.
    const auto dayOneEndsIn = [&](double seconds) {
        // For 4 seconds the first opening lies 47:59:56 ago. Day 1 runs from 24 to 48 hours, so 4
        // seconds of it are left.
        storeFront.SetFirstOpenTime(DateTime::UtcNow().AddHours(-48).AddSeconds(seconds).ticks);
    };

    dayOneEndsIn(0.5);
    EXPECT_EQ(Offer(), "specialoffer");
    EXPECT_FALSE(Promote()) << "it would open at 0:00";
    EXPECT_EQ(_promoCloses, 1);

    dayOneEndsIn(4);
    ASSERT_TRUE(Promote());
    Do("until fullscreen_offer");
    // The range allows for the time that the window took to open.
    EXPECT_THAT(Countdown("FullScreenOffer"), testing::MatchesRegex("0:0[1-4]"));
    Skip(4);
    Do("until main_screen");
    EXPECT_EQ(Screen(), "main_screen");
    // One call for the refusal and one for the offer that closed when its time ran out.
    EXPECT_EQ(_promoCloses, 2);
    EXPECT_EQ(Offer(), "masteroffer");

    // Day 2 has begun by now. Moving the first opening again brings back the end of day 1, so the
    // remove-ads offer passes the same moment.
    dayOneEndsIn(4);
    Service<IFullScreenOfferService>().ShowRemoveAdsPromo();
    Do("until fullscreen_offer");
    Skip(4);
    EXPECT_EQ(Screen(), "fullscreen_offer");
}

// On a phone the lines of the remove-ads offer share one inset, which moves them in from the column's edge by half
// the room that the widest of them leaves.
TEST_F(StoreTest, TheRemoveAdsLinesMoveInTogetherByTheRoomTheWidestLeaves) {
    OpenMenu();
    Service<IFullScreenOfferService>().ShowRemoveAdsPromo();
    Do("until fullscreen_offer");
    Do("wait 0.5");
    const auto screen = FindItems("FullScreenOfferWindow/Background").at(0)["rect"].get<std::array<float, 4>>();
    const std::vector<Json> icons = FindItems("FullScreenOfferRemoveAdsCell/check_circle");
    ASSERT_EQ(icons.size(), 3u);
    const auto icon = icons[0]["rect"].get<std::array<float, 4>>();
    const FullScreenOfferRemoveAdsCellData& cells = FullScreenOfferRemoveAdsConfig::kPhone;
    // The content is scaled to the screen, the icon with it.
    const float scale = icon[2] / 28;
    // The column is centred: at scale 1, a cell 300 wide on a screen 400 wide would start 50 from
    // the screen's left edge.
    const float columnLeft = screen[0] + (screen[2] - cells.cellWidth * scale) / 2;
    for (const Json& other : icons) EXPECT_FLOAT_EQ(other["rect"][0].get<float>(), icon[0]);
    EXPECT_GT(icon[0], columnLeft + scale);
    // The inset is largest when the text takes no width at all, which leaves half of the cell
    // without its icon and spacing. Half a unit is allowed for rounding.
    EXPECT_LE(icon[0], columnLeft + (cells.cellWidth - cells.spacing - 28) / 2 * scale + 0.5f);
}

TEST_F(StoreTest, RemoveAdsIsPromotedAfterEveryThirdInterstitialForTwoWeeks) {
    // Two weeks between the festivals, whose promos would come over the menu after the offer closes.
    options.date = DateTime::From(2026, 4, 20, 12);
    OpenMenu();
    // Reports that many interstitials as closed and then asks for the promotion of the win screen.
    // One that shows is closed again, so the next call starts from the menu.
    const auto promoteAfter = [&](int interstitials) {
        while (interstitials-- > 0)
            Service<platform::IAdsManager>().InterstitialStateChanged.Raise(platform::AdState::closed);
        if (!Service<IFullScreenOfferService>().TryShowPromoForPlacement(PromoPlacement::WinScreen)) return false;
        Do("until fullscreen_offer");
        Press("FullScreenOffer", "Close");
        Do("until main_screen");
        return true;
    };
    EXPECT_FALSE(promoteAfter(3));
    Service<game_data::GameProfileManager>().SetLevelsCompleted(game_data::GameMode::Default, 18);
    // Two are not enough and the next one completes the three. The same split is repeated below
    // with 13 days in between, which shows that the count is kept meanwhile.
    EXPECT_FALSE(promoteAfter(2));
    EXPECT_TRUE(promoteAfter(1));
    EXPECT_FALSE(promoteAfter(2));
    Skip(13 * kDay);
    EXPECT_TRUE(promoteAfter(1));
    // This brings the total to 14 days, after which even three more interstitials bring nothing.
    Skip(kDay);
    EXPECT_FALSE(promoteAfter(3));
}

TEST_F(StoreTest, FreeCoinsComeEverySixHours) {
    OpenStore();
    const int coins = Count();
    for (int gift = 1; gift <= 2; ++gift) {
        // Stops a minute short of the six hours to show that the gift is still closed, then goes
        // the rest of the way.
        Skip(6 * kHour - 60);
        EXPECT_TRUE(Find("free_coins", "Take").is_null());
        Skip(60);
        Press("free_coins", "Take");
        Do("until currency_add_screen");
        EXPECT_EQ(Count(), coins + 50 * gift);
        // The second round starts after a restart, so its six hours have to be counted from a
        // stored claim.
        Launch();
        OpenStore();
    }
}

// After a claim, a clock set back two days neither shows nor waits more than the gift's six hours.
TEST_F(StoreTest, AClockSetBackNeverStretchesTheGiftsWait) {
    OpenStore();
    Skip(6 * kHour);
    Press("free_coins", "Take");
    Do("until currency_add_screen");
    Launch();
    OpenStore();
    Skip(-2 * kDay);
    // Counted plainly from the claim, the wait would be some 54 hours, two days and six. It is
    // held to the gift's six, less the seconds since the jump.
    EXPECT_THAT(Countdown("free_coins"), testing::MatchesRegex("6:00:00|5:[0-5][0-9]:[0-5][0-9]"));
    Skip(6 * kHour);
    EXPECT_FALSE(Find("free_coins", "Take").is_null());
}

TEST_F(StoreTest, TheSecondChanceOfferAnswersOnlyToItsOwnItem) {
    OpenMenu();
    Do("open second_chance_popup");
    Do("until second_chance_popup");
    const int coins = Count();
    // Another item's purchase completes while the popup is open. The popup has to stay, although
    // the coins are granted.
    Buy("coins_1000");
    Do("wait 1");
    EXPECT_EQ(Screen(), "second_chance_popup");

    Press("safetynet", "Buy");
    Press("Backdrop", "Buy");
    Do("until currency_add_screen");
    // 1000 from the pack bought in between and 1500 from the popup's own item.
    EXPECT_EQ(Count(), coins + 1000 + 1500);
    EXPECT_THAT(Do("state")["stack"].dump(), testing::Not(testing::HasSubstr("second_chance_popup")));
}

TEST_F(StoreTest, TheScrollToTheGiftGivesItsLockBackEvenIfCutShort) {
    OpenMenu();
    // The gift must be ready, since it is the scroll to a ready gift that takes the input lock.
    Skip(6 * kHour);
    Do("open store");
    GetDriver().WaitUntil(&kit::InputLocker::IsLocked, "the scroll");
    // Takes the window away in the middle of the scroll. A lock given back only at the scroll's
    // end would leave the whole game deaf to taps.
    ui::WindowsManager::Current()->Unload();
    Do("wait 0.1");
    EXPECT_FALSE(kit::InputLocker::IsLocked());
}

// The list moves once, so it stays where the player scrolls it when the layout is rebuilt later.
TEST_F(StoreTest, AReadyGiftIsScrolledToTheTopOfTheListOnce) {
    OpenMenu();
    Skip(6 * kHour);
    Do("open store");
    GetDriver().WaitUntil(&kit::InputLocker::IsLocked, "the scroll");
    Do("wait 0.7");
    EXPECT_FALSE(kit::InputLocker::IsLocked());

    Node& root = *ui::WindowsManager::Current()->GetNode();
    auto* content = root.GetComponentInChildren<StoreFrontContentController>();
    auto* gift = root.GetComponentInChildren<FreeCoinsStoreFrontItem>();
    ASSERT_TRUE(content && gift);
    const ScrollView& scroll = *content->ScrollRect();
    Node& list = *scroll.Content();
    const float moved = list.AnchoredPosition().y;
    // How far the list can travel: its scaled height less the viewport's. A height of 2000 at
    // scale 0.5 in a viewport of 600 gives 400.
    const float range = list.Height() * list.LocalScale().y - scroll.Viewport()->Height();
    EXPECT_GT(moved, 0) << "the gift lies below the offers";
    const float giftTop = gift->GetNode()->WorldCorners()[1].y;
    const float viewportTop = scroll.Viewport()->WorldCorners()[1].y;
    // Either the gift has reached the top of the viewport, or the list ended first because too
    // little lies below the gift.
    EXPECT_TRUE(std::abs(giftTop - viewportTop) < 1 || std::abs(moved - range) < 1)
        << "gift top " << giftTop << ", viewport top " << viewportTop << ", moved " << moved << " of " << range;

    // Puts the list back to its start as a player might, then shows the content again. A second
    // scroll would move it or take the lock.
    list.SetAnchoredPosition({list.AnchoredPosition().x, 0});
    content->ShowLogic();
    Do("wait 1");
    EXPECT_EQ(list.AnchoredPosition().y, 0);
    EXPECT_FALSE(kit::InputLocker::IsLocked());
}

TEST_F(StoreTest, TheBackKeyClosesTheStoreLikeItsCloseButton) {
    OpenMenu();
    const std::string menu = Screen();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "close button");
        int closed = 0;
        // The callback writes to a local of this round under an owner that does not go away, so
        // the window must be closed before the round ends.
        Service<StoreFrontController>().OpenStoreWindow(Service<ui::IWindowsManager>(), "test", {}, {},
                                                        {Owner::Forever(), [&closed] { ++closed; }});
        Do("wait 1.5");
        ASSERT_EQ(Screen(), "store");
        if (byKey) {
            Do("back");
        } else {
            Press("Header", "Close");
        }
        Do("wait 1");
        EXPECT_EQ(Screen(), menu);
        EXPECT_EQ(closed, 1);
    }
}

// The store's own tab is already chosen, so a tap on it is no press worth a sound.
TEST_F(StoreTest, OnlyTheOtherTabsOfTheTabbedStoreClick) {
    OpenStore();
    ASSERT_EQ(Screen(), "store");
    // The chosen tab comes first: a click from the other tab could still be playing and would be
    // counted here.
    TapAt("TabBarInAppController/CustomButton1");
    EXPECT_EQ(sound::PlaybackController::GetPlayingSounds("button_click"), 0);
    EXPECT_EQ(Screen(), "store");
    TapAt("TabBarInAppController/Me");
    EXPECT_GT(sound::PlaybackController::GetPlayingSounds("button_click"), 0);
}

TEST_F(StoreTest, TheStoresArtIsFoundUnderTheNameThatTheDeviceMapsItTo) {
    OpenStore();
    auto& storeFront = Service<StoreFrontController>();
    EXPECT_TRUE(storeFront.GetResourceFromLoadedBundle<BundleTemplate>("offers_fullscreen"));
    EXPECT_TRUE(storeFront.GetResourceFromLoadedBundle<Sprite>("starter")) << "a name that only the mapper knows";
    // An empty or unknown name gives nothing and does not throw.
    for (const char* name : {"", "no_such_art"}) {
        EXPECT_FALSE(storeFront.GetResourceFromLoadedBundle<Sprite>(name)) << name;
        EXPECT_FALSE(storeFront.GetResourceFromLoadedBundle<BundleTemplate>(name)) << name;
    }
    const auto& placements = storeFront.ContentData().placements;
    const auto offers = std::ranges::find(placements, "offers", &game_data::StorePlacement::id);
    ASSERT_NE(offers, placements.end());
    // Asking by placement or by its id gives the same items, and a null placement gives none.
    EXPECT_EQ(storeFront.GetItemsInPlacement(&*offers), storeFront.GetItemsInPlacement("offers"));
    EXPECT_THAT(storeFront.GetItemsInPlacement(nullptr), ElementsAre());
}

// Let go, the store's art stays loaded for 15 seconds, so that a store opened again by then takes the same pictures.
TEST_F(StoreTest, TheStoresArtOutlivesItsLastUseByFifteenSeconds) {
    OpenStore();
    Do("back");
    Do("wait 1");
    auto& storeFront = Service<StoreFrontController>();
    StoreFrontResourceManager& resources = storeFront.ResourceManager();
    const std::string bundleId = storeFront.ContentData().bundleId;
    const auto picture = [&] { return resources.GetSprite(bundleId, "starter"); };
    // Kept until the end, so that a picture loaded later cannot get the same address and pass for
    // this one.
    const std::shared_ptr<Sprite> shown = picture();
    ASSERT_TRUE(shown);

    Object owner;
    bool reused = false;
    // Ten seconds are within the 15, so the next load finds the bundle in memory and calls back
    // before it returns.
    resources.UnloadLoadedBundle();
    Do("wait 10");
    resources.LoadAssetBundle(bundleId, {&owner, [&] { reused = true; }}, {&owner, [] {}});
    EXPECT_TRUE(reused) << "at once, from memory";
    EXPECT_EQ(picture(), shown);

    resources.UnloadLoadedBundle();
    // A second past the 15, so the picture has to be made anew from the cached file.
    Do("wait 16");
    const std::shared_ptr<Sprite> again = picture();
    ASSERT_TRUE(again) << "read again from the cache";
    EXPECT_NE(again, shown);
}

// An update may change what the templates of a bundle cached before it must hold, so that copy goes, once a run.
TEST_F(StoreTest, AfterAnUpdateTheStoresArtIsFetchedAfreshOnce) {
    OpenStore();
    Do("back");
    const std::string bundleId = Service<StoreFrontController>().ContentData().bundleId;
    const std::string profilePath = core::ApplicationUtils::SaveDirectory() + "/SystemProfileData";
    // For an update, the stored profile is given an older version before the restart, and the next
    // start finds that it differs from its own. The returned Ref keeps hold of the new run's
    // resource manager.
    const auto relaunch = [&](bool isUpdate) {
        if (isUpdate) {
            storage::IO& files = Service<storage::LocalStorage>().IO();
            auto profile = storage::DeserializeContainer<game_data::SystemProfileData>(files.Read(profilePath).bytes);
            profile.lastRunVersion = "0.0.1";
            files.Write(profilePath, storage::SerializeContainer(profile));
        }
        Quit();
        Launch();
        Do("wait 1");
        EXPECT_EQ(Service<game_data::SystemProfileManager>().IsFirstRunAfterUpdate(), isUpdate);
        return Ref<StoreFrontResourceManager>(Service<StoreFrontController>().ResourceManager());
    };

    // Offline, nothing can take the place of a copy that goes.
    options.host.offline = true;
    EXPECT_TRUE(relaunch(false)->GetSprite(bundleId, "starter")) << "no update, the cached copy serves";
    const Ref<StoreFrontResourceManager> resources = relaunch(true);
    EXPECT_FALSE(resources->GetSprite(bundleId, "starter"));
    EXPECT_FALSE(resources->IsBundleCached(bundleId));

    options.host.offline = false;
    const Ref<StoreFrontResourceManager> online = relaunch(true);
    Do("wait 3");
    // The first look could be served by the fetch itself. The second, after another Dispose, shows
    // that the copy is not thrown away again in the same run.
    for (int look = 0; look < 2; ++look) {
        online->Dispose();
        EXPECT_TRUE(online->GetSprite(bundleId, "starter")) << "the fresh copy stays, look " << look;
    }
}

TEST_F(StoreTest, SaysSoWhenOfflineOrWithoutItsArt) {
    const auto expectRefusal = [&] {
        OpenStore();
        Do("until no_internet 8");
        EXPECT_THAT(Sections(), ElementsAre());
        Do("back");
        Do("until main_screen");
    };
    options.host.offline = true;
    expectRefusal();

    options.host.offline = false;
    Launch();
    // The server answers, but with bytes that are no archive, so the store is online without art
    // and must refuse in the same way.
    Server().Content().Publish("store_front_art", ToBytes("no archive"));
    expectRefusal();
}

// Subscribing again restarts the wait: a wait left running would open its message on a store that stopped waiting.
TEST_F(StoreTest, ASecondSubscriptionRestartsTheWaitForTheCatalogue) {
    options.host.offline = true;
    OpenStore();
    auto* content =
        ui::WindowsManager::Current()->GetNode()->GetComponentInChildren<screens::StoreFrontContentController>();
    ASSERT_NE(content, nullptr);
    // The open window has subscribed already. This starts the wait over, and the one
    // unsubscription after it must leave no wait behind.
    content->OnSubscribe();
    content->OnUnsubscribe();
    // As long as the offline store is given to show its message, so a forgotten wait would have
    // shown it by now.
    Do("wait 8");
    EXPECT_NE(Screen(), "no_internet");
}

TEST_F(StoreTest, RetriesAFailedRequestAndFallsBackOnABrokenCatalogue) {
    // The server's catalogue lacks the bundles, so the shipped one, which has them, shows where it is used.
    Launch();
    // Starts from the shipped catalogue, so that the two differ in the missing bundles and in
    // nothing else.
    nlohmann::json served = nlohmann::json::parse(engine::BuiltInAssets::ReadText("config/store_front.json").value());
    nlohmann::json placements = nlohmann::json::array();
    for (const nlohmann::json& placement : served["store_placements"]) {
        if (placement["id"] != "bundles") placements.push_back(placement);
    }
    served["store_placements"] = placements;
    Server().AddRoute("POST", "/store_front/config",
                      [text = served.dump()](const server::Request&) { return server::Response::JsonText(text); });
    // Two requests are refused and the third is answered, so the catalogue loads only if the game
    // asks again.
    Server().Faults().Add("/store_front", server::Fault::Status(503).Times(2));
    Server().RecordRequests(true);
    OpenMenu();
    Do("wait 5");
    EXPECT_TRUE(Service<StoreFrontController>().IsConfigLoaded());
    const std::vector<server::Request> asked = Server().Requests("/store_front/config");
    ASSERT_FALSE(asked.empty());
    // The last request is the one that came through after the refusals, so the headers are checked
    // on a retry.
    const net::HttpHeaders& headers = asked.back().headers;
    EXPECT_EQ(headers.Get("accept"), "application/json");
    EXPECT_EQ(headers.Get("content-type"), "application/json");
    EXPECT_EQ(headers.Get("user-agent"), "Skeinway/" + Application::Version());
    EXPECT_EQ(headers.Get("keep-alive"), "timeout=60, max=1000");
    EXPECT_TRUE(headers.Contains("x-quil-kuid"));
    Server().RecordRequests(false);
    Do("open store");
    Do("wait 1");
    EXPECT_THAT(Sections(), ElementsAre("offers", "coins", "no_ads")) << "the server's, after two refusals";
    Do("back");

    Do("events");
    // Without a count the fault stays. The first opening meets the empty answer and reports it,
    // and the next one shows the bundles, which only the shipped catalogue has.
    Server().Faults().Add("/store_front", server::Fault::Empty());
    Do("open store");
    Do("wait 1");
    EXPECT_THAT(Events("game_handled_exception").dump(), testing::HasSubstr("Empty response body"));
    Do("back");
    Do("open store");
    Do("wait 1");
    EXPECT_THAT(Sections(), ElementsAre("offers", "coins", "bundles", "no_ads")) << "the shipped catalogue";

    const core::DocumentJsonProvider json;
    // Broken text, a list at the root, an object in place of a list, a version of 1e40 and a
    // number in place of text are errors, not defaults.
    for (const char* text : {"{", "[]", R"({"store_items": {}})", R"({"version": 1e40})", R"({"kgas_id_prefix": 1})"}) {
        EXPECT_ANY_THROW(ParseStoreFrontConfig(json, text)) << text;
    }
    // A plain null is no catalogue rather than an error, and a null price does not cost the item
    // its place in the list.
    EXPECT_FALSE(ParseStoreFrontConfig(json, "null"));
    EXPECT_EQ(ParseStoreFrontConfig(json, R"({"store_items": [{"si_price": null}]})")->storeItems.size(), 1u);
}

TEST_F(StoreTest, ABoosterIsSoldOnlyAtItsListedPrice) {
    using enum game_data::StoreFrontCurrencies;
    OpenMenu();
    auto& shop = Service<StoreManager>();
    const int hints = shop.GetBalance(BoosterHint);
    // Leaves one coin less than the price, taking coins away if need be: at a price of 100 and a
    // balance of 250 it adds -151, which leaves 99.
    shop.AddItem(Coins, shop.GetBoosterPrice(BoosterHint) - shop.GetBalance(Coins) - 1);
    EXPECT_FALSE(shop.BuyBooster(BoosterHint));
    shop.AddItem(Coins, 1);
    // Ad-free minutes have no listed price, so they are refused although there are coins enough
    // for a hint.
    EXPECT_FALSE(shop.BuyBooster(NoAdsMinutes));
    EXPECT_TRUE(shop.BuyBooster(BoosterHint));
    EXPECT_EQ(shop.GetBalance(Coins), 0);
    EXPECT_EQ(shop.GetBalance(BoosterHint), hints + 1);

    const int wands = shop.GetBalance(BoosterWand);
    shop.AddBundle({});
    // A currency listed twice is added twice, 2 + 1 wands, and the empty bundle before it changes
    // nothing.
    shop.AddBundle({{BoosterWand, 2}, {Coins, 5}, {BoosterWand, 1}});
    EXPECT_EQ(shop.GetBalance(Coins), 5);
    EXPECT_EQ(shop.GetBalance(BoosterWand), wands + 3);
    EXPECT_EQ(shop.GetBalance(BoosterHint), hints + 1);
}

}  // namespace
}  // namespace veltrix::test
