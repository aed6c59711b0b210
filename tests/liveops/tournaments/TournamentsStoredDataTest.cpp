/*
 * Tests what the tournaments module puts in its request headers and its files, with no network
 * behind it. The back-end tests hand headers and bodies straight to the controllers and watch
 * events, retry counts and recorded errors. The stored-data tests work on one storage, where a
 * second wrapper or provider made on it plays the part of a restart. Further down, containers are
 * taken apart and rebuilt byte by byte to pin their layout and how older and newer files read, and
 * the last tests add up leaderboard scores.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/TournamentsInitializationData.h"
#include "liveops/tournaments/TournamentsSettings.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/data/LeaderboardData.h"
#include "liveops/tournaments/data/SavedResultsProviders.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/data/TournamentsSerializerFacade.h"
#include "net/http/IWebRequestProvider.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "storage/Serializer.h"
#include "support/liveops/tournaments/TournamentsScreensFixture.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::tournaments {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

/// A transport that is never reached: the time headers are read from answers handed in by the test.
struct NoRequests final : net::IWebRequestProvider {
    // Gives no handle and drops the completion, so code that did send a request would wait in vain
    // instead of reaching a server.
    Handle Request(net::RequestType, const std::string&, int, const net::HttpHeaders&, std::optional<Bytes>, Completion,
                   const net::WebRequestOptions&) override {
        return std::nullopt;
    }
    void Abort(int64_t) override {}
    void AbortAll() override {}
};

class TournamentsBackendBaseTest : public test::PlatformFixture {
protected:
    TournamentsBackendBaseTest() { Clock::SetManual(DateTime::From(2026, 3, 14, 12)); }
    // The clock is shared by the whole process, so a hand-set time would carry over into the tests
    // that run next.
    ~TournamentsBackendBaseTest() override { Clock::UseSystem(); }

    TournamentsSettings _settings;
    AppInfoProvider _appInfo{Service<platform::IQuilAppController>(), Service<platform::IQuilAbController>(),
                             Service<platform::IConfigController>(), _settings};
    NoRequests _requests;
    const Object _owner;
};

TEST_F(TournamentsBackendBaseTest, TheServerTimeFallsBackToItsSecondHeaderAndANamelessUpdateIsHoursAhead) {
    BackendControllerBase backend(std::string(constants::kBackendEndpoint), _appInfo, _requests);
    std::vector<int64_t> times;
    std::vector<int64_t> updates;
    backend.OnTimeStampReceived.Subscribe(&_owner, [&times](int64_t time) { times.push_back(time); });
    backend.OnNextUpdateTimeStampReceived.Subscribe(&_owner, [&updates](int64_t time) { updates.push_back(time); });

    // Pairs of headers and the time expected from them. The first header wins when it is a number;
    // "soon" is not, so the second is read and gives 700. A negative number is still a time. An
    // empty value or no header at all gives nullopt, which means the event must not be raised.
    const std::vector<std::pair<net::HttpHeaders, std::optional<int64_t>>> cases = {
        {{{"X-Quil-Time", "500"}, {"X-Quil-Timestamp", "700"}}, 500},
        {{{"X-Quil-Time", "soon"}, {"X-Quil-Timestamp", "700"}}, 700},
        {{{"X-Quil-Timestamp", "-5"}}, -5},
        {{{"X-Quil-Time", ""}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [headers, expected] : cases) {
        times.clear();
        backend.TryUpdateTimestamp(headers);
        EXPECT_EQ(times, expected ? std::vector{*expected} : std::vector<int64_t>()) << times.size();
    }

    // Every answer moves the next request: to the server's time, or some configured hours past the device's now.
    const int64_t now = TimeStampController::DeviceUnixTime();
    backend.TryUpdateNextTimeUpdate({{"X-Quil-Update-Time", "900"}});
    backend.TryUpdateNextTimeUpdate({{"X-Quil-Update-Time", "later"}});
    // The configuration is swapped after the controller was built, so the hours have to be read at
    // the time of the call, not once at the start.
    SetRemoteConfig(R"({"tournaments_next_update_h": 2})");
    backend.TryUpdateNextTimeUpdate({});
    // A negative number of hours counts as none.
    SetRemoteConfig(R"({"tournaments_next_update_h": -3})");
    backend.TryUpdateNextTimeUpdate({});
    // In call order: the header's 900; "later" is no number and nothing is configured yet, so six
    // hours; then the configured 2, which is 7200 seconds; then -3, taken as 0, which leaves now
    // itself. Comparing with now exactly works because the clock is set by hand.
    EXPECT_THAT(updates, ElementsAre(900, now + 6 * 3600, now + 2 * 3600, now));

    // Caught by hand and not with EXPECT_THROW, since the message counts too; it ends in a colon
    // and a blank, where the endpoint would stand.
    try {
        BackendControllerBase nowhere("", _appInfo, _requests);
        ADD_FAILURE() << "an empty endpoint is refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "[tournaments] [Backend] Invalid endpoint: ");
    }
}

/// Groups as a test hands them in.
struct FixedGroups final : platform::IQuilAbController {
    std::optional<std::string> GetGroup(const std::string&) const override { return std::nullopt; }
    std::vector<std::string> ActualGroups() const override { return groups; }
    const OrderedMap<std::string, std::string>& TestsAndGroups() const override { return tests; }

    std::vector<std::string> groups;
    // A member even though it stays empty, because TestsAndGroups returns a reference to it.
    OrderedMap<std::string, std::string> tests;
};

TEST_F(TournamentsBackendBaseTest, HeadersCarryOnlyTheValuesThatAreSet) {
    FixedGroups ab;
    const AppInfoProvider appInfo(Service<platform::IQuilAppController>(), ab, Service<platform::IConfigController>(),
                                  _settings);
    const std::string agent = appInfo.Kaid() + "/" + appInfo.AppVersion();
    using Headers = std::vector<std::pair<std::string, std::string>>;
    // Groups are joined with commas, and an error is its code, followed by a comma and the message
    // if there is one. The last case shows that -1 stands for no error: its message is dropped
    // with it.
    const struct {
        std::vector<std::string> groups;
        HeadersInfo info;
        Headers extra;
    } cases[] = {
        {{}, {}, {}},
        {{"a", "b"},
         {.authToken = "u1",
          .lastState = "s",
          .reason = RequestReason::click,
          .tournamentId = "t",
          .lastErrorCode = 500},
         {{"X-Quil-Kuid", "u1"},
          {"X-Quil-Ab", "a,b"},
          {"X-Quil-State", "s"},
          {"X-Quil-Action", "click"},
          {"X-Quil-Tournament", "t"},
          {"X-Quil-Last-Error", "500"}}},
        {{"a"},
         {.reason = RequestReason::session, .lastErrorCode = 502, .lastErrorMessage = "Bad Gateway"},
         {{"X-Quil-Ab", "a"}, {"X-Quil-Action", "session"}, {"X-Quil-Last-Error", "502,Bad Gateway"}}},
        {{}, {.lastErrorCode = -1, .lastErrorMessage = "gone"}, {}},
    };
    for (const auto& [groups, info, extra] : cases) {
        ab.groups = groups;
        Headers expected{{"X-Quil-Kaid", appInfo.Kaid()},
                         {"X-Quil-Version", appInfo.AppVersion()},
                         {"user-agent", agent},
                         {"connection", "keep-alive"},
                         {"keep-alive", "timeout=600, max=1000"}};
        // The user's id goes before the fixed headers and the rest after them. In the one case
        // with a token it is the first entry of extra, hence front.
        if (!info.authToken.empty()) expected.insert(expected.begin(), extra.front());
        for (const auto& header : extra) {
            if (header.first != "X-Quil-Kuid") expected.push_back(header);
        }
        Headers built;
        // Collected as a list of pairs, so the comparison covers the order of the headers as well
        // as their values.
        for (const auto& [key, value] : RequestHeadersBuilder(info, appInfo).BuildHeaders())
            built.emplace_back(key, value);
        EXPECT_EQ(built, expected) << info.lastErrorCode;
    }
}

TEST_F(TournamentsBackendBaseTest, AFailureWithoutACodeRetriesAtOnceAndABodyThatIsNoTextLeavesNoMessage) {
    TimeStampController timeStamps;
    BackendErrorResponseController errors(timeStamps);
    int retries = 0;
    const Action retry(&_owner, [&retries] { ++retries; });
    // A record to start from, so the two failures without a status can be seen to leave it
    // untouched.
    errors.SetLastErrorData(500, ToBytes("quota"));

    // Without a status nothing is recorded, and the request is offered again at once.
    errors.RegisterFail(ToBytes("lost"), {{"X-Quil-Update-Time", "900"}}, retry);
    errors.RegisterFail(ToBytes("lost"), {{"responseCode", "five"}}, retry);
    EXPECT_EQ(retries, 2);
    EXPECT_EQ(errors.LastErrorCode, 500);
    EXPECT_EQ(errors.LastErrorMessage, "quota");

    // A maintenance with the server's time waits until then, with the counter back at its start.
    errors.RegisterFail({}, {{"responseCode", "502"}}, retry);
    // A plain 502 moves the retry counter to 1 first; otherwise the 0 expected after the
    // maintenance would prove nothing.
    ASSERT_EQ(errors.CurrentRetry(), 1);
    const int64_t then = timeStamps.ServerTimeStamp() + 7200;
    const net::HttpHeaders maintenance{{"responseCode", "503"}, {"X-Quil-Update-Time", std::to_string(then)}};
    errors.RegisterFail({}, maintenance, retry);
    EXPECT_EQ(errors.CurrentRetry(), 0);
    EXPECT_EQ(timeStamps.GetNextRequestDelay(), 7200);
    EXPECT_EQ(BackendErrorResponseController::IsOnMaintenance(maintenance), std::pair(true, true));
    EXPECT_EQ(BackendErrorResponseController::IsOnMaintenance({{"responseCode", "404"}}), std::pair(false, true));
    // Outside the failure codes a named time asks for nothing: no retry, and the due time stays.
    const int retriesBefore = retries;
    // Were this time taken over, the delay would grow to 7260.
    errors.RegisterFail({}, {{"responseCode", "302"}, {"X-Quil-Update-Time", std::to_string(then + 60)}}, retry);
    EXPECT_EQ(retries, retriesBefore);
    EXPECT_EQ(timeStamps.GetNextRequestDelay(), 7200);

    ClearEvents();
    // 0xC3 opens a two-byte UTF-8 character, but 0x28 cannot be its second byte. The good letters
    // before it are not kept: the message ends up empty, and one handled failure is reported.
    errors.SetLastErrorData(500, Bytes{'o', 'k', 0xC3, 0x28});
    EXPECT_EQ(errors.LastErrorMessage, "");
    const std::vector<desktop::AnalyticsEvent> failures = HandledFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("source"), "string_serializer");
    EXPECT_EQ(failures[0].Param("reason"), "parse_error");
    EXPECT_EQ(failures[0].Param("object"), "last_error_data");

    // A success forgets the last failure's text too: a later failure without a body must not repeat an older one.
    errors.SetLastErrorData(500, ToBytes("quota"));
    errors.RegisterSuccess();
    // -1 is the code that leaves the error header out, as in the header cases above.
    EXPECT_EQ(errors.LastErrorCode, -1);
    errors.SetLastErrorData(504, Bytes{});
    EXPECT_EQ(errors.LastErrorMessage, "");
}

/// Remote configuration from one JSON object.
struct JsonConfig final : platform::IConfigController {
    explicit JsonConfig(Json json) : values(std::move(json)) {}
    bool IsConfigLoaded() const override { return true; }
    std::string GetParamDictionaryJson() const override { return values.dump(); }
    // A missing key returns false without calling read, and a value that read refuses gives false
    // as well, so the caller can fall back in both cases.
    bool ReadValue(std::string_view key, const std::function<bool(const Json&)>& read) const override {
        const auto found = values.find(key);
        return found != values.end() && read(*found);
    }
    Json values;
};

TEST(TournamentsSettingsTest, EachSwitchIsOnOnlyAtExactlyOneAndFallsBackToItsDefault) {
    struct Case {
        const char* config;
        bool settingsDefault;
        bool enabled;
        bool rankOnBanner;
        bool nickname;
    };
    // Two things are easy to mix up here: a missing key takes the settings' default, while a
    // present value other than 1 means off, even with a default of true. Hence 2 turns tournaments
    // off in the fourth case. The other two switches are off when their key is missing, whatever
    // that default is.
    for (const Case& c : {
             Case{"{}", true, true, false, false},
             Case{"{}", false, false, false, false},
             Case{R"({"tournaments_enabled": 0})", true, false, false, false},
             Case{R"({"tournaments_enabled": 2, "tournaments_rank_on_banner_enabled": 2})", true, false, false, false},
             Case{R"({"tournaments_enabled": 1, "tournaments_rank_on_banner_enabled": 1,
                      "tournaments_change_nickname_enabled": 1})",
                  false, true, true, true},
         }) {
        const JsonConfig config(Json::parse(c.config));
        const TournamentsSettings settings{.IsTournamentsEnabled = c.settingsDefault};
        EXPECT_EQ(settings.GetTournamentsEnabled(config), c.enabled) << c.config;
        EXPECT_EQ(settings.GetIsRankOnBannerEnabled(config), c.rankOnBanner) << c.config;
        EXPECT_EQ(settings.GetTournamentsNicknameChangeEnabled(config), c.nickname) << c.config;
    }
}

TEST(TournamentsInitializationDataTest, TheFirstMissingServiceIsNamedInTheCheckingOrder) {
    test::TournamentsScreensFixture::AppState appState;
    test::TournamentsScreensFixture::UiAdapter ui;
    // Grows by one service per case, so the name in the error moves on to the next one checked.
    const std::vector<std::pair<TournamentsInitializationData::Services, const char*>> cases = {
        {{}, "appStateSender"},
        {{.appStateSender = &appState}, "uiAdapter"},
        // The A/B controller is checked before the sounds, which are missing as well.
        {{.appStateSender = &appState, .uiAdapter = &ui}, "abController"},
    };
    for (const auto& [services, name] : cases) {
        try {
            TournamentsInitializationData data(services);
            ADD_FAILURE() << name;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), name);
        }
    }
}

class TournamentsStoredDataTest : public test::StorageFixture {
protected:
    TournamentsStoredDataTest() { Clock::SetManual(DateTime::From(2026, 3, 14, 12)); }
    ~TournamentsStoredDataTest() override { Clock::UseSystem(); }

    // Has no server time until a test calls UpdateTimeStamp; whether saved results may go out
    // depends on that.
    TimeStampController _timeStamps;
    std::unique_ptr<CommonPersistentDataWrapper> _persistent = CommonPersistentDataWrapper::Create(Storage());
    TournamentsMaintenanceController _maintenance{*_persistent};
};

TEST_F(TournamentsStoredDataTest, EachFileReadsAsItsDefaultWhenNothingIsStored) {
    const auto lastRequest = LastRequestDataWrapper::Create(Storage());
    EXPECT_EQ(lastRequest->Data().TimeZone, 0);
    EXPECT_EQ(lastRequest->Data().ScoreGroup, -1);
    EXPECT_EQ(lastRequest->Data().ServerState, "");
    EXPECT_EQ(UserTokenDataWrapper::Create(Storage())->Data().Value, "");
    EXPECT_EQ(_persistent->Data().ModuleVersion, "");
    EXPECT_FALSE(_persistent->Data().ShouldUpgradeEvent);
    EXPECT_EQ(TournamentsResponseDataWrapper::Create(Storage())->Data(), TournamentsResponseData::Empty());

    const auto cached = CachedResourcesDataWrapper::Create(Storage());
    // The second tn/a is not added again. The empty id is added, but Remove with an empty id does
    // nothing, so it is still there at the end.
    for (const char* id : {"tn/a", "tn/b", "tn/a", ""}) cached->Add(id);
    cached->Remove("");
    cached->Remove("tn/missing");
    EXPECT_THAT(cached->Data().CachedResources, ElementsAre("tn/a", "tn/b", ""));
    cached->Remove("tn/a");
    cached->Write();
    EXPECT_THAT(CachedResourcesDataWrapper::Create(Storage())->Data().CachedResources, ElementsAre("tn/b", ""));
}

TEST_F(TournamentsStoredDataTest, ProgressFromNothingTakesTheOlderRecordOnlyWhileAnIdAndABridgeAreWaited) {
    std::vector<std::string> asked;
    // Answers with an older record and notes the ids it is asked for, so the test sees both
    // whether and how often it was called.
    const GetEventProgressData bridge = [&asked](const std::string& id) {
        asked.push_back(id);
        return std::optional(TournamentsEventProgressData{.InitialGamesToCalibrate = 4, .TournamentId = id});
    };

    // The waited id is the last factory call's, also for a wrapper made before it.
    const auto earlier = TournamentsEventProgressDataWrapper::Create(Storage(), "tn-1", bridge);
    const auto cleared = TournamentsEventProgressDataWrapper::Create(Storage(), std::nullopt, nullptr);
    // Data is read after both wrappers exist, and by then the second call has cleared the id and
    // the bridge. Hence the first wrapper, made with both, gets an empty record and asked stays
    // empty.
    EXPECT_EQ(earlier->Data(), TournamentsEventProgressData::Empty());
    EXPECT_EQ(cleared->Data(), TournamentsEventProgressData::Empty());
    EXPECT_TRUE(asked.empty());

    const auto waited = TournamentsEventProgressDataWrapper::Create(Storage(), "tn-2", bridge);
    EXPECT_EQ(waited->Data().InitialGamesToCalibrate, 4);
    EXPECT_EQ(waited->Data().TournamentId, "tn-2");
    // Data was called twice but the bridge was asked once, so the record is kept after the first
    // read.
    EXPECT_THAT(asked, ElementsAre("tn-2"));

    // A set record brings its lists, flags of sent events and custom values; the held flags and scores stay.
    TournamentsEventProgressData& held = waited->Data();
    // held refers to the wrapper's own record, so Set below changes it in place. These fields get
    // values that a plain overwrite would wipe; of them the ranks alone are expected to go.
    held.SeenPlayerRanks = {3};
    held.Flags = 3;
    held.GradualLaunchShownValues = std::map<uint32_t, uint32_t>{{1, 2}};
    held.CalibrationScoreTotal = 9;
    held.CalibrationScoreMax = 5;
    held.WasCalibrationFinishedPopupShown = true;
    waited->Set({.VisitedLeaderboards = true,
                 .FinishEventSend = true,
                 .CustomValues = {{"IsParticipant", "True"}},
                 .TournamentId = "tn-3"});
    EXPECT_TRUE(held.SeenPlayerRanks.empty());
    EXPECT_TRUE(held.VisitedLeaderboards);
    EXPECT_TRUE(held.FinishEventSend);
    EXPECT_EQ(held.InitialGamesToCalibrate, 0);
    EXPECT_EQ(held.CustomValues.at("IsParticipant"), "True");
    EXPECT_EQ(held.TournamentId, "tn-3");
    EXPECT_EQ(held.Flags, 3u);
    EXPECT_EQ(held.GradualLaunchShownValues->at(1), 2u);
    EXPECT_EQ(held.CalibrationScoreTotal, 9u);
    EXPECT_EQ(held.CalibrationScoreMax, 5u);
    EXPECT_TRUE(held.WasCalibrationFinishedPopupShown);

    // Stored without custom values, the record reads back with an empty dictionary and the rest as it was.
    held.CustomValues.clear();
    waited->Write();
    // No id and no bridge here, so an equal record can have come from storage alone.
    EXPECT_EQ(TournamentsEventProgressDataWrapper::Create(Storage(), std::nullopt, nullptr)->Data(), held);
}

TEST_F(TournamentsStoredDataTest, ResultsGoOutPerTokenInTheirOrderAndStayUntilASuccess) {
    _timeStamps.UpdateTimeStamp(TimeStampController::DeviceUnixTime());
    auto games = std::make_unique<SavedGamesProvider>(Storage(), _timeStamps, _maintenance);
    games->SavePassedLevel(10, "a");
    // A score of 0 is a result like the others; -1 is refused in the next test.
    games->SavePassedLevel(0, "b");
    games->SavePassedLevel(5, "a");
    games->SavePassedLevel(7, "");
    const auto scores = [](const TournamentsSavedGameResultsData& results) {
        std::vector<int32_t> values;
        for (const auto& result : results.GameResults) values.push_back(result.Result.GameInfo.Score);
        return values;
    };
    // The first flag leaves out results that are on their way; the second leaves out those without
    // server time, unless maintenance is on. The map is copied, so its lists stay usable as
    // arguments after the provider changes.
    auto perUser = *games->GetGameResultsToSendPerUser(true, true);
    ASSERT_EQ(perUser.size(), 2u) << "a result without a token waits for one";
    EXPECT_THAT(scores(perUser.at("a")), ElementsAre(10, 5));
    EXPECT_THAT(scores(perUser.at("b")), ElementsAre(0));

    // On its way it is not offered again; a failure brings it back, a success removes it from the file.
    games->AppToPending(perUser.at("a"));
    EXPECT_FALSE(games->GetGameResultsToSendPerUser(true, true)->contains("a"));
    EXPECT_TRUE(games->GetGameResultsToSendPerUser(false, true)->contains("a"));
    games->RemoveFromPending(false, perUser.at("a"));
    EXPECT_THAT(scores(games->GetGameResultsToSendPerUser(true, true)->at("a")), ElementsAre(10, 5));
    games->AppToPending(perUser.at("a"));
    games->RemoveFromPending(true, perUser.at("a"));
    // Gives the waiting result of 7 an owner, so it shows up under c after the reload.
    games->OverrideEmptyTokensForSavedGameResults("c");
    games = std::make_unique<SavedGamesProvider>(Storage(), _timeStamps, _maintenance);
    perUser = *games->GetGameResultsToSendPerUser(true, true);
    EXPECT_FALSE(perUser.contains("a"));
    EXPECT_THAT(scores(perUser.at("b")), ElementsAre(0));
    EXPECT_THAT(scores(perUser.at("c")), ElementsAre(7));
}

TEST_F(TournamentsStoredDataTest, AResultWithoutServerTimeGoesOutOnlyInMaintenance) {
    SavedGamesProvider games(Storage(), _timeStamps, _maintenance);
    games.SavePassedLevel(10, "a");
    games.SavePassedLevel(-1, "a");
    ASSERT_EQ(games.Stored().size(), 1u);
    EXPECT_TRUE(games.GetGameResultsToSendPerUser(true, true)->empty());
    EXPECT_EQ(games.GetGameResultsToSendPerUser(true, false)->size(), 1u) << "the local board counts it";
    _maintenance.SetMaintenanceState(true);
    EXPECT_EQ(games.GetGameResultsToSendPerUser(true, true)->at("a").GameResults.size(), 1u);
}

TEST_F(TournamentsStoredDataTest, MaintenanceIsKeptAcrossARestartAndItsEndLetsThePopupShowAgain) {
    const Object owner;
    int changes = 0;
    _maintenance.MaintenanceStateChanged.Subscribe(&owner, [&changes] { ++changes; });
    // Makes a new wrapper at each call, so it shows what the file holds and not the record
    // _maintenance works on.
    const auto stored = [] { return CommonPersistentDataWrapper::Create(Storage())->Data(); };

    _maintenance.SetMaintenanceState(true);
    // Setting the state it already has raises no second event.
    _maintenance.SetMaintenanceState(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(stored().IsOnMaintenance);
    EXPECT_TRUE(_maintenance.ShouldShowPopupFromEventScreen());
    _maintenance.SetPopupShown();
    EXPECT_FALSE(_maintenance.ShouldShowPopupFromEventScreen());
    EXPECT_TRUE(stored().WasMaintenancePopupShown);

    _maintenance.SetMaintenanceState(false);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(stored().IsOnMaintenance);
    EXPECT_FALSE(stored().WasMaintenancePopupShown);
    _maintenance.SetMaintenanceState(true);
    EXPECT_TRUE(_maintenance.ShouldShowPopupFromEventScreen());
}

TEST_F(TournamentsStoredDataTest, TwoEqualExtraScoresAreTwoRecords) {
    _timeStamps.UpdateTimeStamp(TimeStampController::DeviceUnixTime());
    SavedExtraScoresProvider extras(Storage(), _timeStamps);
    extras.SaveExtraScore(3, 1);
    extras.SaveExtraScore(3, 1);
    extras.SaveExtraScore(0, 0);
    extras.SaveExtraScore(-1, 0);
    // 3 + 3 + 0. The -1 is refused; had it been counted, the sum would be 5.
    EXPECT_EQ(extras.GetSummaryScore(), 6);
    const std::vector<SavedExtraScoresProvider::ExtraScoreId> sent = extras.GetScores();
    ASSERT_EQ(sent.size(), 2u) << "a zero score is counted and never sent";

    // Making one of two equal scores pending hides that one alone, so the ids tell records apart,
    // not values.
    extras.AddToPending({sent[0]});
    EXPECT_THAT(extras.GetScores(), ElementsAre(sent[1]));
    extras.RemoveFromPending(true, {sent[0]});
    EXPECT_EQ(extras.GetSummaryScore(), 3);
    EXPECT_THAT(extras.GetScores(), ElementsAre(sent[1]));
    EXPECT_EQ(SavedExtraScoresProvider(Storage(), _timeStamps).GetSummaryScore(), 3);
}

// ---- Containers ----------------------------------------------------------------------------------------------------

struct ContainerShape {
    uint16_t containerId;
    uint16_t descriptionBytes;
    uint8_t marker;
};

// Reads the shape out of a serialised default value. The header is 19 bytes long, with the
// container's id in bytes 1 and 2 and the description's length in 9 and 10, low byte first. The
// description follows, and the byte after it is the marker: for a length of 7 that is byte 19 + 7
// = 26.
template <class T>
ContainerShape ShapeOf() {
    const Bytes bytes = storage::SerializeContainer(T{});
    const auto description = static_cast<uint16_t>(bytes[9] | bytes[10] << 8);
    return {static_cast<uint16_t>(bytes[1] | bytes[2] << 8), description, bytes.at(19 + description)};
}

/// The class ids of a container's description section, in their written order.
template <class T>
std::vector<uint8_t> DescribedClasses() {
    const Bytes bytes = storage::SerializeContainer(T{});
    const size_t end = 19 + static_cast<size_t>(bytes[9] | bytes[10] << 8);
    std::vector<uint8_t> classes;
    for (size_t at = 19; at < end;) {
        classes.push_back(bytes[at]);
        const uint8_t fields = bytes[at + 1];
        at += 2;
        for (uint8_t field = 0; field < fields; ++field) {
            // A field takes two bytes, its index and a type code; codes 209 and 210 bring one more
            // byte and 211 two. A wrong size here would make the walk take a field's byte for the
            // next class id.
            const uint8_t code = bytes[at + 1];
            at += 2 + (code == 209 || code == 210 ? 1 : 0) + (code == 211 ? 2 : 0);
        }
    }
    return classes;
}

TEST(TournamentsContainersTest, EachRootCarriesItsIdsAndEveryClassItReaches) {
    // Listed as container id, description length and marker. Id and marker agree except for
    // request (22 and 23) and extra scores (27 and 28). The lengths nest: response takes 116
    // because the 108 of tournament sit inside it, with 8 for its own class.
    const std::vector<std::tuple<const char*, ContainerShape, ContainerShape>> roots = {
        {"persistent", ShapeOf<CommonPersistentData>(), {1, 14, 1}},
        {"cached", ShapeOf<CachedResourcesData>(), {2, 7, 2}},
        {"last request", ShapeOf<LastRequestData>(), {3, 8, 3}},
        {"token", ShapeOf<UserTokenData>(), {4, 4, 4}},
        {"tournament", ShapeOf<TournamentsResponseTournamentData>(), {5, 108, 5}},
        {"game info", ShapeOf<SavedGameInfoData>(), {6, 12, 6}},
        {"saved games", ShapeOf<TournamentsSavedGameResultsData>(), {7, 25, 7}},
        {"ui", ShapeOf<TournamentsUiData>(), {8, 6, 8}},
        {"response", ShapeOf<TournamentsResponseData>(), {9, 116, 9}},
        {"tournament info", ShapeOf<api_migration::TournamentInfoData>(), {16, 4, 16}},
        {"migration", ShapeOf<api_migration::TournamentsMigrationData>(), {17, 6, 17}},
        {"progress", ShapeOf<TournamentsEventProgressData>(), {18, 38, 18}},
        {"request", ShapeOf<TournamentsRequestData>(), {22, 26, 23}},
        {"debug", ShapeOf<TournamentsKdmData>(), {26, 26, 26}},
        {"extra scores", ShapeOf<TournamentsSavedExtraScoresData>(), {27, 13, 28}},
    };
    for (const auto& [name, shape, expected] : roots) {
        EXPECT_EQ(shape.containerId, expected.containerId) << name;
        EXPECT_EQ(shape.descriptionBytes, expected.descriptionBytes) << name;
        EXPECT_EQ(shape.marker, expected.marker) << name;
    }
    EXPECT_THAT(
        TournamentsSerializerFacade::kSupportedTypes,
        ElementsAreArray<std::string_view>(
            {"CachedResourcesData", "CommonPersistentData", "LastRequestData", "SavedGameInfoData",
             "TournamentInfoData", "TournamentsEventProgressData", "TournamentsMigrationData", "TournamentsRequestData",
             "TournamentsResponseData", "TournamentsResponseTournamentData", "TournamentsSavedGameResultsData",
             "TournamentsSavedExtraScoresData", "TournamentsUiData", "UserTokenData", "TournamentsKdmData"}));

    // Root first, then depth-first in field order, each class once.
    EXPECT_THAT(DescribedClasses<TournamentsResponseData>(), ElementsAre(9, 5, 14, 11, 24, 15, 12, 25));
    // The response's list without its leading 9: everything else in it is reached through class 5.
    EXPECT_THAT(DescribedClasses<TournamentsResponseTournamentData>(), ElementsAre(5, 14, 11, 24, 15, 12, 25));
    EXPECT_THAT(DescribedClasses<TournamentsRequestData>(), ElementsAre(23, 10, 27));
    EXPECT_THAT(DescribedClasses<TournamentsSavedGameResultsData>(), ElementsAre(7, 13, 6, 10));
    EXPECT_THAT(DescribedClasses<TournamentsSavedExtraScoresData>(), ElementsAre(28, 27));
    EXPECT_THAT(DescribedClasses<SavedGameInfoData>(), ElementsAre(6, 10));

    // A cut container is a failure the facade hands back, not one it throws.
    const Bytes response = storage::SerializeContainer(TournamentsResponseData::Empty());
    std::string error;
    // The last 30 bytes are held back, while the header still describes the full content.
    EXPECT_EQ(TournamentsSerializerFacade::TryDeserialize<TournamentsResponseData>(
                  ByteView(response.data(), response.size() - 30), &error),
              std::nullopt);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TournamentsSerializerFacade::TryDeserialize<TournamentsResponseData>(Bytes{}), std::nullopt);
    Bytes marked = response;
    // The marker sits after the 19 header bytes and the 116 of the description; 5 is the
    // tournament's own, so this looks like content of another class.
    marked.at(19 + 116) = 5;
    EXPECT_EQ(TournamentsSerializerFacade::TryDeserialize<TournamentsResponseData>(marked, &error), std::nullopt);
    EXPECT_THAT(error,
                ::testing::HasSubstr(
                    "TournamentsResponseDataGeneratedContainer. DeserializeContent. wrong marker. has: 5, wait: 9"));
    Bytes versioned = response;
    versioned[0] = 2;
    EXPECT_EQ(TournamentsSerializerFacade::TryDeserialize<TournamentsResponseData>(versioned, &error), std::nullopt);
    EXPECT_THAT(error, ::testing::HasSubstr("Required version not equal to supported. required 2"));
}

// Low byte first, the order ShapeOf reads in. Writes two bytes without a range check, so at + 1
// must lie inside the buffer, and a value above 65535 would lose its upper bits.
void SetU16(Bytes& bytes, size_t at, size_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

TEST(TournamentsContainersTest, AnOlderOrNewerFileIsReadByFieldIndex) {
    // Progress from a release that still wrote field 6, an int, between fields 5 and 7.
    const TournamentsEventProgressData progress{
        .InitialGamesToCalibrate = 3, .CalibrationEventSend = true, .TournamentId = "tn", .CalibrationScoreMax = 7};
    Bytes bytes = storage::SerializeContainer(progress);
    const size_t description = 38;
    ASSERT_EQ(bytes[9], description);
    // Content: two empty lists, two bools and an int come before it.
    const size_t content = 19 + description + 1;
    // The content is changed first: it lies behind the description, so these offsets still hold.
    // The + 1 in content steps over the marker; 58 + 10 puts the four bytes at 68, right after the
    // int.
    bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(content + 2 + 2 + 1 + 1 + 4), {0xEF, 0xBE, 0xAD, 0xDE});
    // Description: the class id, the count, two lists of three bytes and three scalars of two.
    bytes.insert(bytes.begin() + 19 + 2 + 3 + 3 + 2 + 2 + 2, {6, 204});
    // The count and the header must agree with the inserted bytes: one field more, a description
    // of 40, content from byte 59, and a content length that leaves out the marker.
    bytes[20] = 16;
    SetU16(bytes, 9, description + 2);
    SetU16(bytes, 11, 19 + description + 2);
    SetU16(bytes, 15, bytes.size() - (20 + description + 2));
    // The extra field is passed over and those behind it still land in place, such as the 7 in
    // CalibrationScoreMax.
    EXPECT_EQ(storage::DeserializeContainer<TournamentsEventProgressData>(bytes), progress);

    // A last request from before the score group: it keeps its default of -1, not 0. The container id is not read.
    Bytes request = storage::SerializeContainer(LastRequestData{.TimeZone = 5, .ScoreGroup = 9, .ServerState = "s"});
    ASSERT_EQ(request[9], 8);
    // Again the content is cut before the description. Bytes 32 to 35 are the second int, after
    // the 4 bytes of the time zone; then 23 and 24 are that field's index and code, which leaves
    // two fields and a description of 6.
    request.erase(request.begin() + 19 + 8 + 1 + 4, request.begin() + 19 + 8 + 1 + 8);
    request.erase(request.begin() + 19 + 4, request.begin() + 19 + 6);
    request[20] = 2;
    SetU16(request, 9, 6);
    request[1] = 0x63;
    const LastRequestData older = storage::DeserializeContainer<LastRequestData>(request);
    EXPECT_EQ(older.TimeZone, 5);
    EXPECT_EQ(older.ScoreGroup, -1);
    EXPECT_EQ(older.ServerState, "s");
}

// ---- Leaderboard entries -------------------------------------------------------------------------------------------

TEST(TournamentsLeaderboardEntryTest, PendingResultsAddUpOnATotalBoardAndOnlyRaiseAMaxBoard) {
    // Shared by both boards below, which start from it on their own: 100 for the total, 30 for the
    // maximum.
    const auto entry = std::make_shared<TournamentsResponseTournamentLeaderboardData>(
        TournamentsResponseTournamentLeaderboardData{.U = "You", .P = true, .Ms = 30, .Mt = 50, .Ts = 100, .Tt = 50});
    const auto result = [](int64_t id, const char* token, int64_t time, int32_t score) {
        return TournamentsSavedGameResultData{.ResultId = id, .Token = token, .Result = {.GameInfo = {time, score}}};
    };

    LeaderboardUserData total(entry, LeaderboardType::total_score);
    // One flaw each: an id of 0, an empty token, a time of 0. With nothing left to add, the call
    // reports no change.
    EXPECT_FALSE(total.UpdatePendingScores({result(0, "k", 60, 5), result(1, "", 60, 5), result(2, "k", 0, 5)}))
        << "invalid results are left out";
    EXPECT_TRUE(total.UpdatePendingScores({result(1, "k", 60, 20)}));
    EXPECT_TRUE(total.UpdatePendingScores({result(2, "k", 70, 30)}));
    // 100 + 20 + 30. The second call named only result 2, so the 20 from the first stays counted.
    // The time is that of the newest result.
    EXPECT_EQ(total.GetActualScore(), 150);
    EXPECT_EQ(total.GetActualTime(), 70);

    LeaderboardUserData max(entry, LeaderboardType::max_score);
    EXPECT_FALSE(max.UpdatePendingScores({result(1, "k", 60, 25)}));
    EXPECT_EQ(max.GetActualScore(), 30);
    EXPECT_EQ(max.GetActualTime(), 50);
    EXPECT_TRUE(max.UpdatePendingScores({result(2, "k", 60, 50)}));
    // 40 is below 50, so the score stays and so does its time: 60, not the 70 of this later
    // result.
    EXPECT_FALSE(max.UpdatePendingScores({result(3, "k", 70, 40)}));
    EXPECT_EQ(max.GetActualScore(), 50);
    EXPECT_EQ(max.GetActualTime(), 60);

    const AchievementInfo won =
        AchievementInfo::Create({.Trophy = "t1", .Award = 7, .Type = "max_score", .Medal = "bronze", .ClaimedAt = 9});
    EXPECT_EQ(won.Medal, TrophyType::Bronze);
    EXPECT_EQ(won.Type, LeaderboardType::max_score);
    EXPECT_EQ(won.AwardResourceId, 7u);
    EXPECT_EQ(won.Id, "t1");
    // A medal name that is not known becomes None rather than an error.
    EXPECT_EQ(AchievementInfo::Create({.Type = "best", .Medal = "platinum"}).Medal, TrophyType::None);
}

TEST(TournamentsLeaderboardEntryTest, ATotalNearTheTopOfTheRangeStopsThereRatherThanWrapping) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    const auto entry = std::make_shared<TournamentsResponseTournamentLeaderboardData>(
        TournamentsResponseTournamentLeaderboardData{.U = "You", .P = true, .Ts = kTop - 5, .Tt = 50});
    LeaderboardUserData total(entry, LeaderboardType::total_score);
    const auto result = [](int64_t id, int32_t score) {
        return TournamentsSavedGameResultData{.ResultId = id, .Token = "k", .Result = {.GameInfo = {60, score}}};
    };
    // Five below the top plus 20 would pass it by 15, which 32 bits cannot hold.
    EXPECT_TRUE(total.UpdatePendingScores({result(1, 20)}));
    EXPECT_EQ(total.GetActualScore(), kTop) << "a wrapped total would rank the leader last";
    // Adds two more results of the largest value, so the sum must stay capped however far it would
    // overshoot. The call still reports a change, though the score shown stays the same.
    EXPECT_TRUE(total.UpdatePendingScores({result(2, kTop), result(3, kTop)}));
    EXPECT_EQ(total.GetActualScore(), kTop);
}

}  // namespace
}  // namespace veltrix::tournaments
