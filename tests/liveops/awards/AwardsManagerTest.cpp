/*
 * Runs the awards module as a whole against a test back end: claims, the catalog, pictures, cloud
 * saves and the move from older records. `Start` builds a manager on the game's storage and
 * preferences, and `Restart` ends it and starts a new one on what was kept. A test breaks a path
 * of the server, lets time pass, then reads the requests that arrived and the state that the
 * module holds. The request log and the broken paths live on the server between steps, so the
 * tests clear the one and mend the other as they go. Later fixtures add lookups in the catalog and
 * the migration of legacy awards, whose records must be stored before the first `Start`.
 */
#include <filesystem>
#include <functional>
#include <stop_token>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/app/ApplicationUtils.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/extensions/DateTimeExt.h"
#include "core/files/File.h"
#include "core/hashing/CrcCalculator.h"
#include "core/json/JsonProvider.h"
#include "core/time/KTime.h"
#include "engine/assets/BundleWriter.h"
#include "engine/base/Clock.h"
#include "engine/base/Problems.h"
#include "engine/ui/builder/Containers.h"
#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/DateTimeExtensions.h"
#include "liveops/awards/backend/AwardsBackendController.h"
#include "liveops/awards/backend/AwardsMetaManager.h"
#include "liveops/awards/backend/AwardsRequests.h"
#include "liveops/awards/backend/UserAwardsManager.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/awards/data/AwardsMigrator.h"
#include "liveops/awards/models/AwardsSerializers.h"
#include "liveops/awards/ui/AwardIconLayouts.h"
#include "liveops/awards/ui/AwardIconView.h"
#include "localization/BuiltInLocalization.h"
#include "localization/controller/LocalizationController.h"
#include "localization/files/LocalizationTextFileProvider.h"
#include "localization/rtl/ArabicFixer.h"
#include "net/content_cache/KVCSContentProvider.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "storage/Serializer.h"
#include "support/localization/BuiltInStrings.h"
#include "support/net/BackendFixture.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::awards {
namespace {

using namespace testing;
using platform::IQuilAppController;
using test::Fault;

// A cup's id is its year times 100 plus its month: 2024 * 100 + 3 = 202403.
constexpr uint32_t kMarchCup = 202403;
// The server also knows this trophy by its older text id "holiday_event", which the migration
// tests use.
constexpr uint32_t kHolidayTrophy = 1101;
constexpr uint32_t kGoldMedal = 2001;

/// The awards module on the real back end, with the game's storage and preferences, across restarts.
class AwardsManagerTest : public test::BackendFixture {
protected:
    // A second call within one test needs `_manager` reset first. `_prefs` is replaced before
    // `_manager`, so an older manager would otherwise outlive the preferences it was set up with.
    AwardsManager& Start(ActiveOptions options = ActiveOptions::Challenges | ActiveOptions::Events,
                         localization::LocalizationControllerBase* strings = nullptr, bool badges = true) {
        // Made only when there is none, so a language that a test has set lasts through a second
        // `Start`. `Restart` drops the strings and with them the language.
        if (!_strings) _strings.emplace();
        _json = std::make_shared<core::EngineJsonProvider>();
        _prefs = std::make_unique<core::PreferencesDataProvider>(_json);
        _manager = std::make_unique<AwardsManager>();
        // `Init` raises events before it returns, so a test that wants them has to subscribe
        // between construction and this point.
        if (_beforeInit) _beforeInit(*_manager);
        const AwardsManagerSetup setup(
            *_prefs, *_json, Service<IQuilAppController>(), Network(), strings ? *strings : *_strings->controller,
            Service<platform::IQuilAbController>(), test::StorageFixture::Storage(), nullptr);
        _manager->Init(setup, {.options = options, .showNewAwardsBadges = badges});
        return *_manager;
    }

    /// Started on a stored catalog that stays the one in use, holding these event awards in this order.
    AwardsManager& StartWithStoredCatalog(const AwardsCatalogResponseModel& catalog,
                                          const std::vector<AwardEventModel>& events) {
        {
            // Sits in a block of its own so that this wrapper is gone before the module opens the
            // same storage.
            const auto stored = AwardsBackendDataWrapper::Create(test::StorageFixture::Storage(), ModuleFolder());
            stored->Data() = catalog;
            EXPECT_TRUE(stored->Write().IsSuccess());
        }
        // The error keeps the server's catalog from replacing the stored one. It is still in force
        // when this returns, so the tests that call it mend the server at their end.
        Server().Break("/api/v1/awards", Fault::Status(500));
        AwardsManager& manager = Start();
        // Fills the list directly instead of claiming, so the awards keep the state and time a
        // test gave them and nothing is posted. The awards are copied: later changes to `events`
        // do not reach the module.
        std::vector<AwardEventPtr>& held = manager.DataManager()->Data().eventModels;
        held.clear();
        for (const AwardEventModel& award : events) held.push_back(std::make_shared<AwardEventModel>(award));
        return manager;
    }

    /// Started with one award, whose catalog came with its tag; the tag as stored.
    std::string StartWithTaggedCatalog() {
        // The claim is needed to get a catalog at all, since a player without awards has nothing
        // to ask it for. Callers reach the manager through `_manager`, as only the tag is
        // returned.
        AwardsManager& manager = Start();
        manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
        RunUntil([&] { return manager.IsCatalogHasAwards() && !manager.MetaManager()->IsUpdating(); });
        return _prefs->GetValue<std::string>("Awards.CatalogEtag");
    }

    // The manager goes first, before the preferences and strings it was set up with. Any reference
    // to the old manager, its data or its awards is dead afterwards, so tests go on with the one
    // returned here. The new start uses the default options.
    AwardsManager& Restart() {
        _manager.reset();
        _prefs.reset();
        _strings.reset();
        RestartGame();
        return Start();
    }

    /// Requests to a path since the last call, as "GET /api/v2/awards".
    std::vector<std::string> Sent(std::string_view prefix = "/api/") {
        // Whatever the prefix, the whole log is cleared at the end, so asking for "/api/v2/" also
        // forgets the catalog and picture requests. A bare `Sent()` is used to start counting from
        // that point.
        std::vector<std::string> sent;
        for (const server::Request& request : Server().Requests(prefix))
            sent.push_back(request.method + " " + request.path);
        Server().ForgetRequests();
        return sent;
    }

    // Tests also prepare this folder before the first `Start`, with a stored catalog, older plain
    // files or a link in its place.
    static std::string ModuleFolder() { return core::ApplicationUtils::OpsResources() + "/com.tolvane.awards"; }

    // Members are destroyed from the last to the first, so `_manager` goes before the preferences,
    // the JSON provider and the strings it was given. It has to stay below them.
    std::optional<test::BuiltInStrings> _strings;
    std::shared_ptr<core::EngineJsonProvider> _json;
    std::unique_ptr<core::PreferencesDataProvider> _prefs;
    std::unique_ptr<AwardsManager> _manager;
    /// Runs on a new manager before its `Init`, to listen to what `Init` raises.
    std::function<void(AwardsManager&)> _beforeInit;
};

// A first run takes the settings' tabs, and with no migration waiting on the server its list is final inside `Init`:
// listeners hear that before the module says it is up.
TEST_F(AwardsManagerTest, FreshInstallWritesItsDataAndReadsTheServerOnceTheUserIdExists) {
    // Without a user id there is nobody to ask the server about, which keeps the module quiet
    // until the id is set further down.
    Service<IQuilAppController>().SetKuid("");
    std::vector<std::string> raised;
    _beforeInit = [&](AwardsManager& fresh) {
        fresh.OnDataActualized.Subscribe(this, [&] { raised.push_back("actualized"); });
        fresh.AwardsCountChanged.Subscribe(this, [&] { raised.push_back("count"); });
        fresh.OnInitialized.Subscribe(this, [&] { raised.push_back("initialized"); });
    };
    AwardsManager& manager = Start(ActiveOptions::Events);
    EXPECT_THAT(raised, ElementsAre("actualized", "count", "initialized"));
    EXPECT_EQ(manager.GetOptions(), ActiveOptions::Events);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_TRUE(manager.DataActualized());
    EXPECT_THAT(test::StorageFixture::FileNames(ModuleFolder()), Contains(StartsWith("ModuleData_back")));

    RunFor(3);
    EXPECT_THAT(Sent(), IsEmpty());  // no user id yet, and nothing owned or pending for the catalog

    // Setting the id is all it takes: the module notices it by itself within the three seconds
    // allowed below.
    Service<IQuilAppController>().SetKuid("player-1");
    RunUntil([&] { return !Server().Requests("/api/").empty(); }, 3);
    RunFor(1);
    // Only the user's awards are read. With no award held the catalog is not asked for, even now
    // that the id exists.
    EXPECT_THAT(Sent(), ElementsAre("GET /api/v2/awards"));
}

/// A folder that cannot even be looked at (here a link to itself) is a folder that could not be made: the module says
/// so and comes up with its awards in memory, rather than taking the game down at the first claim.
TEST_F(AwardsManagerTest, AModuleFolderThatCannotBeUsedIsReportedAndTheModuleStillStarts) {
    // Makes only the parent, because the last part of the path must be free for the link. A link
    // to itself fails each lookup with a loop error, which is not the same answer as a folder that
    // does not exist yet.
    std::filesystem::create_directories(std::filesystem::path(ModuleFolder()).parent_path());
    std::filesystem::create_symlink(ModuleFolder(), ModuleFolder());

    AwardsManager& manager = Start();
    ASSERT_TRUE(manager.IsInitialized());
    RunFrames(2);
    const std::vector<desktop::AnalyticsEvent> reports = HandledFailures();
    // At least one report is asked for and the first is looked at; how many follow is left open.
    ASSERT_THAT(reports, Not(IsEmpty()));
    EXPECT_EQ(reports[0].Param("source"), "com.tolvane.awards");
    EXPECT_EQ(reports[0].Param("reason"), "write_exception");
    EXPECT_THAT(reports[0].Param("message"), StartsWith("Can't create module directory : "));

    // Progress finds the cup only if the claim was kept, so the 3 read back below shows that both
    // calls worked on the list in memory.
    manager.ClaimAward(ClaimAwardModel(kMarchCup, AwardType::Challenge, true));
    manager.SetChallengeAwardValues({kMarchCup, 3, 31});
    ASSERT_NE(manager.DataManager()->FindChallenge(kMarchCup), nullptr);
    EXPECT_EQ(manager.DataManager()->FindChallenge(kMarchCup)->currentValue, 3);
    RunFor(1);
    Problems::Clear();
}

/// Preferences that cannot be read at all, as when the process has run out of files.
class UnreadablePrefs final : public core::PreferencesDataProvider {
public:
    using PreferencesDataProvider::PreferencesDataProvider;
    // One throwing call is enough: the exception has to end inside `Init`, and its text is what
    // the report must carry.
    bool HasKey(const std::string&) override { throw std::runtime_error("Too many open files"); }
};

/// Whatever stops the module, nothing that calls into it afterwards finds a list that is not there.
TEST_F(AwardsManagerTest, AModuleThatCannotStartIsReportedAndItsEntryPointsDoNothing) {
    // Repeats the steps of `Start` by hand, because `Start` would put ordinary preferences in
    // place of these.
    _json = std::make_shared<core::EngineJsonProvider>();
    _prefs = std::make_unique<UnreadablePrefs>(_json);
    _strings.emplace();
    _manager = std::make_unique<AwardsManager>();
    const AwardsManagerSetup setup(*_prefs, *_json, Service<IQuilAppController>(), Network(), *_strings->controller,
                                   Service<platform::IQuilAbController>(), test::StorageFixture::Storage(), nullptr);
    _manager->Init(setup, {.options = ActiveOptions::Challenges, .showNewAwardsBadges = true});
    AwardsManager& manager = *_manager;

    EXPECT_FALSE(manager.IsInitialized());
    // A null data manager is the state that the calls below have to cope with.
    EXPECT_EQ(manager.DataManager(), nullptr);
    RunFrames(2);
    const std::vector<desktop::AnalyticsEvent> reports = HandledFailures();
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].Param("object"), "Init");
    EXPECT_EQ(reports[0].Param("message"), "Too many open files");

    // None of these calls has data behind it. Those that return something give a neutral answer,
    // which is false, 0 or `None`, although `Init` was asked for `Challenges`.
    manager.ClaimAward(ClaimAwardModel(kMarchCup, AwardType::Challenge, true));
    EXPECT_FALSE(manager.ClaimAwards(std::vector{ClaimAwardModel(kMarchCup, AwardType::Challenge, true)}, true));
    manager.SetChallengeAwardValues({kMarchCup, 3, 31});
    manager.SetChallengeAwardsValues(std::vector<ChallengeAwardValueModel>{{kMarchCup, 3, 31}});
    EXPECT_EQ(manager.GetAwardsCountByType(AwardBackendType::dc), 0);
    EXPECT_EQ(manager.GetOptions(), ActiveOptions::None);
    RunFor(1);
    Problems::Clear();
}

TEST_F(AwardsManagerTest, AClaimIsSavedPostedDescribedAndBadged) {
    AwardsManager& manager = Start();
    RunFor(1);
    // Drops the requests of the start, so that the list below holds only what the claim caused.
    Sent();
    int unwatchedChanges = 0;
    manager.UnwatchedCountChanged.Subscribe(this, [&] { ++unwatchedChanges; });

    // One claim sets off two independent requests: the award is posted to the user's awards, and
    // the catalog is asked to describe it. Either may arrive first, hence the comparison without
    // order.
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    RunUntil([&] { return manager.IsCatalogHasAwards(); });
    // The catalog's arrival says nothing about the claim's own answer, so a further second lets
    // that one come in before `isSyncRequired` is read.
    RunFor(1);

    EXPECT_THAT(Sent(), UnorderedElementsAre("POST /api/v1/awards", "POST /api/v2/awards"));
    EXPECT_FALSE(manager.DataManager()->FindEvent(kHolidayTrophy)->isSyncRequired);  // the server echoed it
    ASSERT_THAT(manager.GetEventsAwards(), SizeIs(1));
    EXPECT_EQ(manager.GetAwardLocalized(*manager.GetEventsAwards().front()), "Holiday Trophy");
    EXPECT_EQ(manager.GetUnwatchedCountByTab(AwardsTabType::Events), 1);
    EXPECT_EQ(manager.GetTotalUnwatched(), 1);
    // One change is raised for the claim, and the catalog that arrives after it raises no second
    // one.
    EXPECT_EQ(unwatchedChanges, 1);

    manager.SetTabWatched(AwardsTabType::Events);
    EXPECT_EQ(manager.GetTotalUnwatched(), 0);
    // The watched mark must have been written to the storage to survive this. The restart also
    // ends `manager`, so nothing may use it after this line.
    EXPECT_EQ(Restart().GetTotalUnwatched(), 0);
}

