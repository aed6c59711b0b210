#include <map>
#include <numeric>
#include <set>

#include "GameTest.h"
#include "app/Game.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonProvider.h"
#include "engine/base/Preferences.h"
#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/backend/AwardsMetaManager.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/PreparationEvent.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "net/content_cache/KVCSContentProvider.h"
#include "server/LocalServer.h"
#include "server/Store.h"

// Every live-ops route failed under every fault that the back end can lay. Whatever fails, the game ends on a
// screen that says what is wrong or offers a retry that works, asks a failing route only a few times a minute, sends
// what it held back once the route mends, and loses nothing.
namespace veltrix::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr uint32_t kGoldMedal = 2001;
/// Requests of one path in one minute that still count as a few.
constexpr int kFewPerMinute = 3;
/// Requests of all the paths of a route in one minute that still count as a few.
constexpr int kRouteFewPerMinute = 4;
/// The award pictures that a fresh game five levels in asks for in its first minutes.
constexpr size_t kCachedPictures = 33;
/// Long enough for the retries at 0, 1 and 3 minutes, and for every time-out of a stalled request.
constexpr int kBrokenMinutes = 4;
/// After the broken minutes, until the picture route has rested: the first picture's retries on the last CDN (at 0, 1,
/// 3, 7 and 12 minutes, each with its time-out), then the next picture's one pass over both CDNs, by the 16th minute.
constexpr int kPicturesGiveUpMinutes = 18;
/// Then long enough for the modules that ask for pictures now and then, which asked them anew (from about the 29th
/// minute) while nothing gave them up.
constexpr int kPicturesQuietMinutes = 30;

/// After the broken minutes, until the event packages have waited out their time-outs on a stalled first CDN, one
/// after the other.
constexpr int kPackagesStalledMinutes = 15;
/// After the broken minutes, until the retry that follows the one at 3 minutes (at 7) has brought the event.
constexpr int kMendedInTheSessionMinutes = 6;
/// Until everything that a stalled first CDN would have served has come from the second: about 17 minutes, as the
/// event packages wait out 180 s each there, one after the other.
constexpr int kFirstCdnStalledMinutes = 20;

const char* const kFaults[] = {"status", "status:404", "maintenance", "empty", "cut", "corrupt", "stall"};

/// The faults that answer 500 to 599.
bool IsServerError(std::string_view fault) {
    return fault == "status" || fault == "maintenance";
}

class NetworkFaultsTest : public GameTest {
protected:
    /// The holiday event runs on this date.
    NetworkFaultsTest() { options.date = DateTime::From(2026, 12, 29, 10); }

    server::LocalServer& Server() { return *GetDriver().GetGame().Server(); }

    /// A fresh game that keeps its requests, with the route broken before its first frame, and without the
    /// promotions that would cover the menu.
    void LaunchBroken(const std::string& path, const std::string& fault) {
        Launch();
        Server().RecordRequests(true);
        Do("server break " + path + " " + fault);
        Do(R"(native CrossPromo {"available": false})");
        Do(R"(native Ads {"interstitial": false})");
    }

    /// The requests to paths under the prefix since the last call, by path.
    std::map<std::string, int> TakeAsked(std::string_view prefix) {
        std::map<std::string, int> asked;
        for (const server::Request& request : Server().Requests(prefix)) ++asked[request.method + " " + request.path];
        Server().ForgetRequests();
        return asked;
    }

    /// Runs the broken minutes, a minute at a time, and gives the most that any path under the prefix was asked in
    /// one of them, with its name.
    std::pair<std::string, int> MostAskedInAMinute(std::string_view prefix) {
        std::pair<std::string, int> most;
        TakeAsked("");
        for (int minute = 0; minute < kBrokenMinutes; ++minute) {
            Do("wait 60");
            for (const auto& [path, count] : TakeAsked(prefix)) {
                if (count > most.second) most = {path, count};
            }
        }
        return most;
    }

    /// A session starts when the player comes back after a minute away.
    void ComeBack() {
        Do("background");
        Do("wait 61");
        Do("foreground");
        Do("wait 3");
    }

    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const Json& item : Json(Do("ui")["items"])) {
            if (item.contains("key") && item["key"].is_string()) keys.push_back(item["key"]);
        }
        return keys;
    }

    void TapText(const std::string& text) {
        for (const Json& item : Json(Do("ui")["items"])) {
            if (item["text"] != text || item["tappable"] != true) continue;
            const std::vector<float> rect = item["rect"];
            GetDriver().Tap({rect[0] + rect[2] / 2, rect[1] + rect[3] / 2});
            Do("wait 1");
            return;
        }
        throw std::runtime_error("nothing tappable shows " + text);
    }

    void OpenAwards() {
        UntilMainMenu();
        TapAt("TabBarInAppController/Me");
        Do("until me");
        TapText("Awards");
        Do("wait 2");
    }

    /// Swipes the carousel as a player would, for banners that lie past the screen's edge, until the tournament's
    /// shows.
    bool SwipeToTheTournamentBanner() {
        for (int swipe = 0; swipe < 4; ++swipe) {
            if (!FindItems("BannerHolder/Content/TournamentUiBannerView").empty()) return true;
            Do("drag 350 200 40 200 0.3");
            Do("wait 2");
        }
        return !FindItems("BannerHolder/Content/TournamentUiBannerView").empty();
    }

    static awards::AwardsManager& Awards() { return *awards::AwardsManager::Instance(); }

    static bool IsHolidayOn() {
        const auto* events = preparation::EventPreparationController::Instance();
        return events && !events->LiveEvents().empty();
    }

    /// Every running holiday scene has all of its packages.
    static bool IsHolidayDownloaded() {
        const auto* events = preparation::EventPreparationController::Instance();
        if (!events || events->LiveEvents().empty()) return false;
        return std::ranges::all_of(events->LiveEvents(), [](preparation::PreparationEvent* event) {
            return event->Packages().IsAllPackagesLoaded();
        });
    }

    static bool IsMedalPictureCached() {
        const auto* entry = Awards().MetaManager()->ProvideResponseAwardModel(kGoldMedal);
        return entry && Awards().KvcsContentProvider().ContentCached(entry->res + "/thumbnail");
    }

    void ClaimMedal() { Awards().ClaimAward(awards::ClaimAwardModel(kGoldMedal, awards::AwardType::Event, true)); }

    /// A player five levels in, who wins a medal while everything under the path fails, for the broken minutes.
    /// Gives the state from before, for `ExpectNothingLost`.
    Json PlayBroken(const std::string& path, const std::string& fault) {
        LaunchBroken(path, fault);
        Do("progress 5");
        const Json before = Do("state");
        ClaimMedal();
        const auto [asked, most] = MostAskedInAMinute(path);
        EXPECT_LE(most, kFewPerMinute) << asked;
        return before;
    }

    /// Levels and inventory are as they were, nothing went wrong unseen, and the next row starts afresh.
    void ExpectNothingLost(const Json& before) {
        const Json after = Do("state");
        EXPECT_EQ(after["levelsCompleted"], before["levelsCompleted"]);
        EXPECT_EQ(after["inventory"], before["inventory"]);
        EXPECT_THAT(Json(Do("problems")["problems"]), IsEmpty());
        Quit();
        std::filesystem::remove_all(options.host.dataFolder);
    }
};

// The back end's routes, all failing at once as a back end that is down does.
TEST_F(NetworkFaultsTest, EachFaultOfTheBackEndIsSurvivedAndMended) {
    for (const char* fault : kFaults) {
        SCOPED_TRACE(fault);
        const Json before = PlayBroken("/api/", fault);
        EXPECT_FALSE(IsHolidayOn());

        // The awards say what is wrong and offer a retry. A stalled request keeps them loading only until its
        // time-out, and the refresh queued behind it until its own.
        OpenAwards();
        Do("wait 61");
        EXPECT_THAT(Keys(), Contains("awards_retry"));
        EXPECT_THAT(Keys(), Not(Contains("awards_loading")));

        Do("server mend");
        Do("wait 2");
        TakeAsked("");
        TapText("Try again");
        Do("wait 3");
        if (IsServerError(fault)) {
            // A server error stops the catalog for the rest of the run: the retry is answered at once, unsent.
            EXPECT_THAT(TakeAsked("/api/v1/awards"), IsEmpty());
            EXPECT_FALSE(Awards().IsCatalogWasLoaded());
            EXPECT_THAT(Keys(), Contains("awards_retry"));
        } else {
            EXPECT_THAT(TakeAsked("/api/v1/awards"), Contains(testing::Key("POST /api/v1/awards")));
            EXPECT_TRUE(Awards().IsCatalogWasLoaded());
            EXPECT_THAT(Keys(), Not(Contains("awards_retry")));
        }
        Do("back");
        Do("back");

        // What was held back goes out when the player comes back, and nothing was lost meanwhile.
        ComeBack();
        UntilMainMenu(60);
        EXPECT_TRUE(IsHolidayOn());
        const awards::AwardEventModel* medal = Awards().DataManager()->FindEvent(kGoldMedal);
        ASSERT_NE(medal, nullptr);
        EXPECT_FALSE(medal->isSyncRequired);
        ExpectNothingLost(before);
    }
}