TEST_F(AwardsManagerTest, ArabicTextsAreShapedWithTheLanguagesDigitsAndOthersStayAsTheyAre) {
    AwardsManager& english = Start();
    EXPECT_EQ(english.GetYearLocalized("2024"), "2024");
    // The running manager follows the change of language; `english` is the same object and answers
    // in Arabic from here on.
    _strings->SetLanguage("ar");
    ASSERT_TRUE(english.IsArabic());
    ASSERT_FALSE(english.Localization().UseHindu());  // the shipped Arabic keeps Latin digits
    EXPECT_EQ(english.GetYearLocalized("2024"), "2024");
    EXPECT_EQ(english.ArabicFix("\u0628\u064A\u062A"), "\uFE91\uFEF4\uFE96");  // joined, in logical order

    const test::EasternDigitArabic eastern;
    _manager.reset();
    AwardsManager& manager = Start(ActiveOptions::Challenges | ActiveOptions::Events, eastern.controller.get());
    ASSERT_TRUE(manager.IsArabic());
    // Each digit moves to U+0660 plus its value, so 2, 0, 2, 4 become U+0662, U+0660, U+0662,
    // U+0664, still in reading order.
    EXPECT_EQ(manager.GetYearLocalized("2024"), "\u0662\u0660\u0662\u0664");
    // Searching for a Latin 3 is enough here: the text holds the progress 3 of 10, so a digit left
    // as it was would be found.
    EXPECT_EQ(manager.GetProgressTextLocalized(3, 10).find('3'), std::string::npos);
    EXPECT_EQ(manager.ArabicFix(""), "");
    // The label shapes once more with Latin digits and no reversal; a shaped text must come through unchanged.
    for (const std::string& shaped : {manager.GetYearLocalized("2024"), manager.GetLocalizedTab(AwardsTabType::Events),
                                      manager.GetProgressTextLocalized(3, 10), manager.GetMonthLocalized(3, true, true),
                                      manager.GetCollectedDateTextLocalized(1'700'000'000)}) {
        EXPECT_EQ(localization::ArabicFixer::Fix(shaped, false, false, false), shaped) << shaped;
    }
    // The last flag of `GetMonthLocalized` asks for shaped text. Shaping the plain month by hand
    // must give the same string.
    EXPECT_EQ(manager.ArabicFix(manager.GetMonthLocalized(3, true, false)), manager.GetMonthLocalized(3, true, true));
}

TEST_F(AwardsManagerTest, AClaimLeftUnansweredIsPostedAgainNextRun) {
    AwardsManager& manager = Start();
    RunFor(1);
    // Broken before the claim, so that its only post in this run fails and the award keeps its
    // flag.
    Server().Break("/api/v2/awards", Fault::Status(404));
    manager.ClaimAward(ClaimAwardModel(kGoldMedal, AwardType::Event, true, AwardParams{{2, 1}}));
    RunFor(2);
    EXPECT_TRUE(manager.DataManager()->FindEvent(kGoldMedal)->isSyncRequired);

    Server().Mend();
    // Forgets the post that failed; otherwise the search below could find that one instead of the
    // one sent by the next run.
    Sent();
    AwardsManager& next = Restart();
    RunUntil([&] { return !next.DataManager()->FindEvent(kGoldMedal)->isSyncRequired; });
    const std::vector<server::Request> posts = Server().Requests("/api/v2/awards");
    // The next run also reads the user's awards from the same path, so the post has to be picked
    // out by its method.
    const auto posted = std::find_if(posts.begin(), posts.end(), [](const auto& r) { return r.method == "POST"; });
    ASSERT_NE(posted, posts.end());
    const auto body = storage::DeserializeContainer<UserClaimedAwardsModel>(posted->body);
    ASSERT_THAT(body.awards, SizeIs(1));
    EXPECT_EQ(body.awards[0].id, kGoldMedal);
    // The parameter 2 with its value 1 went through the storage and a restart before it was sent,
    // so this shows that parameters are kept with an unsent claim.
    EXPECT_THAT(body.awards[0].additional_params, ElementsAre(Pair(2, 1)));
}

TEST_F(AwardsManagerTest, ACatalogAnswering503IsTriedFiveTimesThenNotAgainWhileProfileRequestsGoOn) {
    Server().Break("/api/v1/awards", Fault::Status(503));
    AwardsManager& manager = Start();
    RunFor(1);
    Sent();
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));

    std::vector<double> attempts;
    double now = 0;
    // Moves on a second at a time, notes the second for each request seen, and clears the log so
    // that none is counted twice. The gaps are therefore known only to about a second, which the
    // tolerance of 1.5 below allows for.
    for (; now < 1000; now += 1) {
        FastForward(1);
        for (size_t i = 0; i < Server().Requests("/api/v1/awards").size(); ++i) attempts.push_back(now);
        Server().ForgetRequests();
    }
    // Checked before the list is indexed. The four gaps add up to 60 + 120 + 240 + 300 = 720
    // seconds, so the loop's 1000 seconds leave 280 in which a sixth attempt would have shown.
    ASSERT_THAT(attempts, SizeIs(5));
    const std::vector<double> gaps = {attempts[1] - attempts[0], attempts[2] - attempts[1], attempts[3] - attempts[2],
                                      attempts[4] - attempts[3]};
    EXPECT_THAT(gaps,
                ElementsAre(DoubleNear(60, 1.5), DoubleNear(120, 1.5), DoubleNear(240, 1.5), DoubleNear(300, 1.5)));
    EXPECT_FALSE(manager.AwardsBackend()->RequestsIsAllowedToAwards());
    EXPECT_EQ(manager.AwardsBackend()->ErrorCodeToAwards(), 503);

    // Even a forced refresh sends nothing once the five attempts are used up. The claim after it
    // still goes out, because catalog and user awards are allowed or stopped separately.
    manager.UpdateAwardsCatalogForced();
    manager.ClaimAward(ClaimAwardModel(kGoldMedal, AwardType::Event, true));
    RunFor(2);
    EXPECT_THAT(Sent(), ElementsAre("POST /api/v2/awards"));
    EXPECT_TRUE(manager.AwardsBackend()->RequestsIsAllowedToUp());
}

// An answer that never comes ends at the request's time-out, so the screen does not stay loading.
TEST_F(AwardsManagerTest, AStalledCatalogRequestEndsAtItsTimeOut) {
    Server().Break("/api/v1/awards", Fault::Stall());
    AwardsManager& manager = Start();
    RunFor(1);
    std::vector<bool> outcomes;
    // Subscribed before the claim, so that the outcome of the refresh it starts cannot be missed.
    manager.MetaManager()->OnUpdated.Subscribe(this, [&](bool success) { outcomes.push_back(success); });
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    RunFor(1);
    // As the retry row does while a request runs.
    manager.MetaManager()->ForceLastAttemptUpdateAwardsCatalog();
    // Goes two seconds past a single time-out. That is enough because no further attempt follows
    // the last one.
    FastForward(constants::kRequestTimeoutSeconds + 2);
    // `Each` alone is also true of an empty list, so the check that something was reported has to
    // stand beside it.
    EXPECT_THAT(outcomes, AllOf(Not(IsEmpty()), Each(false)));
    EXPECT_FALSE(manager.MetaManager()->IsUpdating());
    Server().Mend();
}

// A server error stops its endpoint for the rest of the run: neither the player's retry nor a new session lifts it.
TEST_F(AwardsManagerTest, AServerErrorStopsItsEndpointForTheWholeRunAcrossRetriesAndSessions) {
    // One claim reaches both endpoints, which is why both are broken before it is made.
    Server().Break("/api/v1/awards", Fault::Status(500));
    Server().Break("/api/v2/awards", Fault::Status(500));
    AwardsManager& manager = Start();
    RunFor(1);
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    RunFor(1);
    manager.MetaManager()->ForceLastAttemptUpdateAwardsCatalog();
    // The waiting user-awards read runs its last attempt.
    Service<IQuilAppController>().SessionStateChanged.Raise(platform::QuilSessionState::merged);
    RunFor(2);
    ASSERT_FALSE(manager.AwardsBackend()->RequestsIsAllowedToAwards());
    ASSERT_FALSE(manager.AwardsBackend()->RequestsIsAllowedToUp());

    // From here the server would answer again, so the silence checked below comes from the module
    // itself.
    Server().Mend();
    Sent();
    std::vector<bool> outcomes;
    manager.MetaManager()->OnUpdated.Subscribe(this, [&](bool success) { outcomes.push_back(success); });
    manager.MetaManager()->UpdateAwardsCatalog();
    manager.MetaManager()->ForceLastAttemptUpdateAwardsCatalog();
    Service<IQuilAppController>().SessionStateChanged.Raise(platform::QuilSessionState::started);
    RunFor(2);
    // Two catalog calls and a new session yield a single false and no request. A caller that waits
    // for the refresh is thus told that it failed and is not left waiting.
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(manager.AwardsBackend()->ErrorCodeToAwards(), 500);
    EXPECT_EQ(manager.AwardsBackend()->ErrorCodeToUp(), 500);
    EXPECT_TRUE(manager.DataManager()->FindEvent(kHolidayTrophy)->isSyncRequired) << "posted by a later run";
}

// The catalog's tag is kept from the first answer and sent back; a 304 is a success that keeps catalog and tag, and an
// answer that does not read is a failure that changes neither.
TEST_F(AwardsManagerTest, TheCatalogTagIsSentBackAndNotModifiedOrUnreadableAnswersKeepTheCatalog) {
    const std::string tag = StartWithTaggedCatalog();
    ASSERT_FALSE(tag.empty());
    AwardsManager& manager = *_manager;
    const size_t entries = manager.MetaManager()->AwardsCatalog()->content.size();
    // The counts further down start here: the log is not cleared again until the end of the test.
    Server().ForgetRequests();

    std::vector<bool> outcomes;
    manager.MetaManager()->OnUpdated.Subscribe(this, [&](bool success) { outcomes.push_back(success); });
    // Nothing has changed on the server since the first answer, so the tag sent back still fits
    // and the reply comes without a catalog.
    manager.MetaManager()->UpdateAwardsCatalog();
    RunUntil([&] { return !outcomes.empty(); });
    const std::vector<server::Request> asked = Server().Requests("/api/v1/awards");
    ASSERT_THAT(asked, SizeIs(1));
    ASSERT_NE(asked[0].headers.Find("If-None-Match"), nullptr);
    EXPECT_EQ(*asked[0].headers.Find("If-None-Match"), tag);
    EXPECT_THAT(outcomes, ElementsAre(true)) << "304";

    // A second award changes the answer, so the server sends a body again, which the faults spoil.
    Server().Break("/api/v1/awards", Fault::Corrupt());
    outcomes.clear();
    // The new award makes the stored tag outdated. Without it the server would reply 304 again,
    // and there would be no body to spoil.
    manager.ClaimAward(ClaimAwardModel(kGoldMedal, AwardType::Event, true));
    RunUntil([&] { return !outcomes.empty() && !manager.MetaManager()->IsUpdating(); });
    Server().Mend();
    Server().Break("/api/v1/awards", Fault::Empty());
    // Asks by itself, as no claim prompts this refresh: it is the turn of the empty answer after
    // the corrupt one.
    manager.MetaManager()->UpdateAwardsCatalog();
    RunUntil([&] { return outcomes.size() > 1 && !manager.MetaManager()->IsUpdating(); });
    Server().Mend();
    EXPECT_THAT(outcomes, AllOf(SizeIs(Ge(2u)), Each(false)));
    // The three are the request answered with 304 and at least one for each of the two spoiled
    // answers.
    EXPECT_THAT(Server().Requests("/api/v1/awards"), SizeIs(Ge(3u))) << "each spoiled answer was asked for";
    EXPECT_EQ(manager.MetaManager()->AwardsCatalog()->content.size(), entries);
    // The old tag must stay with the old catalog. A newer tag kept beside it would draw a 304 for
    // a catalog that was never read.
    EXPECT_EQ(_prefs->GetValue<std::string>("Awards.CatalogEtag"), tag);
    EXPECT_NE(manager.MetaManager()->ProvideMeta(kHolidayTrophy), nullptr);
}

// An answer without its tag is still the catalog: it is applied, the stored tag stays as it was, and the next request
// goes untagged.
TEST_F(AwardsManagerTest, ACatalogAnsweredWithoutItsTagIsAppliedAndTheNextRequestGoesUntagged) {
    const std::string tag = StartWithTaggedCatalog();
    ASSERT_FALSE(tag.empty());
    AwardsManager& manager = *_manager;

    // A second award changes the answer, so it comes with a body, here without its tag.
    Server().Break("/api/v1/awards", Fault::Untagged());
    std::vector<bool> outcomes;
    manager.MetaManager()->OnUpdated.Subscribe(this, [&](bool success) { outcomes.push_back(success); });
    manager.ClaimAward(ClaimAwardModel(kGoldMedal, AwardType::Event, true));
    // The medal is described only in the answer that came without a tag, so finding it shows that
    // this answer was applied.
    RunUntil([&] { return manager.MetaManager()->ProvideMeta(kGoldMedal) && !manager.MetaManager()->IsUpdating(); });
    Server().Mend();
    EXPECT_THAT(outcomes, Contains(true));
    EXPECT_EQ(_prefs->GetValue<std::string>("Awards.CatalogEtag"), tag);

    Server().ForgetRequests();
    outcomes.clear();
    manager.MetaManager()->UpdateAwardsCatalog();
    RunUntil([&] { return !outcomes.empty(); });
    const std::vector<server::Request> asked = Server().Requests("/api/v1/awards");
    ASSERT_THAT(asked, SizeIs(1));
    // The stored tag belongs to the catalog before this one. Sending it could bring a 304 that
    // confirms a catalog no longer held, so the request has to ask for the full answer.
    EXPECT_EQ(asked[0].headers.Find("If-None-Match"), nullptr);
    EXPECT_THAT(outcomes, ElementsAre(true));
}