// The CDNs, failing together: the event packages, the award pictures and the month packs that they serve.
TEST_F(NetworkFaultsTest, EachFaultOfTheCdnsIsSurvivedAndMended) {
    for (const char* fault : kFaults) {
        SCOPED_TRACE(fault);
        const Json before = PlayBroken("/cdn/", fault);
        EXPECT_FALSE(IsHolidayDownloaded());
        UntilMainMenu();

        // The packages come at the next retry or session, and the pictures when the awards show them.
        Do("server mend");
        ComeBack();
        for (int waited = 0; waited < 300 && !IsHolidayDownloaded(); waited += 10) Do("wait 10");
        UntilMainMenu(60);
        EXPECT_TRUE(IsHolidayDownloaded());
        OpenAwards();
        TapText("Events");
        Do("wait 3");
        EXPECT_TRUE(IsMedalPictureCached());
        Do("back");
        Do("back");
        ExpectNothingLost(before);
    }
}

// One CDN down costs nothing: whatever it would have served comes from the other, each file asked of it once.
TEST_F(NetworkFaultsTest, WithTheFirstCdnDownEverythingComesFromTheSecond) {
    LaunchBroken("/cdn/a/", "status");
    Do("progress 5");
    ClaimMedal();
    Do("wait 30");
    UntilMainMenu();
    EXPECT_TRUE(IsHolidayDownloaded());
    EXPECT_TRUE(IsMedalPictureCached());
    for (const auto& [path, count] : TakeAsked("/cdn/a/")) EXPECT_EQ(count, 1) << path;
}

// A stalled first CDN costs each file its time-out there, and no more: the second serves everything. A stalled picture
// without a time-out held the network client's slots for good, so that the event packages were never even asked.
TEST_F(NetworkFaultsTest, WithTheFirstCdnStalledEverythingComesFromTheSecond) {
    LaunchBroken("/cdn/a/", "stall");
    Do("progress 5");
    ClaimMedal();
    int waited = 0;
    for (; waited < kFirstCdnStalledMinutes * 60 && !(IsHolidayDownloaded() && IsMedalPictureCached()); waited += 10) {
        Do("wait 10");
    }
    UntilMainMenu();
    EXPECT_TRUE(IsHolidayDownloaded()) << "after " << waited << " s";
    EXPECT_TRUE(IsMedalPictureCached()) << "after " << waited << " s";
    // Each live-ops file once.
    for (const auto& [path, count] : TakeAsked("/cdn/a/liveops/")) EXPECT_EQ(count, 1) << path;
    Do("server mend");
}

// With both CDNs stalled the picture route as a whole, not only each of its pictures, is asked a few times a minute
// and then rests. A dozen pictures that backed off each on its own kept the network client's slots full of stalled
// attempts, 14 a minute, for 20 minutes.
TEST_F(NetworkFaultsTest, WithBothCdnsStalledThePictureRouteIsAskedAFewTimesAMinuteAndThenRests) {
    const std::vector<std::string> route = {"/cdn/a/liveops/awards/", "/cdn/b/liveops/awards/"};
    // The content paths asked of the route since the last call, each as often as it was asked.
    const auto takeAskedOfTheRoute = [&] {
        std::multiset<std::string> asked;
        for (const server::Request& request : Server().Requests()) {
            for (const std::string& prefix : route) {
                if (request.path.starts_with(prefix)) asked.insert(request.path.substr(std::string("/cdn/a/").size()));
            }
        }
        Server().ForgetRequests();
        return asked;
    };
    const auto stallBoth = [&] {
        LaunchBroken(route[0], "stall");
        Do("server break " + route[1] + " stall");
        Do("progress 5");
        ClaimMedal();
    };

    stallBoth();
    std::vector<size_t> perMinute;
    for (int minute = 0; minute < 30; ++minute) {
        Do("wait 60");
        perMinute.push_back(takeAskedOfTheRoute().size());
    }
    const std::string minutes = testing::PrintToString(perMinute);
    EXPECT_LE(std::ranges::max(perMinute), size_t{kRouteFewPerMinute}) << minutes;
    EXPECT_EQ(std::accumulate(perMinute.end() - 10, perMinute.end(), size_t{0}), 0u) << minutes;
    Do("server mend");
    Quit();
    std::filesystem::remove_all(options.host.dataFolder);

    // A CDN that answers again while the route backs off gets every waiting picture at the route's next ask, all at
    // once.
    stallBoth();
    Do("wait 180");
    takeAskedOfTheRoute();
    Do("server mend");
    std::multiset<std::string> came;
    int waited = 0;
    for (; waited < 300 && came.empty(); waited += 5) {
        Do("wait 5");
        came = takeAskedOfTheRoute();
    }
    Do("wait 5");
    came.merge(takeAskedOfTheRoute());
    EXPECT_LE(waited, 120);
    const std::set<std::string> pictures(came.begin(), came.end());
    EXPECT_GT(pictures.size(), 3u);
    EXPECT_EQ(came.size(), pictures.size());
    for (const std::string& path : came) EXPECT_TRUE(Awards().KvcsContentProvider().ContentCached(path)) << path;
    Do("wait 600");
    EXPECT_THAT(takeAskedOfTheRoute(), IsEmpty());
}

// The daily packs go to one CDN at a time, the next only when it fails: a healthy first CDN is the only one asked.
// Under a fault each pack is asked of the first once and of the last at its retries only, however many sessions
// ask for the packs again meanwhile.
TEST_F(NetworkFaultsTest, EachDailyPackIsAskedOfOneCdnAtATime) {
    const std::string packs = "/liveops/daily_challenge/";
    LaunchBroken("/nothing", "status");
    Do("progress 5");
    Do("wait 30");
    const std::map<std::string, int> healthy = TakeAsked("/cdn/");
    int asked = 0;
    for (const auto& [path, count] : healthy) {
        if (path.find(packs) == std::string::npos) continue;
        EXPECT_TRUE(path.starts_with("GET /cdn/a/")) << path;
        EXPECT_EQ(count, 1) << path;
        ++asked;
    }
    EXPECT_GT(asked, 0);
    Quit();
    std::filesystem::remove_all(options.host.dataFolder);

    LaunchBroken("/cdn/a" + packs, "status");
    Do("server break /cdn/b" + packs + " status");
    Do("progress 5");
    std::map<std::string, int> broken;
    for (int minute = 0; minute < 20; ++minute) {
        Do("wait 60");
        if (minute == 1 || minute == 4) ComeBack();
        for (const auto& [path, count] : TakeAsked("/cdn/")) {
            if (path.find(packs) != std::string::npos) broken[path] += count;
        }
    }
    ASSERT_FALSE(broken.empty());
    for (const auto& [path, count] : broken) {
        EXPECT_EQ(count, path.starts_with("GET /cdn/a/") ? 1 : 5) << path << ": at 0, 1, 3, 7 and 12 minutes";
    }
    Do("server mend");
}

// The migrate route serves a game that still holds awards from before the awards servers, in the player's
// preferences. This game gives the awards a settings store that keeps nothing, so they never find such a record, even
// one that lies in the preferences, and never ask the route.
TEST_F(NetworkFaultsTest, TheMigrateRouteIsNeverAsked) {
    // A player of the game from before the awards servers, whose accepted trophy has no number yet.
    // With the saves' root beside the preferences, the folder is the game's own, not one that holds other things.
    std::filesystem::create_directories(options.host.dataFolder / "files");
    engine::Preferences::Open(options.host.dataFolder / "preferences.json");
    {
        awards::AwardEvent trophy;
        trophy.id = "holiday_event";
        trophy.award_type = awards::AwardType::Event;
        trophy.state = awards::AwardState::Accepted;
        trophy.received_timestamp = 20231224100000;
        core::PreferencesDataProvider prefs(std::make_shared<core::EngineJsonProvider>());
        prefs.SetValue(std::string(awards::constants::kDataKey),
                       awards::AwardsManagerData{.VersionStr = "1.5.0", .MedalsEvents = {trophy}});
        prefs.ForceSave();
    }
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Launch();
        Server().RecordRequests(true);
        Do("progress 5");
        Do("wait 5");
        EXPECT_TRUE(core::PreferencesDataProvider(std::make_shared<core::EngineJsonProvider>())
                        .HasKey(std::string(awards::constants::kDataKey)));
        EXPECT_THAT(TakeAsked("/api/v1/"), Contains(testing::Key("POST /api/v1/awards")));
        EXPECT_THAT(TakeAsked("/api/v1/migrate"), IsEmpty());
        EXPECT_FALSE(Awards().DataManager()->LegacyData());
        Quit();
    }
}