// What the screen lists: per set the heaviest award (the first of equal weights), sets in the order they came, then
// the awards of no set; an award the catalog lacks is left out.
TEST_F(AwardsManagerTest, TheScreenListsTheHeaviestAwardOfEachSetThenTheAwardsOfNoSet) {
    struct Entry {
        uint32_t id;
        uint32_t set;
        int16_t weight;
    };
    // Set 5 holds 11, 12 and 13 with weights 1, 3 and 3, so 12 wins as the first of the two
    // heaviest. Set 7 holds 31 and 32 with 2 and 4, so 32 wins. The set number 0 stands for no
    // set: 20 and 21 are both listed, and their weights do not matter.
    const std::vector<Entry> table = {{11, 5, 1}, {31, 7, 2}, {20, 0, 9}, {12, 5, 3},
                                      {21, 0, 0}, {13, 5, 3}, {32, 7, 4}};
    AwardsCatalogResponseModel catalog{.cdn = {"http://cdn.invalid/"}};
    for (const Entry& entry : table) {
        catalog.content.push_back(
            {.res = "liveops/awards/a" + std::to_string(entry.id),
             .meta = AwardsCatalogAwardMetaModel{
                 .award_id = entry.id, .set_id = entry.set, .weight = entry.weight, .type = "liveops"}});
    }
    std::vector<AwardEventModel> held;
    // Set 5 is met first, then 7, which gives 12 and 32, followed by 20 and 21 in the order held.
    // The sets come before the others even though 20 is held ahead of 12. Award 40 has no catalog
    // entry and drops out.
    for (const uint32_t id : {11u, 31u, 20u, 12u, 40u, 21u, 13u, 32u}) {
        AwardEventModel& award = held.emplace_back();
        award.awardId = id;
        award.type = AwardType::Event;
    }
    AwardsManager& manager = StartWithStoredCatalog(catalog, held);
    std::vector<uint32_t> listed;
    for (const AwardEventPtr& award : manager.GetEventsAwards()) listed.push_back(award->awardId);
    EXPECT_THAT(listed, ElementsAre(12, 32, 20, 21));
    Server().Mend();
}

// The catalog answers by award id: 0 is never one, and of two entries with one id the first is the one used.
TEST_F(AwardsManagerTest, TheCatalogAnswersNothingForIdZeroAndTheFirstEntryOfARepeatedId) {
    AwardsCatalogResponseModel catalog{.cdn = {"http://cdn.invalid/"}};
    for (const auto& [id, res] : {std::pair{0u, "zero"}, {50u, "first"}, {50u, "second"}}) {
        catalog.content.push_back({.res = res, .meta = AwardsCatalogAwardMetaModel{.award_id = id, .type = "liveops"}});
    }
    AwardsManager& manager = StartWithStoredCatalog(catalog, {});
    const AwardsMetaManager& meta = *manager.MetaManager();
    EXPECT_EQ(meta.ProvideMeta(0), nullptr);
    EXPECT_EQ(meta.ProvideResponseAwardModel(0), nullptr);
    ASSERT_NE(meta.ProvideResponseAwardModel(50), nullptr);
    EXPECT_EQ(meta.ProvideResponseAwardModel(50)->res, "first");
    // Compares addresses, not texts: `ProvideMeta` hands out the description inside the very entry
    // that `ProvideResponseAwardModel` gives.
    EXPECT_EQ(meta.ProvideMeta(50), &*meta.ProvideResponseAwardModel(50)->meta);

    // An entry that came without its description names no award, and takes no id from the others.
    catalog.content.insert(catalog.content.begin(), AwardsCatalogResponseAwardModel{.res = "bare"});
    // The bare entry now stands first and moves the others on by one place. Id 50 must still lead
    // to "first", and the missing description must not be taken for id 0.
    manager.MetaManager()->ApplyAwardsCatalog(catalog);
    EXPECT_EQ(meta.ProvideResponseAwardModel(0), nullptr);
    EXPECT_EQ(meta.ProvideResponseAwardModel(50)->res, "first");
    Server().Mend();
}