// A player who has not played a tournament level finds its banner in the carousel again after a restart, with the
// tournaments route failing then, and in the next tournament: the saved one is active and its banner was shown.
TEST_F(NetworkFaultsTest, TheTournamentBannerShowsAgainAfterARestartAndInTheNextTournament) {
    LaunchBroken("/nothing", "status");
    Do("progress 4");
    Do("wait 15");
    UntilMainMenu();
    const auto* tournaments = tournaments::TournamentsController::Instance();
    ASSERT_NE(tournaments->CurrentTournament(), nullptr);
    const std::string first = tournaments->CurrentTournament()->Id;
    EXPECT_TRUE(SwipeToTheTournamentBanner());
    EXPECT_TRUE(tournaments->CurrentTournament()->Data->IsBannerShown());
    Quit();

    LaunchBroken("/tournaments/", "status");
    Do("wait 15");
    UntilMainMenu();
    tournaments = tournaments::TournamentsController::Instance();
    ASSERT_NE(tournaments->CurrentTournament(), nullptr);
    EXPECT_EQ(tournaments->CurrentTournament()->Id, first);
    EXPECT_TRUE(SwipeToTheTournamentBanner());
    Do("server mend");
    Quit();

    // Past the first tournament's end, the next one's banner comes.
    Launch();
    Do("skip " + std::to_string(2 * 86400));
    ComeBack();
    Do("wait 15");
    // No event's popup is due on this return, so the promotion of another game may take it.
    if (Do("state")["overlay"] == "cross_promo") Do("back");
    UntilMainMenu(60);
    tournaments = tournaments::TournamentsController::Instance();
    ASSERT_NE(tournaments->CurrentTournament(), nullptr);
    EXPECT_NE(tournaments->CurrentTournament()->Id, first);
    EXPECT_TRUE(SwipeToTheTournamentBanner());
}

// One live-ops route at a time, under each fault, for the screen that uses it.
enum class Client { Holiday, Pictures, UserAwards, Catalog, Migration, DailyContent, Tournament, ServerTime };

struct Route {
    const char* name;
    std::vector<std::string> paths;
    Client client;
    /// A healthy session comes first, so that the broken one starts from what the route gave before.
    bool isKnown;
    /// Only the first CDN fails, and the second serves all that it would have while it fails.
    bool hasFallback = false;
    /// Once mended, the route's next retry brings what it serves, without the player coming back.
    bool mendsInTheSession = false;
};

const Route kRoutes[] = {
    {"events", {"/api/v2/event_core"}, Client::Holiday, true},
    {"coord", {"/api/v2/coord"}, Client::Holiday, false},
    {"packages", {"/cdn/a/liveops/events", "/cdn/b/liveops/events"}, Client::Holiday, false},
    {"award_pictures", {"/cdn/a/liveops/awards", "/cdn/b/liveops/awards"}, Client::Pictures, false},
    {"user_awards", {"/api/v2/awards"}, Client::UserAwards, true},
    {"awards_catalog", {"/api/v1/awards"}, Client::Catalog, false},
    {"migrate", {"/api/v1/migrate"}, Client::Migration, false},
    {"daily_content", {"/api/v1/dc-content"}, Client::DailyContent, false},
    {"daily_packs", {"/cdn/a/liveops/daily_challenge", "/cdn/b/liveops/daily_challenge"}, Client::DailyContent, false},
    {"tournaments", {"/tournaments/2.0"}, Client::Tournament, true},
    {"timestamp", {"/tournaments/timestamp"}, Client::ServerTime, false},
};

void PrintTo(const Route& route, std::ostream* out) {
    *out << route.name;
}

const char* const kRouteFaults[] = {"status", "maintenance", "empty", "cut", "corrupt", "stall"};

// The first CDN alone failing: the second serves its files at once, or after the stalled attempt's time-out (30 s
// for a picture, 180 s for each event package in turn).
const Route kFirstCdnRoutes[] = {
    {"packages", {"/cdn/a/liveops/events"}, Client::Holiday, false, true},
    {"award_pictures", {"/cdn/a/liveops/awards"}, Client::Pictures, false, true},
};

const char* const kFirstCdnFaults[] = {"status", "maintenance", "empty", "cut", "corrupt", "stall"};

// An answer that comes empty or garbled is asked again as a 5xx is, a few times over some minutes: mended meanwhile,
// the route serves the session that met it broken from its start. The level pack fails alone as well.
const Route kInTheSessionRoutes[] = {
    {.name = "events_at_start",
     .paths = {"/api/v2/event_core"},
     .client = Client::Holiday,
     .isKnown = false,
     .mendsInTheSession = true},
    {.name = "coord_at_start",
     .paths = {"/api/v2/coord"},
     .client = Client::Holiday,
     .isKnown = false,
     .mendsInTheSession = true},
    {.name = "packages",
     .paths = {"/cdn/a/liveops/events", "/cdn/b/liveops/events"},
     .client = Client::Holiday,
     .isKnown = false,
     .mendsInTheSession = true},
    {.name = "level_packs",
     .paths = {"/cdn/a/liveops/events/101_levels", "/cdn/b/liveops/events/101_levels"},
     .client = Client::Holiday,
     .isKnown = false,
     .mendsInTheSession = true},
};

const char* const kInTheSessionFaults[] = {"empty", "corrupt"};

using RouteFault = std::tuple<Route, const char*>;

class RouteFaultsTest : public NetworkFaultsTest, public testing::WithParamInterface<RouteFault> {
protected:
    const Route& Broken() const { return std::get<0>(GetParam()); }
    std::string Fault() const { return std::get<1>(GetParam()); }

    /// Everything that the player holds, which no fault may take.
    struct Holdings {
        Json levels;
        Json inventory;
        std::map<uint32_t, int32_t> eventProgress;
        std::map<uint32_t, int> awardStates;

        void ExpectKeptIn(const Holdings& now) const {
            EXPECT_EQ(now.levels, levels);
            EXPECT_EQ(now.inventory, inventory);
            for (const auto& [id, progress] : eventProgress) EXPECT_EQ(now.eventProgress.at(id), progress) << id;
            for (const auto& [id, state] : awardStates) EXPECT_EQ(now.awardStates.at(id), state) << id;
        }
    };

    Holdings Held() {
        const Json state = Do("state");
        Holdings held{.levels = state["levelsCompleted"], .inventory = state["inventory"]};
        if (const auto* events = preparation::EventPreparationController::Instance()) {
            for (preparation::PreparationEvent* event : events->LiveEvents())
                held.eventProgress[event->EventId()] = event->EventProgress();
        }
        for (const auto& [id, award] : Awards().DataManager()->GetLocalAwardsAsDictionary())
            held.awardStates[id] = static_cast<int>(award->state);
        return held;
    }

    /// Wins the next level and goes back to the menu.
    void WinALevel() {
        UntilMainMenu();
        Do("start");
        Do("solve");
        Do("until win_screen");
        Do("wait 8");
        TapWinScreenButton("Main");
        UntilMainMenu(30);
    }

    /// Back to the menu, past the tournament's popups that only their button closes, such as the end of its
    /// calibration that a mended answer brings.
    void BackToTheMenu() {
        for (int popup = 0; popup < 3; ++popup) {
            const std::string screen = Do("state")["screen"];
            if (!screen.starts_with("tournaments_") || !(screen.ends_with("pop_up") || screen.ends_with("popup")))
                break;
            PassTheTutorial(screen);
        }
        UntilMainMenu(60);
    }

    /// Steps through the tutorial that a screen opens over itself the first time.
    void PassTheTutorial(const std::string& id) {
        for (int page = 0; page < 6 && Do("state")["screen"] == id; ++page) {
            for (const Json& item : FindItems("/Button")) {
                if (item["tappable"] != true || !item["path"].get<std::string>().ends_with("/Button")) continue;
                const std::vector<float> rect = item["rect"];
                GetDriver().Tap({rect[0] + rect[2] / 2, rect[1] + rect[3] / 2});
                break;
            }
            Do("wait 1");
        }
    }

    int64_t CountedTournamentWins() {
        return Server().Store().QueryOne("SELECT COUNT(*) FROM games WHERE extra = 0")->Int(0);
    }

    int64_t PostedMedals() {
        return Server().Store().QueryOne("SELECT COUNT(*) FROM awards WHERE id = ?1", {int64_t{kGoldMedal}})->Int(0);
    }

    /// The route's requests, all of its paths together, since the last call.
    int TakeAskedOfTheRoute() {
        int asked = 0;
        for (const server::Request& request : Server().Requests()) {
            for (const std::string& path : Broken().paths) asked += request.path.starts_with(path) ? 1 : 0;
        }
        Server().ForgetRequests();
        return asked;
    }

    struct MostAsked {
        /// The path asked most often in one minute, and how often.
        std::string path;
        int count = 0;
        /// The most that all the route's paths together were asked in one minute, and in all the minutes.
        int route = 0;
        int routeInAll = 0;
        /// Where only the first CDN fails: each path that the second was asked, with how often, over all the minutes.
        std::map<std::string, int> ofTheSecondCdn;
    };

    /// The paths of the second CDN that stand in for the broken first.
    std::vector<std::string> SecondCdnPaths() const {
        std::vector<std::string> paths;
        if (!Broken().hasFallback) return paths;
        for (std::string path : Broken().paths)
            paths.push_back(path.replace(0, std::string("/cdn/a").size(), "/cdn/b"));
        return paths;
    }

    /// Runs the broken minutes and gives the most that the route and any of its paths were asked in one of them.
    MostAsked MostAskedOfTheRouteInAMinute() {
        MostAsked most;
        const std::vector<std::string> second = SecondCdnPaths();
        const auto isOfTheSecondCdn = [&](const server::Request& request) {
            return std::ranges::any_of(second, [&](const std::string& path) { return request.path.starts_with(path); });
        };
        // The requests since the last call: of the route by path, and of the whole route.
        const auto take = [&] {
            std::pair<std::map<std::string, int>, int> asked;
            for (const server::Request& request : Server().Requests()) {
                if (isOfTheSecondCdn(request)) ++most.ofTheSecondCdn[request.path];
                for (const std::string& path : Broken().paths) {
                    if (!request.path.starts_with(path)) continue;
                    ++asked.first[request.method + " " + request.path];
                    ++asked.second;
                }
            }
            Server().ForgetRequests();
            return asked;
        };
        // The time since the route broke, under a minute, counts only for the whole route: the pictures under a
        // fault that answers at once are all asked in it.
        most.route = most.routeInAll = take().second;
        for (int minute = 0; minute < kBrokenMinutes; ++minute) {
            Do("wait 60");
            const auto [asked, route] = take();
            for (const auto& [path, count] : asked) {
                if (count > most.count) std::tie(most.path, most.count) = std::pair(path, count);
            }
            most.route = std::max(most.route, route);
            most.routeInAll += route;
        }
        return most;
    }