// What the screen is told besides the lists: the tabs of the stored options, a cup's month and year from its catalog
// texts, the tab and month keys, and the trophies by year, newest first.
TEST_F(AwardsManagerTest, TabsCupDatesKeysAndYearsComeFromTheOptionsTheCatalogAndTheTimes) {
    constexpr uint32_t kAprilCup = 202404;
    AwardsCatalogResponseModel catalog{.cdn = {"http://cdn.invalid/"}};
    catalog.content.push_back(
        {.res = "dc/march",
         .meta = AwardsCatalogAwardMetaModel{
             .award_id = kMarchCup, .type = "dc", .uiParams = {{"dc_month", "3"}, {"dc_year", "2024"}}}});
    catalog.content.push_back({.res = "dc/april",
                               .meta = AwardsCatalogAwardMetaModel{
                                   .award_id = kAprilCup, .type = "dc", .uiParams = {{"dc_month", "March"}}}});
    // The third time is the first second of 2024 plus 40 days: 31 days reach 1 February, and 9
    // more reach the 10th.
    const std::vector<std::pair<uint32_t, AwardSeconds>> trophies = {
        {1101, 1'703'412'000 /* 2023-12-24 */},
        {1102, 1'714'521'600 /* 2024-05-01 */},
        {1103, 1'704'067'200 + 86'400 * 40 /* 2024-02-10 */},
        {1104, 1'672'531'200 /* 2023-01-01 */}};
    std::vector<AwardEventModel> held;
    for (const auto& [id, received] : trophies) {
        catalog.content.push_back({.res = "liveops/t" + std::to_string(id),
                                   .meta = AwardsCatalogAwardMetaModel{.award_id = id, .type = "liveops"}});
        AwardEventModel& award = held.emplace_back();
        award.awardId = id;
        award.type = AwardType::Event;
        award.state = AwardState::Accepted;
        award.receivedTimestamp = received;
    }
    held[1].state = AwardState::Locked;  // not collected: left out of the years
    AwardsManager& manager = StartWithStoredCatalog(catalog, held);

    const std::vector<std::pair<ActiveOptions, std::vector<AwardsTabType>>> tabs = {
        {ActiveOptions::None, {}},
        {ActiveOptions::Events, {AwardsTabType::Events}},
        {ActiveOptions::Challenges | ActiveOptions::Events, {AwardsTabType::Challenges, AwardsTabType::Events}}};
    for (const auto& [options, expected] : tabs) {
        // The tabs follow the options at once, without a restart, and `None` leaves an empty list.
        manager.SetOptions(options);
        EXPECT_EQ(manager.GetAllTabs(), expected) << static_cast<int>(options);
    }

    // -1 is the one answer for all that is not a number, be it text that does not parse, a missing
    // text or an unknown award, so a caller cannot tell these apart.
    for (const auto& [param, expected] :
         std::vector<std::pair<int, int>>{{manager.GetMonthParam(kMarchCup), 3},
                                          {manager.GetYearParam(kMarchCup), 2024},
                                          {manager.GetMonthParam(kAprilCup), -1},  // not a whole number
                                          {manager.GetYearParam(kAprilCup), -1},   // no such text
                                          {manager.GetMonthParam(4242), -1}}) {    // no catalog entry
        EXPECT_EQ(param, expected);
    }

    // The second argument picks the full name or the short one: March in full here, Nov in short
    // below.
    EXPECT_EQ(manager.GetMonthLocalized(3, true, false), "March");
    EXPECT_EQ(manager.GetMonthLocalized(11, false, true), "Nov");
    EXPECT_EQ(manager.GetLocalizedTab(AwardsTabType::None), "awards_tab_none");  // no text: its key

    std::vector<std::pair<int, std::vector<uint32_t>>> years;
    for (const auto& [year, awards] : manager.GetCollectedEventAwardsByYears()) {
        std::vector<uint32_t>& ids = years.emplace_back(year, std::vector<uint32_t>()).second;
        for (const AwardEventPtr& award : awards) ids.push_back(award->awardId);
    }
    // 1104 was received at midnight UTC on 1 January 2023 and is still listed under 2023; a year
    // reckoned in a zone behind UTC would put it under 2022. Within 2023 the trophy of 24 December
    // comes before it.
    EXPECT_THAT(years, ElementsAre(Pair(2024, ElementsAre(1103u)), Pair(2023, ElementsAre(1101u, 1104u))));
    Server().Mend();
}

// A bundle of more than one asset fails every caller that waits for it and stays cached; one whose only asset is no
// picture fails them too and is deleted, so that the next load fetches it again.
TEST_F(AwardsManagerTest, APictureBundleWithoutASinglePictureFailsEveryWaitingCaller) {
    const std::string_view svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)";
    struct Case {
        uint32_t id;
        Bytes bundle;
        bool staysCached;
    };
    // The first bundle holds two pictures, where a single one is expected. The second holds one
    // asset, but plain data. The flag says whether the file is still in the cache after the
    // failure.
    const std::vector<Case> cases = {
        {7001, engine::BundleWriter("two").AddSprite("a", AsBytes(svg)).AddSprite("b", AsBytes(svg)).Finish(), true},
        {7002, engine::BundleWriter("data").AddData("a", AsBytes("not a picture")).Finish(), false}};
    AwardsCatalogResponseModel catalog;
    // Uses the server's own CDN addresses, as these bundles really have to be downloaded. An
    // address in the catalog ends in a slash, so that the path can be added directly.
    for (const std::string& cdn : server::Backend::Cdns()) catalog.cdn.push_back(cdn + "/");
    for (const Case& bad : cases) {
        const std::string res = "liveops/bad/" + std::to_string(bad.id);
        // The bundle is published under the path asked for later, and its true checksum goes into
        // the catalog. The failure therefore comes from what the bundle holds and not from the
        // download.
        Server().Publish(res + "/thumbnail", bad.bundle);
        catalog.content.push_back({.res = res,
                                   .crc = {core::CrcCalculator::GetCrc(bad.bundle)},
                                   .meta = AwardsCatalogAwardMetaModel{.award_id = bad.id, .type = "liveops"}});
    }
    AwardsManager& manager = StartWithStoredCatalog(catalog, {});
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.id);
        std::vector<bool> got;
        // Both callers ask before the picture has come, and each needs an answer of its own: a
        // null sprite, which is noted as false.
        for (int caller = 0; caller < 2; ++caller) {
            manager.ProvideSprite(bad.id, AwardResourceType::Thumbnail,
                                  {this, [&](uint32_t, const SpritePtr& sprite) { got.push_back(sprite != nullptr); }});
        }
        ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
        EXPECT_THAT(got, ElementsAre(false, false));
        const std::string path = "liveops/bad/" + std::to_string(bad.id) + "/thumbnail";
        EXPECT_EQ(manager.KvcsContentProvider().ContentCached(path), bad.staysCached);
    }
    Server().Mend();
}

// With the badges off nothing counts as new, and a tab that is seen is still marked watched.
TEST_F(AwardsManagerTest, WithBadgesOffNothingCountsAndASeenTabIsStillMarked) {
    AwardsManager& manager = Start(ActiveOptions::Challenges | ActiveOptions::Events, nullptr, /*badges=*/false);
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    RunUntil([&] { return manager.IsCatalogHasAwards() && !manager.MetaManager()->IsUpdating(); });
    // The award itself is still listed; the setting takes away only the counts.
    ASSERT_THAT(manager.GetAwards(AwardsTabType::Events), SizeIs(1));
    EXPECT_EQ(manager.GetUnwatchedCountByTab(AwardsTabType::Events), 0);
    EXPECT_EQ(manager.GetTotalUnwatched(), 0);
    EXPECT_THAT(manager.GetAllTabsWithCount(),
                ElementsAre(Pair(AwardsTabType::Challenges, 0), Pair(AwardsTabType::Events, 0)));
    manager.SetTabWatched(AwardsTabType::Events);
    // The count was 0 before the tab was seen, so this shows that `SetTabWatched` does not skip
    // its work when nothing counts as new.
    EXPECT_TRUE(manager.DataManager()->FindEvent(kHolidayTrophy)->isWatched);
}

// A claim that failed goes out again when the player comes back, in the same run: one that the server refused, and
// one that it could not keep (503, as from records that another process holds or a folder that takes no writes).
TEST_F(AwardsManagerTest, AClaimThatFailedIsPostedAgainAtTheNextSession) {
    AwardsManager& manager = Start();
    RunFor(1);
    // Runs both failures on one manager, each with an award of its own, so the second round starts
    // with the first claim already delivered.
    for (const auto& [status, award] : {std::pair(404, kGoldMedal), std::pair(503, kHolidayTrophy)}) {
        SCOPED_TRACE(status);
        Server().Break("/api/v2/awards", Fault::Status(status));
        manager.ClaimAward(ClaimAwardModel(award, AwardType::Event, true));
        RunFor(2);
        // Makes sure that the claim is still waiting before the server is mended, or the next
        // session would prove nothing.
        ASSERT_TRUE(manager.DataManager()->FindEvent(award)->isSyncRequired);

        Server().Mend();
        Sent();
        Service<IQuilAppController>().SessionStateChanged.Raise(platform::QuilSessionState::merged);
        RunUntil([&] { return !manager.DataManager()->FindEvent(award)->isSyncRequired; });
        // The new session reads the user's awards once and posts the held claim once.
        EXPECT_THAT(Sent("/api/v2/"), UnorderedElementsAre("GET /api/v2/awards", "POST /api/v2/awards"));
        // Looks into the server's own table: the claim arrived, and the repeated post left a
        // single row.
        EXPECT_EQ(Server().Store().QueryOne("SELECT COUNT(*) FROM awards WHERE id = ?1", {int64_t{award}})->Int(0), 1);
    }

    // With nothing held back, coming back asks nothing.
    Service<IQuilAppController>().SessionStateChanged.Raise(platform::QuilSessionState::started);
    RunFor(2);
    EXPECT_THAT(Sent("/api/v2/"), IsEmpty());
}

// Pictures that every CDN refused wait for the next start, however often the catalog comes meanwhile.
TEST_F(AwardsManagerTest, PicturesThatEveryCdnRefusedAreNotAskedAgainUntilTheNextStart) {
    Server().Break("/cdn/", Fault::Status(500));
    AwardsManager& manager = Start();
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    RunUntil([&] { return manager.IsCatalogHasAwards(); });
    // Goes a minute at a time, for 20 minutes in all, to give the retries of the pictures time to
    // run out.
    for (int minute = 0; minute < 20; ++minute) FastForward(60);
    // CDN a, the first in the list, is asked once. CDN b, the last, then takes its first attempt
    // and four retries, which makes five.
    EXPECT_EQ(Server().Requests("/cdn/a/").size(), 1u);
    EXPECT_EQ(Server().Requests("/cdn/b/").size(), 5u);

    Server().ForgetRequests();
    // Only the CDNs are broken, so the catalog itself does come. Its arrival is what would start
    // the pictures again if they had not been given up for this run.
    manager.UpdateAwardsCatalogForced();
    for (int minute = 0; minute < 10; ++minute) FastForward(60);
    EXPECT_THAT(Server().Requests("/cdn/"), IsEmpty());

    Server().Mend();
    AwardsManager& next = Restart();
    // The entry can be read right after the start because the catalog was stored by the run
    // before. No request has been answered yet.
    const std::string thumbnail = next.MetaManager()->ProvideResponseAwardModel(kHolidayTrophy)->res + "/thumbnail";
    EXPECT_TRUE(RunUntil([&] { return next.KvcsContentProvider().ContentCached(thumbnail); }, 20));
}

// While the pictures fail they are asked one at a time, so one that no CDN has must not hold back the others, and a
// screen that shows one of them does not wait for the route at all.
TEST_F(AwardsManagerTest, APictureThatNoCdnHasHoldsNoOtherBack) {
    AwardsManager& manager = Start();
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    manager.ClaimAward(ClaimAwardModel(kGoldMedal, AwardType::Event, true));
    // Goes through `_manager` and not through `manager`, because the test restarts twice and the
    // reference from the first start is dead by then.
    const auto thumbnail = [&](uint32_t id) {
        return _manager->MetaManager()->ProvideResponseAwardModel(id)->res + "/thumbnail";
    };
    const auto cached = [&](uint32_t id) { return _manager->KvcsContentProvider().ContentCached(thumbnail(id)); };
    ASSERT_TRUE(RunUntil([&] { return manager.IsCatalogHasAwards() && cached(kHolidayTrophy) && cached(kGoldMedal); }));
    // The trophy, claimed first, is asked first at every start.
    for (const char* cdn : {"/cdn/a/", "/cdn/b/"}) Server().Break(cdn + thumbnail(kHolidayTrophy), Fault::Status(404));
    // Empties the cache of both pictures and the log. It has to run before `Restart`, as the new
    // start decides by the cache what it fetches.
    const auto forgetPictures = [&] {
        for (const uint32_t id : {kHolidayTrophy, kGoldMedal})
            _manager->KvcsContentProvider().InvalidateContent(thumbnail(id));
        Server().ForgetRequests();
    };

    forgetPictures();
    Restart();
    EXPECT_TRUE(RunUntil([&] { return cached(kGoldMedal); }));
    FastForward(15 * 60);
    EXPECT_FALSE(cached(kHolidayTrophy));
    // The trophy costs one request at each CDN and the medal one more. In a quarter of an hour a
    // picture answered with 404 is not asked for again.
    EXPECT_EQ(Server().Requests("/cdn/").size(), 3u);

    // A stalled trophy keeps the medal waiting, only not on a screen.
    Server().Mend();
    for (const char* cdn : {"/cdn/a/", "/cdn/b/"}) Server().Break(cdn + thumbnail(kHolidayTrophy), Fault::Stall());
    forgetPictures();
    AwardsManager& next = Restart();
    // Two seconds would do for the medal if it were not behind the trophy, whose request gets no
    // answer.
    FastForward(2);
    EXPECT_FALSE(cached(kGoldMedal));
    SpritePtr shown;
    // A picture that a screen asks for takes another way than those cached ahead, so it comes
    // within the five seconds allowed below.
    next.ProvideSprite(kGoldMedal, AwardResourceType::Thumbnail,
                       {this, [&](uint32_t, const SpritePtr& sprite) { shown = sprite; }});
    EXPECT_TRUE(RunUntil([&] { return shown != nullptr; }, 5));
    // A sprite that was handed out counts as in use until it is given back, so the test returns it
    // like a screen would.
    next.ReleaseSprite(shown);
    Server().Mend();
}

// The first picture asks the CDNs in the catalog's order; the later ones start at the CDN that served the last
// picture, and go on to the others in turn when it fails.
TEST_F(AwardsManagerTest, LaterPicturesStartAtTheCdnThatAnswered) {
    Server().Break("/cdn/a/", Fault::Status(500));
    AwardsManager& manager = Start();
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    manager.ClaimAward(ClaimAwardModel(kGoldMedal, AwardType::Event, true));
    ASSERT_TRUE(RunUntil([&] { return manager.IsCatalogHasAwards(); }));
    const auto thumbnail = [&](uint32_t id) {
        return manager.MetaManager()->ProvideResponseAwardModel(id)->res + "/thumbnail";
    };
    const auto cached = [&](uint32_t id) { return manager.KvcsContentProvider().ContentCached(thumbnail(id)); };
    ASSERT_TRUE(RunUntil([&] { return cached(kHolidayTrophy) && cached(kGoldMedal); }));
    // The trophy starts at a, which fails, and gets its picture from b. The medal, asked for after
    // it, goes straight to b.
    EXPECT_THAT(Sent("/cdn/"),
                ElementsAre("GET /cdn/a/" + thumbnail(kHolidayTrophy), "GET /cdn/b/" + thumbnail(kHolidayTrophy),
                            "GET /cdn/b/" + thumbnail(kGoldMedal)));

    // A picture shown on a screen starts there too.
    manager.KvcsContentProvider().InvalidateContent(thumbnail(kGoldMedal));
    SpritePtr shown;
    manager.ProvideSprite(kGoldMedal, AwardResourceType::Thumbnail,
                          {this, [&](uint32_t, const SpritePtr& sprite) { shown = sprite; }});
    ASSERT_TRUE(RunUntil([&] { return shown != nullptr; }));
    manager.ReleaseSprite(shown);
    EXPECT_THAT(Sent("/cdn/"), ElementsAre("GET /cdn/b/" + thumbnail(kGoldMedal)));

    // Turns the CDNs round: b, where the next picture will start, now fails and a works.
    Server().Mend();
    Server().Break("/cdn/b/", Fault::Status(500));
    for (const uint32_t id : {kHolidayTrophy, kGoldMedal}) {
        manager.KvcsContentProvider().InvalidateContent(thumbnail(id));
        manager.CacheSprite(id, AwardResourceType::Thumbnail, false);
        // Waits for one picture before asking for the next, because the CDN that served the last
        // one decides where the next one starts.
        ASSERT_TRUE(RunUntil([&] { return cached(id); })) << id;
    }
    // The trophy starts at b, fails and is served by a. That moves the starting point, so the
    // medal asks a first and never reaches b.
    EXPECT_THAT(Sent("/cdn/"),
                ElementsAre("GET /cdn/b/" + thumbnail(kHolidayTrophy), "GET /cdn/a/" + thumbnail(kHolidayTrophy),
                            "GET /cdn/a/" + thumbnail(kGoldMedal)));
    Server().Mend();
}

// The CDN that answered last waits out the retries too: with the first CDN down, a hiccup of the second would
// otherwise leave a picture to the retries of the one known to fail.
TEST_F(AwardsManagerTest, APictureThatTheAnsweringCdnFailsOnceIsAskedThereAgain) {
    Server().Break("/cdn/a/", Fault::Status(500));
    AwardsManager& manager = Start();
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    ASSERT_TRUE(RunUntil([&] { return manager.IsCatalogHasAwards(); }));
    const std::string thumbnail = manager.MetaManager()->ProvideResponseAwardModel(kHolidayTrophy)->res + "/thumbnail";
    ASSERT_TRUE(RunUntil([&] { return manager.KvcsContentProvider().ContentCached(thumbnail); }));
    Sent("/cdn/");

    // Fails a single time and, by the path given below, only for this one picture, while all of
    // CDN a stays broken.
    Fault once = Fault::Status(500);
    once.times = 1;
    Server().Break("/cdn/b/" + thumbnail, once);
    manager.KvcsContentProvider().InvalidateContent(thumbnail);
    manager.CacheSprite(kHolidayTrophy, AwardResourceType::Thumbnail, false);
    // The third request comes only after a wait between attempts, so the limit is five minutes.
    EXPECT_TRUE(RunUntil([&] { return manager.KvcsContentProvider().ContentCached(thumbnail); }, 5 * 60));
    // First b fails once, then a fails as it always does here, and the retry goes to b again and
    // succeeds.
    EXPECT_THAT(Sent("/cdn/"),
                ElementsAre("GET /cdn/b/" + thumbnail, "GET /cdn/a/" + thumbnail, "GET /cdn/b/" + thumbnail));
    Server().Mend();
}

// Only a pending award's full-screen picture is cached without being shown, so nothing else would find it damaged.
TEST_F(AwardsManagerTest, AFullScreenPictureCutOnDiskIsFetchedAgainAtTheNextStart) {
    AwardsManager& manager = Start();
    RunFor(1);
    manager.CacheSprite(kGoldMedal, AwardResourceType::Fullscreen, true);
    // The award is not held, so its catalog is asked for only ten seconds after the picture. Hence
    // a limit of 20 seconds.
    ASSERT_TRUE(RunUntil([&] { return manager.IsCatalogHasAwards(); }, 20));
    const std::string path = manager.MetaManager()->ProvideResponseAwardModel(kGoldMedal)->res + "/full_screen";
    ASSERT_TRUE(RunUntil([&] { return manager.KvcsContentProvider().ContentCached(path); }));
    const std::string file = manager.KvcsContentProvider().CacheController().GetContentAbsolutePath(path);
    const Bytes whole = core::File::ReadAllBytes(file);
    // The file still exists under its right name and is merely half as long, so a check that it is
    // there would not notice the damage.
    core::File::WriteAllBytes(file, Bytes(whole.begin(), whole.begin() + whole.size() / 2));

    Restart();
    // Looks for the file before reading it, as it may be absent for a while between the removal of
    // the damaged one and the new download. Equal bytes show that the whole picture is back.
    EXPECT_TRUE(RunUntil([&] { return core::File::Exists(file) && core::File::ReadAllBytes(file) == whole; }, 20));
}

TEST_F(AwardsManagerTest, ALanguageChangeAsksForTheCatalogInTheNewLanguage) {
    AwardsManager& manager = Start();
    manager.ClaimAward(ClaimAwardModel(kMarchCup, AwardType::Challenge, true));
    RunUntil([&] { return manager.IsCatalogHasAwards(); });
    RunFor(1);
    Sent();

    _strings->SetLanguage("de");
    RunUntil([&] { return !Server().Requests("/api/v1/awards").empty(); }, 3);
    // Gives a second request the time to show itself, as exactly one is expected.
    RunFor(1);
    const std::vector<server::Request> asked = Server().Requests("/api/v1/awards");
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked[0].headers.Get("accept-language"), _strings->controller->GetActualFileCode());
    // The title comes from the server, in the language of the request. That is why a change of
    // language has to fetch the catalog again.
    EXPECT_EQ(manager.MetaManager()->ProvideMeta(kMarchCup)->localization.at("title"), "Pokal März 2024");
}

TEST_F(AwardsManagerTest, AfterTheLocalDataIsDeletedTheServersAwardsComeBackWatched) {
    AwardsManager& manager = Start();
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    manager.ClaimAward(ClaimAwardModel(kMarchCup, AwardType::Challenge, false));
    manager.SetChallengeAwardValues({kMarchCup, 31, 31});
    // The server must have the cup as won before the local data goes, because afterwards its
    // record is the only one.
    RunUntil([&] { return !manager.DataManager()->FindChallenge(kMarchCup)->isSyncRequired; });
    // Noted before the deletion, to be compared with the time that comes back.
    const AwardSeconds wonAt = manager.DataManager()->FindChallenge(kMarchCup)->receivedTimestamp;

    manager.DataManager()->DeleteAll();
    manager.Clear();
    AwardsManager& next = Restart();
    RunUntil([&] { return next.DataManager()->FindEvent(kHolidayTrophy) != nullptr; });

    const AwardEventModel* trophy = next.DataManager()->FindEvent(kHolidayTrophy);
    // Nobody opened the tab, but an award that returns from the server is not new to the player
    // and must not bring up a badge.
    EXPECT_TRUE(trophy->isWatched);
    EXPECT_EQ(trophy->state, AwardState::Accepted);
    const AwardChallengeModel* cup = next.DataManager()->FindChallenge(kMarchCup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->state, AwardState::Accepted);
    EXPECT_TRUE(cup->isWatched);
    EXPECT_EQ(cup->receivedTimestamp, wonAt);  // the server's time, not the device's now
    EXPECT_EQ(next.GetTotalUnwatched(), 0);
}

TEST_F(AwardsManagerTest, ACatalogResThatWouldLeaveTheCacheGetsNoPicture) {
    AwardsManager& manager = Start();
    AwardsCatalogResponseModel catalog{.cdn = {"http://cdn.invalid/"}};
    for (const auto& [id, res] : {std::pair{1u, "../../escape"}, {2u, "/absolute/path"}, {3u, "liveops/awards/fine"}}) {
        catalog.content.push_back({.res = res, .meta = AwardsCatalogAwardMetaModel{.award_id = id, .type = "liveops"}});
    }
    // Written to the storage and read by the next start. No award is held, so no catalog from the
    // server comes to replace it.
    manager.DataManager()->SetSavedCatalogFileWithLocalStorage(catalog);
    AwardsManager& next = Restart();

    std::vector<uint32_t> failed;
    // Id 1 would climb out of the cache folder and id 2 names an absolute path. Both are tried in
    // the two ways a picture can be asked for, to be shown and to be cached.
    for (const uint32_t id : {1u, 2u}) {
        next.ProvideSprite(id, AwardResourceType::Thumbnail, {this, [&](uint32_t award, const SpritePtr& sprite) {
                                                                  if (!sprite) failed.push_back(award);
                                                              }});
        next.CacheSprite(id, AwardResourceType::Fullscreen, false);
    }
    EXPECT_THAT(failed, ElementsAre(1u, 2u));  // at once: no download and no cache file is made for them
    EXPECT_FALSE(next.KvcsContentProvider().ContentCached("../../escape/full_screen"));
}