    /// With the first CDN failing, every picture came from the second, once, while the first was asked only for the
    /// picture that found it failing. Before the pictures learnt which CDN answered, each of them asked the first
    /// before the second: all 33 within the first minute under a status, up to 14 a minute under a stall.
    void ExpectEachPictureCameOnceFromTheSecondCdn(const MostAsked& most) {
        EXPECT_EQ(most.routeInAll, 1);
        EXPECT_EQ(most.ofTheSecondCdn.size(), kCachedPictures);
        for (const auto& [path, count] : most.ofTheSecondCdn) {
            EXPECT_EQ(count, 1) << path;
            EXPECT_TRUE(Awards().KvcsContentProvider().ContentCached(path.substr(std::string("/cdn/b/").size())))
                << path;
        }
    }

    /// Past the last CDN's last retry the pictures wait for the next start or a screen that shows them, however
    /// often other modules ask for them meanwhile.
    void ExpectThePicturesGiveUp() {
        Do("wait " + std::to_string(kPicturesGiveUpMinutes * 60));
        TakeAskedOfTheRoute();
        Do("wait " + std::to_string(kPicturesQuietMinutes * 60));
        EXPECT_EQ(TakeAskedOfTheRoute(), 0);
    }

    /// What the screen that uses the route shows while it fails: a message or a retry, and never a wait that lasts.
    void ExpectTheScreenSaysSo() {
        switch (Broken().client) {
            case Client::Holiday:
                // A known event goes on with what it has; a new one waits unseen for its packages, unless the
                // second CDN serves them, after each package's time-out on the first where that stalls.
                for (int waited = 0;
                     waited < kPackagesStalledMinutes * 60 && Broken().hasFallback && !IsHolidayDownloaded();
                     waited += 10) {
                    Do("wait 10");
                }
                EXPECT_EQ(IsHolidayDownloaded(), Broken().isKnown || Broken().hasFallback);
                break;
            case Client::Pictures:
                // Nothing that failed its check passes for the picture, and the second CDN serves it if it can.
                EXPECT_EQ(IsMedalPictureCached(), Broken().hasFallback);
                [[fallthrough]];
            case Client::UserAwards:
            case Client::Migration:
                OpenAwards();
                TapText("Events");
                Do("wait 3");
                EXPECT_THAT(Keys(), Not(Contains("awards_loading")));
                EXPECT_TRUE(Awards().IsCatalogWasLoaded());
                Do("back");
                Do("back");
                break;
            case Client::Catalog:
                OpenAwards();
                Do("wait 61");
                EXPECT_THAT(Keys(), Contains("awards_retry"));
                EXPECT_THAT(Keys(), Not(Contains("awards_loading")));
                return;  // for the player's retry
            case Client::DailyContent:
                // The packs that came with the game still play.
                TapAt("TabBarInAppController/DailyChallenge");
                Do("wait 3");
                PassTheTutorial("dc_tutorial");
                Do("wait 2");
                EXPECT_EQ(Do("state")["screen"], "dc_calendar");
                EXPECT_TRUE(FindItems("PlayButtonParent/Button/Loader").empty());
                EXPECT_TRUE(std::ranges::any_of(FindItems("PlayButtonParent/Button"),
                                                [](const Json& item) { return item["tappable"] == true; }));
                Do("back");
                break;
            case Client::Tournament:
            case Client::ServerTime:
                // The tournament goes on with what it knows, and a won level still counts.
                Do("link veltrix://tournaments");
                Do("wait 3");
                PassTheTutorial("tournaments_tutorial_popup");
                Do("wait 3");
                EXPECT_EQ(Do("state")["screen"], "tournaments_calibration");
                EXPECT_THAT(Keys(), Contains("tournaments_play"));
                Do("back");
                break;
        }
        BackToTheMenu();
    }