/// The ids of a lookup's answer, or "internet" when it asked for the network.
struct MetasAnswer {
    // Not set means that no answer has come; an empty list would be an answer that names no award.
    // The tests need to tell the two apart.
    std::optional<std::vector<uint32_t>> ids;
    bool internetRequired = false;

    Callback<const AwardsMetaManager::Entries&> Success(const Owner& owner) {
        // The callback writes through `this`, so the object must stay where it is until the answer
        // has come. `emplace` starts a new list each time, so a second answer would replace the
        // first and not add to it.
        return {owner, [this](const AwardsMetaManager::Entries& entries) {
                    ids.emplace();
                    for (const AwardsCatalogResponseAwardModel* entry : entries) ids->push_back(entry->meta->award_id);
                }};
    }
    Action Internet(const Owner& owner) {
        return {owner, [this] { internetRequired = true; }};
    }
};

class AwardsMetasLookupTest : public AwardsManagerTest {};

// Holding no award, nothing can be asked for: the lookup waits for the next refresh that ends, here the one that a
// claim brings.
TEST_F(AwardsMetasLookupTest, HoldingNoAwardALookupWaitsForTheNextRefreshThatEnds) {
    AwardsManager& manager = Start();
    RunFor(1);
    Sent();
    MetasAnswer answer;
    manager.MetaManager()->ProvideMetas({kHolidayTrophy}, answer.Success(this), answer.Internet(this));
    RunFor(1);
    // Neither callback has run: the lookup is simply waiting, and it has sent nothing of its own.
    EXPECT_FALSE(answer.ids.has_value());
    EXPECT_FALSE(answer.internetRequired);
    EXPECT_THAT(Sent(), IsEmpty());

    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    RunUntil([&] { return answer.ids.has_value() || answer.internetRequired; });
    EXPECT_THAT(answer.ids, Optional(ElementsAre(kHolidayTrophy)));
}

// While one refresh runs, each further one is refused at once, and a single one of them goes out after it.
TEST_F(AwardsMetasLookupTest, RefreshesAskedForDuringOneAreRefusedAndOneFollowsIt) {
    AwardsManager& manager = Start();
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    AwardsMetaManager& meta = *manager.MetaManager();
    // Waits for the claim's own refresh to end as well, since the test counts outcomes and
    // requests from a quiet state.
    RunUntil([&] { return manager.IsCatalogHasAwards() && !meta.IsUpdating(); });
    RunFor(1);
    Sent();
    std::vector<bool> outcomes;
    meta.OnUpdated.Subscribe(this, [&](bool success) { outcomes.push_back(success); });

    // The first call starts a request. The next two find it running, so each is told false at
    // once, before any time passes, and together they leave one request to follow.
    meta.UpdateAwardsCatalog();
    ASSERT_TRUE(meta.IsUpdating());
    meta.UpdateAwardsCatalog();
    meta.UpdateAwardsCatalog();
    EXPECT_THAT(outcomes, ElementsAre(false, false));
    // Stops exactly at the first answer, the third outcome, so that the next line can see the
    // queued request already running.
    RunUntil([&] { return outcomes.size() == 3; });
    EXPECT_TRUE(meta.IsUpdating()) << "the queued request starts right after the first answer";
    RunUntil([&] { return !meta.IsUpdating(); });
    RunFor(1);
    // Three calls give four outcomes: two times false at once, true for the first request, and
    // true for the one that stands for both refused calls. Only two requests were sent.
    EXPECT_THAT(outcomes, ElementsAre(false, false, true, true));
    EXPECT_THAT(Sent("/api/v1/"), ElementsAre("POST /api/v1/awards", "POST /api/v1/awards"));
}

TEST_F(AwardsMetasLookupTest, ALookupWaitsForOneRefreshAndLeavesOutWhatTheCatalogLacks) {
    AwardsManager& manager = Start();
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    RunUntil([&] { return manager.IsCatalogHasAwards(); });
    RunFor(1);
    AwardsMetaManager& meta = *manager.MetaManager();

    MetasAnswer known;
    meta.ProvideMetas({kHolidayTrophy}, known.Success(this), known.Internet(this));
    EXPECT_THAT(known.ids, Optional(ElementsAre(kHolidayTrophy)));  // at once, from the catalog held

    // The medal is owned but not yet in the catalog; the unknown id never will be.
    manager.ClaimAward(ClaimAwardModel(kGoldMedal, AwardType::Event, true));
    RunFor(1);
    Sent();
    MetasAnswer refreshed;
    // Asks for one award to come, one that does not exist and one that is known. A single unknown
    // id is enough to make the whole lookup wait for a refresh.
    meta.ProvideMetas({kGoldMedal, 4242, kHolidayTrophy}, refreshed.Success(this), refreshed.Internet(this));
    RunUntil([&] { return refreshed.ids.has_value() || refreshed.internetRequired; });
    // The answer keeps the order in which the ids were asked for, here the medal before the
    // trophy, and 4242 is dropped without turning the lookup into a failure.
    EXPECT_THAT(refreshed.ids, Optional(ElementsAre(kGoldMedal, kHolidayTrophy)));
    EXPECT_THAT(Sent(), Contains("POST /api/v1/awards"));
}

TEST_F(AwardsMetasLookupTest, ALookupBehindARunningRefreshOrCancelledAsksNothingMoreOfItsCaller) {
    Server().Break("/api/v1/awards", Fault::Status(503));
    AwardsManager& manager = Start();
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    RunFor(1);
    AwardsMetaManager& meta = *manager.MetaManager();
    // The refused attempt will be repeated after a minute. Until then the refresh counts as
    // running, which is the state that the next lookup must meet.
    ASSERT_TRUE(meta.IsUpdating());

    MetasAnswer refused;
    meta.ProvideMetas({kHolidayTrophy}, refused.Success(this), refused.Internet(this));
    EXPECT_TRUE(refused.internetRequired);  // at once: the refresh behind the running one is refused

    Server().Mend();
    // Ends the wait between attempts, so that the refresh finishes now on the mended server.
    meta.ForceLastAttemptUpdateAwardsCatalog();
    RunUntil([&] { return !meta.IsUpdating(); });
    std::stop_source cancel;
    MetasAnswer cancelled;
    // 4242 is not in the catalog, so this lookup has to start a refresh and there is something to
    // cancel.
    meta.ProvideMetas({4242}, cancelled.Success(this), cancelled.Internet(this), cancel.get_token());
    EXPECT_TRUE(meta.IsUpdating());
    cancel.request_stop();
    // The refresh goes on to its end in spite of the cancelled lookup. Waiting for it shows that
    // its answer no longer reaches the caller.
    RunUntil([&] { return !meta.IsUpdating(); });
    RunFor(1);
    EXPECT_FALSE(cancelled.ids.has_value());
    EXPECT_FALSE(cancelled.internetRequired);
}

TEST_F(AwardsManagerTest, HoldersOfOnePictureShareItUntilTheLastGivesItBack) {
    AwardsManager& manager = Start();
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    RunUntil([&] { return manager.IsCatalogHasAwards(); });

    std::vector<SpritePtr> got;
    const auto hold = [&] {
        manager.ProvideSprite(kHolidayTrophy, AwardResourceType::Thumbnail,
                              {this, [&](uint32_t, const SpritePtr& sprite) { got.push_back(sprite); }});
    };
    // Both calls come before the picture is loaded, so they share one load, get the same sprite
    // and count as two users.
    hold();
    hold();
    RunUntil([&] { return got.size() == 2; });
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(manager.SpriteUsages(got[0]), 2);
    EXPECT_EQ(got[0]->Name(), manager.MetaManager()->ProvideResponseAwardModel(kHolidayTrophy)->res + "/thumbnail");

    hold();  // loaded already: no second copy
    RunUntil([&] { return got.size() == 3; });
    EXPECT_EQ(got[2], got[0]);
    EXPECT_EQ(manager.SpriteUsages(got[0]), 3);

    for (int i = 0; i < 3; ++i) manager.ReleaseSprite(got[0]);
    EXPECT_EQ(manager.SpriteUsages(got[0]), 0);
    manager.ReleaseSprite(got[0]);  // one release too many changes nothing
    // The count after this must be 1. Had the extra release taken it to -1, the new user would
    // bring it only to 0.
    hold();
    RunUntil([&] { return got.size() == 4; });
    ASSERT_NE(got[3], nullptr);
    EXPECT_EQ(manager.SpriteUsages(got[3]), 1);

    manager.ProvideSprite(kHolidayTrophy, static_cast<AwardResourceType>(2),
                          {this, [&](uint32_t, const SpritePtr& sprite) { got.push_back(sprite); }});
    RunFor(1);
    EXPECT_THAT(got, SizeIs(4)) << "a kind without a picture calls nothing back";
}

// Every picture a view is handed is given back once: when it is replaced or cleared, when it comes for an award the
// view no longer shows, and when it comes after the view is gone, as when a screen closes while its pictures load.
TEST_F(AwardsManagerTest, AnIconViewGivesBackEveryPictureItGetsEvenOneThatComesTooLate) {
    AwardsManager& manager = Start();
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    manager.ClaimAward(ClaimAwardModel(kGoldMedal, AwardType::Event, true));
    RunUntil([&] { return manager.IsCatalogHasAwards(); });
    // Tells how many others use the picture. `SpriteUsages` needs the sprite, so this takes it,
    // which adds one user, subtracts that one and gives the sprite back.
    const auto usesNow = [&](uint32_t awardId) {
        SpritePtr got;
        manager.ProvideSprite(awardId, AwardResourceType::Thumbnail,
                              {this, [&](uint32_t, const SpritePtr& sprite) { got = sprite; }});
        RunUntil([&] { return got != nullptr; });
        const int uses = manager.SpriteUsages(got) - 1;
        manager.ReleaseSprite(got);
        return uses;
    };
    // Layouts are lent by this pool and never made by the view, so the test gives the old one back
    // before it asks for the next.
    AwardIconLayoutPool pool(DefaultAwardIconSettings());
    const auto show = [&](AwardIconView& view, uint32_t awardId) {
        pool.Release(view.ActiveView());
        view.SetData({.awardId = awardId, .awardType = AwardType::Event, .layout = pool.Get(nullptr)});
    };
    const auto makeView = [] { return ui::Build<AwardIconView>(nullptr, AwardIconView::Template({100, 100})); };

    AwardIconView* view = makeView();
    show(*view, kHolidayTrophy);
    EXPECT_EQ(view->SkeletonState(), StubCellState::Loading);
    ASSERT_TRUE(RunUntil([&] { return view->HasSprite(); }));
    EXPECT_EQ(view->SkeletonState(), StubCellState::Off);
    // The count of 1 is the view itself, as `usesNow` leaves its own use out.
    EXPECT_EQ(usesNow(kHolidayTrophy), 1);
    view->Deactivate();
    EXPECT_FALSE(view->HasSprite());
    EXPECT_EQ(usesNow(kHolidayTrophy), 0);

    // Pictures in the cache come at once; these must be fetched, and come frames later.
    const auto forget = [&](uint32_t awardId) {
        manager.KvcsContentProvider().InvalidateContent(manager.MetaManager()->ProvideResponseAwardModel(awardId)->res +
                                                        "/thumbnail");
    };

    // Another award before the first picture came: the first is given back as it arrives, and not shown.
    forget(kGoldMedal);
    // The picture was just dropped from the cache, so it cannot arrive before the next `show`
    // takes the view away from it.
    show(*view, kGoldMedal);
    EXPECT_FALSE(view->HasSprite());
    show(*view, kHolidayTrophy);
    ASSERT_TRUE(RunUntil([&] { return view->HasSprite(); }));
    // Gives the late picture time to arrive. Only then does a count of 0 mean that it was given
    // back, and not that it had yet to come.
    RunFor(2);
    EXPECT_EQ(usesNow(kGoldMedal), 0);
    EXPECT_EQ(usesNow(kHolidayTrophy), 1);

    // A view destroyed while its picture loads.
    forget(kGoldMedal);
    AwardIconView* closed = makeView();
    show(*closed, kGoldMedal);
    EXPECT_FALSE(closed->HasSprite());
    // The request outlives the view. Its answer finds nobody to show it to and still has to be
    // given back, or the picture would stay in use for good.
    DestroyImmediate(closed->GetNode());
    RunFor(2);
    EXPECT_EQ(usesNow(kGoldMedal), 0);
}

// A claim for an award held already changes it only when it knows more parameters; progress completes a cup once.
TEST_F(AwardsManagerTest, AnAwardHeldChangesOnlyByAClaimThatKnowsMoreOrProgressThatCompletesIt) {
    AwardsManager& manager = Start();
    const AwardsDataManager& data = *manager.DataManager();
    manager.ClaimAward(ClaimAwardModel(kGoldMedal, AwardType::Event, true, AwardParams{{2, 1}}));
    // The award holds one parameter. A claim with none and a claim with one do not know more, so
    // even the other value 4 is ignored. The claim with two is taken and brings the 5.
    for (const auto& [params, size] :
         {std::pair{AwardParams{}, 1u}, {AwardParams{{2, 4}}, 1u}, {AwardParams{{2, 1}, {3, 5}}, 2u}}) {
        manager.ClaimAward(ClaimAwardModel(kGoldMedal, AwardType::Event, true, params));
        EXPECT_EQ(data.FindEvent(kGoldMedal)->additionalParams.size(), size);
        EXPECT_EQ(data.FindEvent(kGoldMedal)->additionalParams.at(2), 1u) << "no more than it knew: kept";
    }
    EXPECT_EQ(data.FindEvent(kGoldMedal)->additionalParams.at(3), 5u);

    constexpr uint32_t kAprilCup = 202404;
    for (const uint32_t cup : {kMarchCup, kAprilCup})
        manager.ClaimAward(ClaimAwardModel(cup, AwardType::Challenge, true));
    manager.SetChallengeAwardValues({kMarchCup, 29, 30});
    manager.ClaimAward(ClaimAwardModel(kMarchCup, AwardType::Challenge, true));
    EXPECT_EQ(data.FindChallenge(kMarchCup)->currentValue, 29) << "a second claim of a cup changes nothing";
    // Lets the first posts be answered, which clears `isSyncRequired`. Only then does the flag
    // found set below come from the win.
    RunFor(2);

    const AwardSeconds before = NowUnixTime();
    // March goes from 29 of 30 to 30 of 30 and is a win the player has yet to see. April had no
    // progress at all before its 30 of 30.
    manager.SetChallengeAwardValues({kMarchCup, 30, 30});
    manager.SetChallengeAwardValues({kAprilCup, 30, 30});
    const AwardChallengeModel* won = data.FindChallenge(kMarchCup);
    EXPECT_EQ(won->state, AwardState::Accepted);
    EXPECT_FALSE(won->isWatched) << "won from 29 of 30: new to the player";
    EXPECT_TRUE(won->isSyncRequired);
    EXPECT_GE(won->receivedTimestamp, before);
    const AwardChallengeModel* unseen = data.FindChallenge(kAprilCup);
    EXPECT_EQ(unseen->state, AwardState::Accepted);
    EXPECT_TRUE(unseen->isWatched) << "its stored 0 of 0 counted as complete already";

    // `won` points at the cup held by the module, so it shows the state after this call: still 30
    // and not 31.
    manager.SetChallengeAwardValues({kMarchCup, 31, 31});
    EXPECT_EQ(won->currentValue, 30) << "a whole cup never changes again";
}

// A claim handed in alone is new to the player whatever it says; in a batch each claim's own flag is kept.
TEST_F(AwardsManagerTest, AClaimAloneIsNewAndClaimsInABatchKeepTheirWatchedFlag) {
    AwardsManager& manager = Start();
    constexpr AwardSeconds kReceived = 1'700'000'000;
    constexpr uint32_t kSpringTrophy = 1102;
    // This form of the claim sets the time received and the watched flag itself. The flag is true
    // here and still ends up false.
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true, kReceived, true, std::nullopt));
    EXPECT_TRUE(manager.ClaimAwards(
        std::vector{ClaimAwardModel(kGoldMedal, AwardType::Event, true, kReceived, true, std::nullopt),
                    ClaimAwardModel(kSpringTrophy, AwardType::Event, true, kReceived, false, std::nullopt)},
        true));
    const AwardsDataManager& data = *manager.DataManager();
    EXPECT_FALSE(data.FindEvent(kHolidayTrophy)->isWatched);
    EXPECT_TRUE(data.FindEvent(kGoldMedal)->isWatched);
    EXPECT_FALSE(data.FindEvent(kSpringTrophy)->isWatched);
    // The time comes from the claim and is not replaced by the time of claiming.
    EXPECT_EQ(data.FindEvent(kGoldMedal)->receivedTimestamp, kReceived);
    RunFor(1);
}

// A catalog is held from the start, stored or empty, so only the forced refresh asks; once the catalog is taken away
// the plain one asks too.
TEST_F(AwardsManagerTest, OnlyTheForcedRefreshAsksWhileACatalogIsHeld) {
    AwardsManager& manager = Start();
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    RunUntil([&] { return manager.IsCatalogHasAwards() && !manager.MetaManager()->IsUpdating(); });
    RunFor(1);
    Sent();

    // The call returns without asking since a catalog is held, however old it may be.
    manager.UpdateAwardsCatalog();
    RunFor(1);
    EXPECT_THAT(Sent("/api/v1/"), IsEmpty());
    manager.UpdateAwardsCatalogForced();
    RunFor(1);
    EXPECT_THAT(Sent("/api/v1/"), ElementsAre("POST /api/v1/awards"));

    // Applying nothing takes the catalog away: there are no awards, no CDNs and no loaded catalog
    // until the next refresh.
    manager.MetaManager()->ApplyAwardsCatalog(std::nullopt);
    EXPECT_FALSE(manager.IsCatalogHasAwards());
    EXPECT_FALSE(manager.IsCatalogWasLoaded());
    EXPECT_THAT(manager.MetaManager()->ProvideCdns(), IsEmpty());
    manager.UpdateAwardsCatalog();
    // Waits on `IsCatalogWasLoaded`, which was false a moment ago, so it can only turn true
    // through the refresh just asked for.
    RunUntil([&] { return manager.IsCatalogWasLoaded(); });
    EXPECT_THAT(Sent("/api/v1/"), ElementsAre("POST /api/v1/awards"));
}

TEST_F(AwardsManagerTest, RequestsCarryTheirHeadersAndClaimsOnlyTheAwardsStillToBePosted) {
    const IQuilAppController& app = Service<IQuilAppController>();
    const AwardsRequests requests("http://awards.invalid/api/v1/", app);
    std::vector<std::pair<std::string, std::string>> headers;
    // Copied into a list of pairs so that the names, the values and their order are checked
    // together.
    for (const auto& [name, value] : requests.GetHeaders("\"v1\"")) headers.emplace_back(name, value);
    EXPECT_THAT(headers, ElementsAre(Pair("Content-Type", "application/octet-stream"), Pair("x-quil-kaid", app.Kaid()),
                                     Pair("x-quil-kuid", app.Kuid()), Pair("user-agent", StartsWith(app.Kaid() + "/")),
                                     Pair("If-None-Match", "\"v1\"")));
    // Without a tag there are four headers: the one with the tag is left out and not sent empty.
    EXPECT_EQ(requests.GetHeaders().size(), 4u);
    EXPECT_EQ(requests.GetIds(), std::pair(app.Kaid(), app.Kuid()));

    AwardsManager& manager = Start();
    manager.ClaimAwards(std::vector{ClaimAwardModel(kGoldMedal, AwardType::Event, false, AwardParams{{2, 1}}),
                                    ClaimAwardModel(kMarchCup, AwardType::Challenge, false)},
                        true);
    RunFor(2);
    Sent();
    UserAwardsManager& claims = *manager.UserAwardsManager();
    // Pointers to the module's own awards, not copies, so the flags set on them further down are
    // the ones that the posting reads.
    const std::vector<AwardPtr> held = {manager.DataManager()->Data().eventModels[0],
                                        manager.DataManager()->Data().challengeModels[0]};

    // Nothing to post: the catalog is still asked for once, and a single award asks for nothing.
    claims.OnUserClaimedAwards({}, {});
    claims.OnUserClaimedAward(held[0], {});
    RunFor(1);
    EXPECT_THAT(Sent(), IsEmpty());
    // Both awards have been posted already, so the list leads to no claim, only to one request for
    // the catalog.
    claims.OnUserClaimedAwards(held, {});
    RunFor(1);
    EXPECT_THAT(Sent(), ElementsAre("POST /api/v1/awards"));

    // The event award goes with its parameters, the cup without.
    for (const AwardPtr& award : held) award->isSyncRequired = true;
    // With their flags set both awards are due again, and they go out together in one request.
    claims.OnUserClaimedAwards(held, {});
    RunFor(1);
    const std::vector<server::Request> posts = Server().Requests("/api/v2/awards");
    ASSERT_THAT(posts, SizeIs(1));
    const auto body = AwardsSystemSerializer::TryDeserialize<UserClaimedAwardsModel>(posts[0].body);
    ASSERT_TRUE(body);
    ASSERT_THAT(body->awards, SizeIs(2));
    EXPECT_EQ(body->awards[0].id, kGoldMedal);
    EXPECT_THAT(body->awards[0].additional_params, ElementsAre(Pair(2, 1)));
    EXPECT_EQ(body->awards[1].id, kMarchCup);
    EXPECT_THAT(body->awards[1].additional_params, IsEmpty());
}

// A cloud save carries the completed cups and the accepted trophies, and gives them back watched and to be posted.
TEST_F(AwardsManagerTest, TheCloudSaveCarriesWonAwardsAndRestoresThemWatched) {
    AwardsManager& manager = Start();
    constexpr uint32_t kAprilCup = 202404;
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    for (const uint32_t cup : {kMarchCup, kAprilCup})
        manager.ClaimAward(ClaimAwardModel(cup, AwardType::Challenge, true));
    manager.SetChallengeAwardValues({kMarchCup, 31, 31});
    // Ten of 30 days is no win, so this cup must be absent from the save.
    manager.SetChallengeAwardValues({kAprilCup, 10, 30});
    const std::optional<Bytes> saved = manager.GetSyncData();
    ASSERT_TRUE(saved);
    const auto sync = AwardsDataModelsSerializer::TryDeserialize<AwardsSyncData>(*saved);
    ASSERT_TRUE(sync);
    // The save keeps just an id and the time received for each cup, with the time taken over
    // unchanged.
    EXPECT_THAT(sync->challengeAwardsDict,
                ElementsAre(Pair(kMarchCup, manager.DataManager()->FindChallenge(kMarchCup)->receivedTimestamp)));
    EXPECT_THAT(sync->eventAwardsDict, ElementsAre(Pair(kHolidayTrophy, _)));
    RunFor(2);
    Sent();

    // What the save holds and the player does not is restored; what the player holds already asks for nothing.
    EXPECT_TRUE(manager.SetSyncData(*saved));
    RunFor(1);
    EXPECT_THAT(Sent("/api/v2/"), IsEmpty());
    constexpr uint32_t kMayCup = 202405;
    constexpr uint32_t kSpringTrophy = 1102;
    // A save as another device might have written it, with a cup and a trophy that are not held
    // here.
    AwardsSyncData other;
    other.challengeAwardsDict[kMayCup] = 1'715'000'000;
    other.eventAwardsDict[kSpringTrophy] = 1'714'000'000;
    EXPECT_TRUE(manager.SetSyncData(*AwardsDataModelsSerializer::TrySerialize(other)));
    const AwardChallengeModel* cup = manager.DataManager()->FindChallenge(kMayCup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->state, AwardState::Accepted);
    EXPECT_TRUE(cup->isWatched);
    // The save carries no day count, so a restored cup gets the value 1 instead of the number of
    // days in its month.
    EXPECT_EQ(cup->currentValue, 1);
    EXPECT_EQ(cup->receivedTimestamp, 1'715'000'000u);
    const AwardEventModel* trophy = manager.DataManager()->FindEvent(kSpringTrophy);
    ASSERT_NE(trophy, nullptr);
    EXPECT_TRUE(trophy->isWatched);
    EXPECT_EQ(trophy->receivedTimestamp, 1'714'000'000u);
    RunFor(1);
    EXPECT_THAT(Sent("/api/v2/"), Contains("POST /api/v2/awards"));

    // Bytes that are no save are refused; only those that fail to decode are reported.
    EXPECT_FALSE(manager.SetSyncData({}));
    EXPECT_THAT(HandledFailures(), IsEmpty());
    const Bytes garbage{1, 0, 7};
    EXPECT_FALSE(manager.SetSyncData(garbage));
    const std::vector<desktop::AnalyticsEvent> reports = HandledFailures();
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].Param("source"), "SetSyncData");
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
}

// Pictures of awards that the catalog does not know ask for it once, ten seconds after the last of them.
// The daily challenge holds this month's cup and asks for its full-screen picture as it starts, often before the
// catalog has come; the catalog's arrival fetches it, whether the cup was claimed before or after the asking.
TEST_F(AwardsManagerTest, APictureOfAHeldAwardAskedForBeforeTheCatalogIsFetchedInTheKindAskedOnceItComes) {
    constexpr uint32_t kAprilCup = 202404;
    AwardsManager& manager = Start();
    // Makes sure that there is no entry yet, as the test is about pictures asked for before the
    // catalog.
    ASSERT_EQ(manager.MetaManager()->ProvideResponseAwardModel(kMarchCup), nullptr);
    manager.ClaimAward(ClaimAwardModel(kMarchCup, AwardType::Challenge, true));
    // The two cups cover both orders: March is claimed before its picture is asked for, April
    // after.
    manager.CacheSprite(kMarchCup, AwardResourceType::Fullscreen, true);
    manager.CacheSprite(kAprilCup, AwardResourceType::Fullscreen, true);
    manager.ClaimAward(ClaimAwardModel(kAprilCup, AwardType::Challenge, true));
    manager.ClaimAward(ClaimAwardModel(kHolidayTrophy, AwardType::Event, true));
    manager.CacheSprite(kHolidayTrophy, AwardResourceType::Thumbnail, true);

    // Answers false as long as the award has no catalog entry, so it can be polled before the
    // catalog has come.
    const auto cached = [&](uint32_t id, std::string_view kind) {
        const AwardsCatalogResponseAwardModel* entry = manager.MetaManager()->ProvideResponseAwardModel(id);
        return entry && manager.KvcsContentProvider().ContentCached(entry->res + std::string(kind));
    };
    EXPECT_TRUE(RunUntil([&] { return cached(kMarchCup, "/full_screen") && cached(kAprilCup, "/full_screen"); }, 20));
    EXPECT_TRUE(RunUntil([&] { return cached(kHolidayTrophy, "/thumbnail"); }, 20));
    // Leaves time for a picture of the wrong kind to arrive, so that its absence below means
    // something.
    RunFor(5);
    EXPECT_FALSE(cached(kHolidayTrophy, "/full_screen")) << "only the kind asked for";
    EXPECT_THAT(manager.DataManager()->Data().cachedAwards, IsEmpty()) << "held awards are not pending";
}