    /// Once the route mends, the player's retry or their next session brings what failed, and what was held back
    /// goes out once.
    void ExpectItMends(int64_t winsBefore) {
        Do("server mend");
        Do("wait 2");
        TakeAsked("");
        if (Broken().mendsInTheSession) {
            for (int waited = 0; waited < kMendedInTheSessionMinutes * 60 && !IsHolidayDownloaded(); waited += 10)
                Do("wait 10");
            EXPECT_TRUE(IsHolidayDownloaded()) << "not within the session";
        }
        if (Broken().client == Client::Catalog) {
            TapText("Try again");
            Do("wait 3");
            // After a server error the catalog stays stopped for the run, and the retry is answered unsent.
            const bool stopped = IsServerError(Fault());
            EXPECT_EQ(TakeAskedOfTheRoute(), stopped ? 0 : 1);
            EXPECT_EQ(Awards().IsCatalogWasLoaded(), !stopped);
            EXPECT_EQ(std::ranges::count(Keys(), "awards_retry") > 0, stopped);
            Do("back");
            Do("back");
        }
        ComeBack();
        for (int waited = 0; waited < 300 && !IsHolidayDownloaded(); waited += 10) Do("wait 10");
        BackToTheMenu();
        EXPECT_TRUE(IsHolidayDownloaded());
        if (Broken().client == Client::Pictures) {
            OpenAwards();
            TapText("Events");
            Do("wait 3");
            const auto* entry = Awards().MetaManager()->ProvideResponseAwardModel(kGoldMedal);
            ASSERT_NE(entry, nullptr);
            EXPECT_NE(Awards().KvcsContentProvider().CacheController().GetContent(entry->res + "/thumbnail"), nullptr);
            Do("back");
            Do("back");
        }
        const awards::AwardEventModel* medal = Awards().DataManager()->FindEvent(kGoldMedal);
        ASSERT_NE(medal, nullptr);
        EXPECT_FALSE(medal->isSyncRequired);
        EXPECT_EQ(PostedMedals(), 1);
        // The win under the fault is counted, and the claim posted, once: not again at the next session.
        EXPECT_EQ(CountedTournamentWins(), winsBefore + 1);
        ComeBack();
        EXPECT_EQ(CountedTournamentWins(), winsBefore + 1);
        EXPECT_EQ(PostedMedals(), 1);
        if (Broken().client == Client::Migration) EXPECT_EQ(TakeAskedOfTheRoute(), 0);
    }
};

// The migrate route serves only a game that still holds awards from before the awards servers: its row shows that
// this game never asks it, under any fault.
TEST_P(RouteFaultsTest, EndsOnAMessageOrARetryAndLosesNothing) {
    if (Broken().isKnown) {
        Launch();
        Do("progress 5");
        Do("wait 10");
        WinALevel();
        Quit();
    }
    Launch();
    Server().RecordRequests(true);
    for (const std::string& path : Broken().paths) Do("server break " + path + " " + Fault());
    Do(R"(native CrossPromo {"available": false})");
    Do(R"(native Ads {"interstitial": false})");
    Do(Broken().isKnown ? "progress 6" : "progress 5");
    const int64_t winsBefore = CountedTournamentWins();
    WinALevel();
    ClaimMedal();

    const MostAsked most = MostAskedOfTheRouteInAMinute();
    EXPECT_LE(most.count, Broken().client == Client::Migration ? 0 : kFewPerMinute) << most.path;
    // However many pictures wait, not only each of them.
    if (Broken().client == Client::Pictures && !Broken().hasFallback) {
        EXPECT_LE(most.route, kRouteFewPerMinute);
        ExpectThePicturesGiveUp();
    } else if (Broken().client == Client::Pictures) {
        ExpectEachPictureCameOnceFromTheSecondCdn(most);
    }
    ExpectTheScreenSaysSo();
    const Holdings held = Held();
    ExpectItMends(winsBefore);
    held.ExpectKeptIn(Held());
    EXPECT_THAT(Json(Do("problems")["problems"]), IsEmpty());
}

std::string RowName(const testing::TestParamInfo<RouteFault>& row) {
    return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param);
}

INSTANTIATE_TEST_SUITE_P(NetworkFaultsByRoute, RouteFaultsTest,
                         testing::Combine(testing::ValuesIn(kRoutes), testing::ValuesIn(kRouteFaults)), RowName);
INSTANTIATE_TEST_SUITE_P(NetworkFaultsOnTheFirstCdn, RouteFaultsTest,
                         testing::Combine(testing::ValuesIn(kFirstCdnRoutes), testing::ValuesIn(kFirstCdnFaults)),
                         RowName);
INSTANTIATE_TEST_SUITE_P(NetworkFaultsMendedInTheSession, RouteFaultsTest,
                         testing::Combine(testing::ValuesIn(kInTheSessionRoutes),
                                          testing::ValuesIn(kInTheSessionFaults)),
                         RowName);

}  // namespace
}  // namespace veltrix::test