TEST_F(AwardsManagerTest, ABurstOfUnknownAwardPicturesAsksForTheCatalogOnceTenSecondsAfterTheLast) {
    AwardsManager& manager = Start();
    RunFor(2);
    Server().ForgetRequests();
    // Five ids at intervals of two seconds: the last is asked for at 8 seconds, and the loop ends
    // at 10. Each new one puts the request off again.
    for (uint32_t id = 9001; id <= 9005; ++id) {
        manager.CacheSprite(id, AwardResourceType::Thumbnail, /*requestCatalogForNewAward=*/true);
        RunFor(2);
    }
    // This is 2 + 7.5 = 9.5 seconds after the last id, still too early. Counted from the first id,
    // the request would have gone out when the loop ended. One more second makes it 10.5, and it
    // is there.
    RunFor(7.5);
    EXPECT_THAT(Server().Requests("/api/v1/awards"), IsEmpty());
    RunFor(1);
    EXPECT_THAT(Server().Requests("/api/v1/awards"), SizeIs(1));
    RunFor(30);
    EXPECT_THAT(Server().Requests("/api/v1/awards"), SizeIs(1));
}

TEST_F(AwardsManagerTest, LegacyAwardsAreNumberedByTheServerAndMovedOnce) {
    {
        // The record of the game before the awards servers: a cup known by month and year, and an event trophy.
        AwardsManagerData legacy{.VersionStr = "1.5.0", .Options = ActiveOptions::Challenges | ActiveOptions::Events};
        AwardChallenge cup;
        cup.award_type = AwardType::Challenge;
        cup.state = AwardState::Accepted;
        // The older record writes a time as the digits of year, month, day, hour, minute and
        // second: 31 March 2024, 20:15:00.
        cup.received_timestamp = 20240331201500;
        cup.Month = 3;
        cup.Year = 2024;
        cup.RequiredValue = cup.CurrentValue = 31;
        legacy.MedalsChallenges.push_back(cup);
        AwardEvent trophy;
        trophy.id = "holiday_event";
        trophy.award_type = AwardType::Event;
        trophy.state = AwardState::Accepted;
        trophy.received_timestamp = 20231224100000;
        trophy.is_watched = true;
        legacy.MedalsEvents.push_back(trophy);
        _json = std::make_shared<core::EngineJsonProvider>();
        core::PreferencesDataProvider prefs(_json);
        prefs.SetValue(std::string(constants::kDataKey), legacy);
        // `Start` makes a provider of its own, so the record has to be on disk by then. The block
        // ends this provider before that.
        prefs.ForceSave();
    }
    AwardsManager& manager = Start();
    // The legacy trophy is known only by its text. It can be found under its number once the
    // server's answer has been applied.
    RunUntil([&] { return manager.DataManager()->FindEvent(kHolidayTrophy) != nullptr; });
    EXPECT_THAT(Sent("/api/v1/migrate"), ElementsAre("POST /api/v1/migrate"));
    const AwardChallengeModel* cup = manager.DataManager()->FindChallenge(kMarchCup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->state, AwardState::Accepted);
    EXPECT_EQ(cup->currentValue, 31);
    EXPECT_TRUE(manager.DataManager()->FindEvent(kHolidayTrophy)->isWatched);

    AwardsManager& next = Restart();
    RunFor(2);
    EXPECT_THAT(Sent("/api/v1/migrate"), IsEmpty());
    EXPECT_NE(next.DataManager()->FindChallenge(kMarchCup), nullptr);
    EXPECT_NE(next.DataManager()->FindEvent(kHolidayTrophy), nullptr);
}

TEST_F(AwardsManagerTest, ALegacyAwardTheServerDoesNotNumberIsReportedAndAskedForAgainAtTheNextStart) {
    {
        AwardsManagerData legacy{.VersionStr = "1.5.0", .Options = ActiveOptions::Challenges | ActiveOptions::Events};
        // The server has a number for the first id and none for the second.
        for (const char* id : {"holiday_event", "unheard_of_event"}) {
            AwardEvent trophy;
            trophy.id = id;
            trophy.award_type = AwardType::Event;
            trophy.state = AwardState::Accepted;
            trophy.received_timestamp = 20231224100000;
            legacy.MedalsEvents.push_back(trophy);
        }
        _json = std::make_shared<core::EngineJsonProvider>();
        core::PreferencesDataProvider prefs(_json);
        prefs.SetValue(std::string(constants::kDataKey), legacy);
        prefs.ForceSave();
    }
    AwardsManager& manager = Start();
    RunUntil([&] { return manager.DataManager()->FindEvent(kHolidayTrophy) != nullptr; });
    EXPECT_THAT(Sent("/api/v1/migrate"), ElementsAre("POST /api/v1/migrate"));
    const std::vector<desktop::AnalyticsEvent> reports = HandledFailures();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "Awards.MigrateTo200");
    EXPECT_EQ(reports[0].Param("reason"), "invalid_value");
    EXPECT_THAT(reports[0].Param("message"), StartsWith("missing award: "));
    EXPECT_THAT(reports[0].Param("message"), HasSubstr("unheard_of_event"));
    // One award without a number keeps this flag down, and the flag is what makes the next start
    // ask again.
    EXPECT_FALSE(manager.DataManager()->Data().isDataMigratedToAwardsApi);

    // The numbered trophy stays moved; only the other one is asked for again.
    AwardsManager& next = Restart();
    RunFor(2);
    const std::vector<server::Request> asked = Server().Requests("/api/v1/migrate");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(storage::DeserializeContainer<AwardsMigrationRequestModel>(asked[0].body).legacy_awards_ids,
              std::vector<std::string>{"unheard_of_event"});
    EXPECT_NE(next.DataManager()->FindEvent(kHolidayTrophy), nullptr);
}

TEST(AwardsDataVersionTest, AMissingPartRanksBelowZeroAndTheModuleDataDecides) {
    const auto v = [](std::string_view text) { return DataVersion::Parse(text); };
    EXPECT_LT(v("2.0"), v("2.0.0"));
    EXPECT_LT(v("1.5.9"), v("1.6.0"));
    EXPECT_LT(v("2.0.0"), v("2.7.1"));
    EXPECT_GT(v("0.0.0"), v("0.0"));
    EXPECT_LT(v("1.10.0"), v("2.0")) << "parts compare as numbers";
    EXPECT_GT(v("1.10.0"), v("1.9.0"));
    // Texts that are no version all fall back to 0.0: none or a single part, more than four parts,
    // letters, or a negative number.
    for (const char* text : {"", "2", "1.2.3.4.5", "abc", "2.x.0", "1.-1"}) EXPECT_EQ(v(text), v("0.0")) << text;

    const AwardsDataModel module{.versionStr = "1.5.0"};
    const AwardsManagerData legacy{.VersionStr = "2.7.1"};
    const AwardsManagerData unversioned;
    // The module's own data decides as soon as there is any, even when the legacy record names the
    // newer version.
    EXPECT_EQ(AwardsMigrator::GetDataVersion(&module, &legacy), v("1.5.0"));
    EXPECT_EQ(AwardsMigrator::GetDataVersion(nullptr, &legacy), v("2.7.1"));
    EXPECT_EQ(AwardsMigrator::GetDataVersion(nullptr, &unversioned), v("0.0"));
    EXPECT_EQ(AwardsMigrator::GetDataVersion(nullptr, nullptr), v("0.0"));
    const AwardsDataModel fresh;
    EXPECT_EQ(AwardsMigrator::GetDataVersion(&fresh, &legacy), v("0.0")) << "module data with no text is 0.0";

    // The id is the month and the last two digits of the year, each two digits long: 5 and 2023
    // give "05" and "23". The century is lost, so December 2100 gives the same "1200" as December
    // 2000 would.
    EXPECT_EQ(AwardsMigrator::GetChallengeId(5, 2023), "0523");
    EXPECT_EQ(AwardsMigrator::GetChallengeId(12, 2100), "1200");
}

/// The migration on the real back end, whose answer a test may take over.
class AwardsMigratorTest : public AwardsManagerTest {
protected:
    // An accepted trophy, the kind that the migration moves. An `awardId` of 0 means that the
    // server has not numbered it yet.
    static AwardEvent Trophy(std::string id, uint32_t awardId = 0) {
        AwardEvent trophy;
        trophy.id = std::move(id);
        trophy.award_type = AwardType::Event;
        trophy.state = AwardState::Accepted;
        trophy.received_timestamp = 20231224100000;
        trophy.award_id = awardId;
        return trophy;
    }

    // Has to run before `Start`, which reads the record from its own provider; hence the forced
    // save.
    void StoreLegacy(const AwardsManagerData& legacy) {
        _json = std::make_shared<core::EngineJsonProvider>();
        core::PreferencesDataProvider prefs(_json);
        prefs.SetValue(std::string(constants::kDataKey), legacy);
        prefs.ForceSave();
    }

    // Gives the same answer to each request, whatever ids it carries. The list is captured by
    // value, as the handler runs long after this call has returned.
    void AnswerMigration(std::vector<AwardsMigrationResponseAwardModel> awards) {
        Server().AddRoute("POST", "/api/v1/migrate", [awards](const server::Request&) {
            return server::Response::Binary(
                storage::SerializeContainer(AwardsMigrationResponseModel{.awards = awards}));
        });
    }

    /// Starts and waits for the migration's answer, or `seconds` for one that is retried; the outcomes
    /// `OnMigrationCompleted` gave.
    std::vector<bool> StartMigrating(AwardsManager*& started, double seconds = 0) {
        // Sets the caller's pointer first, so the manager can be used after the wait. The
        // subscription follows the start, so a migration that ends inside `Init` leaves the
        // outcomes empty.
        started = &Start();
        std::vector<bool> outcomes;
        started->Migrator()->OnMigrationCompleted.Subscribe(this, [&](bool any) { outcomes.push_back(any); });
        if (seconds > 0) {
            FastForward(seconds);
        } else {
            RunUntil([&] { return started->Migrator()->MigrationCompleted(); }, 5);
            RunFor(0.5);
        }
        // The handler refers to the local `outcomes`, so it must be gone before this method
        // returns.
        started->Migrator()->OnMigrationCompleted.UnsubscribeAll(this);
        return outcomes;
    }
};

TEST_F(AwardsMigratorTest, AnAnswerNamingAnIdNotSentIsReportedAndTheRestApplied) {
    StoreLegacy({.VersionStr = "1.5.0", .MedalsEvents = {Trophy("holiday_event")}});
    AnswerMigration({{.award_id = 4040, .legacy_award_id = "never_sent"},
                     {.award_id = kHolidayTrophy, .legacy_award_id = "holiday_event"}});
    AwardsManager* manager = nullptr;
    EXPECT_THAT(StartMigrating(manager), ElementsAre(true));
    const std::vector<desktop::AnalyticsEvent> reports = HandledFailures();
    // One id was sent and two came back, which gives the first report for the count and the second
    // for the id that nobody asked about.
    ASSERT_EQ(reports.size(), 2u) << "the count differs, and one id is unknown";
    EXPECT_EQ(reports[0].Param("message"), "missing_awards") << "every sent id was answered";
    EXPECT_EQ(reports[1].Param("reason"), "invalid_value");
    EXPECT_EQ(reports[1].Param("object"), "never_sent");
    EXPECT_EQ(reports[1].Param("message"), "unknown_award");
    EXPECT_NE(manager->DataManager()->FindEvent(kHolidayTrophy), nullptr);
    EXPECT_EQ(manager->DataManager()->FindEvent(4040), nullptr);
    // Both records are raised to the present version, although part of the answer could not be
    // used.
    EXPECT_EQ(manager->DataManager()->Data().versionStr, constants::kVersionStr);
    EXPECT_EQ(manager->DataManager()->LegacyData()->VersionStr, constants::kVersionStr);
}

// A legacy award that a cloud sync brings while the server numbers the others is sent after, not counted missing.
TEST_F(AwardsMigratorTest, AnAwardAddedWhileTheMigrationIsAnsweredIsAskedForNextAndNotReportedMissing) {
    StoreLegacy({.VersionStr = "1.5.0", .MedalsEvents = {Trophy("holiday_event")}});
    // Static, so that the handler can use it without capturing anything.
    static constexpr uint32_t kSpringTrophy = 1102;
    Server().AddRoute("POST", "/api/v1/migrate", [](const server::Request& request) {
        const std::map<std::string, uint32_t> numbers = {{"holiday_event", kHolidayTrophy},
                                                         {"spring_event", kSpringTrophy}};
        AwardsMigrationResponseModel answer;
        // Answers just the ids in the request, so the later award gets a number only if a second
        // request asks for it. An id outside the table would throw.
        for (const std::string& id :
             storage::DeserializeContainer<AwardsMigrationRequestModel>(request.body).legacy_awards_ids) {
            answer.awards.push_back({.award_id = numbers.at(id), .legacy_award_id = id});
        }
        return server::Response::Binary(storage::SerializeContainer(answer));
    });
    AwardsManager& manager = Start();
    // The first request is still on its way. The award added next therefore arrives in the middle
    // of the migration.
    ASSERT_FALSE(manager.Migrator()->MigrationCompleted());
    manager.MigrateSyncEventAwardsData({{"spring_event", 20240401100000}});
    ASSERT_TRUE(RunUntil([&] { return manager.DataManager()->FindEvent(kSpringTrophy) != nullptr; }, 5));
    EXPECT_NE(manager.DataManager()->FindEvent(kHolidayTrophy), nullptr);
    EXPECT_THAT(HandledFailures(), IsEmpty());
}

// Records that a cloud sync hands over are kept as they come, only made watched and still to be moved; an id that the
// legacy record holds already is skipped.
TEST_F(AwardsMigratorTest, LegacyRecordsFromACloudSyncKeepTheirStateAndAreMarkedWatchedAndNotYetMoved) {
    // The record has the present version and its trophy is numbered, so the start leaves nothing
    // to move.
    StoreLegacy(
        {.VersionStr = std::string(constants::kVersionStr), .MedalsEvents = {Trophy("holiday_event", kHolidayTrophy)}});
    AwardsManager& manager = Start();
    // Locked and marked as moved: the state has to be kept and the mark taken off.
    AwardEvent unclaimed = Trophy("unclaimed");
    unclaimed.state = AwardState::Locked;
    unclaimed.is_migrated = true;
    manager.MigrateSyncEventAwardsData(std::vector{Trophy("holiday_event"), unclaimed, Trophy("spring_event")});

    const std::vector<AwardEvent>& legacy = manager.DataManager()->LegacyData()->MedalsEvents;
    std::vector<std::tuple<std::string, AwardState, bool, bool>> kept;
    for (const AwardEvent& award : legacy)
        kept.emplace_back(award.id, award.state, award.is_watched, award.is_migrated);
    // The trophy held before is not touched by the sync, so its last two values are left open. The
    // two new ones follow it in the order given.
    EXPECT_THAT(kept, ElementsAre(FieldsAre("holiday_event", AwardState::Accepted, _, _),
                                  FieldsAre("unclaimed", AwardState::Locked, true, false),
                                  FieldsAre("spring_event", AwardState::Accepted, true, false)));
    // The sync takes the flag back, and this opens the move again for the awards just added.
    EXPECT_FALSE(manager.DataManager()->Data().isDataMigratedToAwardsApi);
    RunFor(1);
}

TEST_F(AwardsMigratorTest, AnEmptyAnswerCompletesWithNothingMigratedAndAsksAgainNextStart) {
    StoreLegacy({.VersionStr = "1.5.0", .MedalsEvents = {Trophy("holiday_event")}});
    AnswerMigration({});
    AwardsManager* manager = nullptr;
    // The migration does end and says so, with false because it moved nothing. A failed request,
    // by contrast, raises nothing at all.
    EXPECT_THAT(StartMigrating(manager), ElementsAre(false));
    ASSERT_EQ(HandledFailures().size(), 1u);
    // `rfind` from position 0 finds the text only at the very start, so this checks how the
    // message begins.
    EXPECT_EQ(HandledFailures()[0].Param("message").rfind("missing award: {", 0), 0u);
    EXPECT_THAT(HandledFailures()[0].Param("message"), HasSubstr("\"holiday_event\""));
    // Still 0, so the award counts as not numbered and goes into the request of the next start.
    EXPECT_EQ(manager->DataManager()->LegacyData()->MedalsEvents[0].award_id, 0u);
    EXPECT_FALSE(manager->DataManager()->Data().isDataMigratedToAwardsApi);

    Server().ForgetRequests();
    Restart();
    RunFor(2);
    EXPECT_EQ(Server().Requests("/api/v1/migrate").size(), 1u);
}

TEST_F(AwardsMigratorTest, LegacyAwardsThatAllHaveServerIdsFinishAtOnce) {
    AwardsManagerData legacy{.VersionStr = "1.5.0", .MedalsEvents = {Trophy("holiday_event", kHolidayTrophy)}};
    legacy.MedalsEvents.push_back(Trophy(""));           // no text id: nothing to ask
    legacy.MedalsEvents.push_back(Trophy("unclaimed"));  // not accepted
    legacy.MedalsEvents.back().state = AwardState::Locked;
    StoreLegacy(legacy);
    AwardsManager& manager = Start();
    // True as soon as `Start` returns: with no id to ask about, the migration ends inside `Init`
    // and waits for no answer.
    EXPECT_TRUE(manager.Migrator()->MigrationCompleted());
    EXPECT_TRUE(manager.Migrator()->GetLegacyAwardsIdsAsList().empty());
    EXPECT_TRUE(manager.DataManager()->Data().isDataMigratedToAwardsApi);
    EXPECT_EQ(manager.DataManager()->Data().versionStr, constants::kVersionStr);
    RunFor(1);
    EXPECT_THAT(Server().Requests("/api/v1/migrate"), IsEmpty());

    // Both records were written.
    AwardsManager& next = Restart();
    EXPECT_EQ(next.DataManager()->LegacyData()->VersionStr, constants::kVersionStr);
    EXPECT_TRUE(next.DataManager()->Data().isDataMigratedToAwardsApi);
}

struct CupIdCase {
    const char* version;
    bool rewritten;
};

class AwardsMigrator160Test : public AwardsMigratorTest, public WithParamInterface<CupIdCase> {};

TEST_P(AwardsMigrator160Test, OnlyDataBetweenNoneAnd160GetsCupIds) {
    AwardChallenge cup;
    cup.id = "old";
    cup.Month = 7;
    cup.Year = 2019;
    // Numbered already, so that the 2.0.0 step asks nothing.
    cup.state = AwardState::Accepted;
    cup.award_id = 201907;
    StoreLegacy({.VersionStr = GetParam().version, .MedalsChallenges = {cup}});
    AwardsManager& manager = Start();
    // The cup of July 2019 gets "07" and "19" when its id is rewritten.
    EXPECT_EQ(manager.DataManager()->LegacyData()->MedalsChallenges[0].id, GetParam().rewritten ? "0719" : "old");
}

// The step applies to versions above 0.0 and below 1.6.0. 1.5.0 and 1.5 lie between them; an empty
// text counts as 0.0, and both ends are left out.
INSTANTIATE_TEST_SUITE_P(Versions, AwardsMigrator160Test,
                         Values(CupIdCase{"1.5.0", true}, CupIdCase{"1.5", true}, CupIdCase{"", false},
                                CupIdCase{"0.0", false}, CupIdCase{"1.6.0", false}, CupIdCase{"2.0", false}));

struct AskCase {
    const char* version;
    bool isDataMigratedToAwardsApi;
    bool asks;
    /// After the request failed.
    bool completed;
};

class AwardsMigratorAskTest : public AwardsMigratorTest, public WithParamInterface<AskCase> {};

TEST_P(AwardsMigratorAskTest, TheDataVersionDecidesWhetherToAskAndWhetherAFailureCompletes) {
    const AskCase& c = GetParam();
    StoreLegacy({.VersionStr = c.version, .MedalsEvents = {Trophy("holiday_event")}, .IsMigratedTo200 = true});
    // The module's own record carries the version and the flag under test. It is written as a
    // plain file, which the start takes over because the storage holds nothing yet.
    const AwardsDataModel old{.versionStr = c.version,
                              .isDataMigratedFromLegacy = true,
                              .isDataMigratedToAwardsApi = c.isDataMigratedToAwardsApi};
    std::filesystem::create_directories(ModuleFolder());
    core::File::WriteAllBytes(ModuleFolder() + "/" + std::string(constants::kModuleSaveFileName),
                              storage::SerializeContainer(old));
    Server().Break("/api/v1/migrate", Fault::Status(500));
    AwardsManager* manager = nullptr;
    // Past the request's four retries, 60 + 120 + 240 + 300 seconds.
    EXPECT_THAT(StartMigrating(manager, 12 * 60 + 30), IsEmpty()) << "a failure raises nothing";
    // The first attempt and the four retries make five. They end after 720 seconds, inside the 750
    // that the test runs.
    EXPECT_EQ(Server().Requests("/api/v1/migrate").size(), c.asks ? 5u : 0u);
    EXPECT_EQ(manager->Migrator()->MigrationCompleted(), c.completed);
}

INSTANTIATE_TEST_SUITE_P(Versions, AwardsMigratorAskTest,
                         Values(AskCase{"2.7.1", true, false, true},
                                // A missing part ranks below 0: 2.0 is older than 2.0.0.
                                AskCase{"2.0", true, true, false},
                                // Current data that a cloud sync gave a legacy award to.
                                AskCase{"2.7.1", false, true, true}, AskCase{"1.5.0", false, true, false}));

TEST_F(AwardsMigratorTest, TheProgressOperationKeepsOneLegacyCupPerMonth) {
    StoreLegacy({.VersionStr = std::string(constants::kVersionStr)});
    AwardsManager& manager = Start();
    AwardsMigrator& migrator = *manager.Migrator();
    // Refers to the list and not to one cup, because the list grows below and may move its cups
    // when it does.
    const std::vector<AwardChallenge>& cups = manager.DataManager()->LegacyData()->MedalsChallenges;

    EXPECT_TRUE(migrator.ChallengeAwardProgressChangedForCustomChallengeAwards(2024, 2, 10));
    ASSERT_EQ(cups.size(), 1u);
    EXPECT_EQ(cups[0].id, "0224");
    EXPECT_EQ(cups[0].award_type, AwardType::Challenge);
    EXPECT_EQ(cups[0].RequiredValue, 29) << "a leap February";
    EXPECT_EQ(cups[0].CurrentValue, 10);
    EXPECT_EQ(cups[0].state, AwardState::Locked);
    EXPECT_EQ(cups[0].received_timestamp, 0);

    // The same 10 again changes nothing, and the answer false says so.
    EXPECT_FALSE(migrator.ChallengeAwardProgressChangedForCustomChallengeAwards(2024, 2, 10));
    // 40 is cut to the 29 days of the month. That completes the cup, which is accepted with the
    // present time.
    EXPECT_TRUE(migrator.ChallengeAwardProgressChangedForCustomChallengeAwards(2024, 2, 40)) << "clamped to 29";
    ASSERT_EQ(cups.size(), 1u);
    EXPECT_EQ(cups[0].CurrentValue, 29);
    EXPECT_EQ(cups[0].state, AwardState::Accepted);
    EXPECT_EQ(cups[0].received_timestamp, core::ToSecondsPrecision(core::KTime::Now()));

    AwardsManagerData* legacy = manager.DataManager()->LegacyData();
    legacy->MedalsChallenges[0].is_watched = true;
    // Progress can also go back: 28 of 29 locks the cup again and takes off its watched mark, so
    // winning it anew counts as new.
    EXPECT_TRUE(migrator.ChallengeAwardProgressChangedForCustomChallengeAwards(2024, 2, 28));
    EXPECT_EQ(cups[0].state, AwardState::Locked);
    EXPECT_FALSE(cups[0].is_watched);

    // A whole month at once is received at once; another month is another cup.
    EXPECT_TRUE(migrator.ChallengeAwardProgressChangedForCustomChallengeAwards(2023, 4, 30));
    ASSERT_EQ(cups.size(), 2u);
    EXPECT_EQ(cups[1].id, "0423");
    EXPECT_EQ(cups[1].state, AwardState::Accepted);
    EXPECT_NE(cups[1].received_timestamp, 0);
    // There is no month 13, so the call answers false.
    EXPECT_FALSE(migrator.ChallengeAwardProgressChangedForCustomChallengeAwards(2023, 13, 1));
}

// A cup won through the legacy record meets the move to the present models when a cloud sync reopens it.
TEST_F(AwardsMigratorTest, ACupWonByTheProgressOperationKeepsItsDateThroughTheMove) {
    constexpr uint32_t kFebruaryCup = 202402;
    // A record of the present version with nothing in it, so the migration is done at the start
    // and the cup is won after it.
    StoreLegacy({.VersionStr = std::string(constants::kVersionStr)});
    AwardsManager& manager = Start();
    ASSERT_TRUE(manager.Migrator()->MigrationCompleted());
    const uint64_t won = NowUnixTime();
    ASSERT_TRUE(manager.Migrator()->ChallengeAwardProgressChangedForCustomChallengeAwards(2024, 2, 29));

    // Puts three days between the win and the move. A time taken during the move would be 259,200
    // seconds too late and could not pass for the right one.
    Clock::Skip(TimeSpan::FromDays(3));
    AnswerMigration({{.award_id = kFebruaryCup, .legacy_award_id = "0224"},
                     {.award_id = kHolidayTrophy, .legacy_award_id = "holiday_event"}});
    // The synced trophy opens the move again. The cup in the legacy record is sent along with it,
    // though it was not part of the sync.
    manager.MigrateSyncEventAwardsData({{"holiday_event", 20231224100000}});
    ASSERT_TRUE(RunUntil([&] { return manager.DataManager()->FindChallenge(kFebruaryCup) != nullptr; }, 5));
    EXPECT_EQ(manager.DataManager()->FindChallenge(kFebruaryCup)->receivedTimestamp, won);
    // The digits 20231224100000 are read as 24 December 2023, 10 o'clock, and come out as Unix
    // time.
    EXPECT_EQ(manager.DataManager()->FindEvent(kHolidayTrophy)->receivedTimestamp,
              ToUnixTime(DateTime::From(2023, 12, 24, 10)));
}

TEST_F(AwardsManagerTest, TheOlderPlainFilesMoveIntoTheStorageOnce) {
    // Marked as moved to the servers already, so the start has only the files to deal with and no
    // migration to ask for.
    AwardsDataModel old{.versionStr = std::string(constants::kVersionStr),
                        .options = ActiveOptions::Challenges | ActiveOptions::Events,
                        .isDataMigratedToAwardsApi = true};
    auto trophy = std::make_shared<AwardEventModel>();
    trophy->awardId = kHolidayTrophy;
    trophy->type = AwardType::Event;
    trophy->state = AwardState::Accepted;
    trophy->receivedTimestamp = 1700000000;
    old.eventModels.push_back(trophy);
    AwardsCatalogResponseModel catalog{.cdn = {"http://cdn.invalid/"}};
    catalog.content.push_back({.res = "liveops/awards/holiday",
                               .meta = AwardsCatalogAwardMetaModel{.award_id = kHolidayTrophy, .type = "liveops"}});
    // The module has not run yet, so its folder must be made before the files can be written.
    std::filesystem::create_directories(ModuleFolder());
    core::File::WriteAllBytes(ModuleFolder() + "/" + std::string(constants::kModuleSaveFileName),
                              storage::SerializeContainer(old));
    core::File::WriteAllBytes(ModuleFolder() + "/" + std::string(constants::kSavedCatalogFileName),
                              storage::SerializeContainer(catalog));

    AwardsManager& manager = Start();
    // This flag notes that the plain files have been taken over.
    EXPECT_TRUE(manager.DataManager()->Data().isMigrateTo240);
    ASSERT_NE(manager.DataManager()->FindEvent(kHolidayTrophy), nullptr);
    EXPECT_EQ(manager.DataManager()->FindEvent(kHolidayTrophy)->receivedTimestamp, 1700000000);
    EXPECT_NE(manager.MetaManager()->ProvideMeta(kHolidayTrophy), nullptr);

    // A plain file left behind is not read again over what the storage holds.
    manager.DataManager()->FindEvent(kHolidayTrophy)->isWatched = true;
    // Saves to the storage alone: the plain file still lies in the folder and still holds the
    // trophy as not watched. Reading it again after the restart would bring that older state back.
    manager.DataManager()->Save();
    AwardsManager& next = Restart();
    ASSERT_NE(next.DataManager()->FindEvent(kHolidayTrophy), nullptr);
    EXPECT_TRUE(next.DataManager()->FindEvent(kHolidayTrophy)->isWatched);
}

}  // namespace
}  // namespace veltrix::awards
