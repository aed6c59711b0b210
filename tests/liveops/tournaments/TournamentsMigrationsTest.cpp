/*
 * Runs the commands that carry old tournament state forward and reads the outcome back from files.
 * Three sources feed them: keys in a preferences store, a record handed over by a host game, and
 * files written under an older saved version. Tests usually seed the source, run the command, then
 * open a new wrapper over the same storage, so the checks see what was stored rather than an
 * object the command held. Marks kept in storage decide whether a move runs again. The plain TEST
 * cases need no storage and check the conversions from legacy models and the routing of records
 * through the serializer facade.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonProvider.h"
#include "core/text/Base64.h"
#include "liveops/tournaments/data/TournamentsSerializerFacade.h"
#include "liveops/tournaments/migrations/TournamentsLegacyModels.h"
#include "liveops/tournaments/migrations/TournamentsMigrations.h"
#include "storage/Serializer.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::tournaments {
namespace {

using Response = storage::LazyDataWrapper<TournamentsResponseData>;
using LastRequest = storage::LazyDataWrapper<LastRequestData>;
using Progress = storage::LazyDataWrapper<TournamentsEventProgressData>;
using SavedResults = storage::LazyDataWrapper<TournamentsSavedGameResultsData>;

// Holds both ends of the move: the preferences the old values come from and, through the base
// fixture, the storage they go to. GoogleTest builds a new fixture for each test, but rounds of a
// loop inside one test share it and must reset what they change.
class TournamentsMigrationsTest : public test::StorageFixture {
protected:
    // Makes a new wrapper on each call. The caller picks the record type and the file name
    // separately, so the two have to be paired by hand.
    template <class Wrapper>
    std::unique_ptr<Wrapper> File(std::string_view name) {
        return CreateTournamentsWrapper<Wrapper>(Storage(), name);
    }

    // The version is set on the in-memory record and not written. The version commands take this
    // same object, so a test has to look at it, not at a reopened one, to see the flags they
    // change.
    std::unique_ptr<CommonPersistentDataWrapper> Persistent(const std::string& version) {
        auto persistent = CommonPersistentDataWrapper::Create(Storage());
        persistent->Data().ModuleVersion = version;
        return persistent;
    }

    /// A stored answer with a tournament of that many games left, and a progress record.
    void StoreTournament(int32_t gamesLeft) {
        TournamentsResponseTournamentData tournament{.Uuid = "t-1", .GamesLeft = gamesLeft};
        // An optional info is kept as a list. One default element is enough to make Info()
        // non-null, which the version test relies on when it dereferences it.
        tournament.InfoOptionalField.push_back({});
        const auto response = File<Response>(TournamentsPaths::FileNames::TournamentsResponse);
        response->Data().SetTournament(&tournament);
        response->Write();
        // A default record replaces the previous one, so a popup flag raised in one round of a
        // loop does not leak into the next.
        File<Progress>(TournamentsPaths::FileNames::EventsProgress)->Write({});
        const auto last = File<LastRequest>(TournamentsPaths::FileNames::LastRequest);
        // Any non-empty text would do: the version test tells whether the state was cleared by
        // checking for emptiness.
        last->Data().ServerState = "state";
        last->Write();
    }

    // Must stay declared before _prefs, because members are initialized in declaration order and
    // _prefs is built from this pointer.
    std::shared_ptr<core::EngineJsonProvider> _json = std::make_shared<core::EngineJsonProvider>();
    core::PreferencesDataProvider _prefs{_json};
};

// Seeds the old keys together, moves them with one command, then checks each target file. The
// saved games use the first model here; the second has its own test below.
TEST_F(TournamentsMigrationsTest, ThePreferenceStoreMovesIntoTheFilesOnceWithBothModelsOfSavedGames) {
    _prefs.SetValue("TournamentsUserToken", std::string("user-1"));
    _prefs.SetValue("TournamentsTournament", Json{{"id", "t-old"}});
    _prefs.SetValue("TournamentsBannerShown", true);
    _prefs.SetValue("TournamentsAppVersion", std::string("1.4"));
    _prefs.SetValue("TournamentsCachedResources", Json::object());
    // The score group here is 2 while the one in the answer below is 4. The tournament is expected
    // to end up with 4, so the two sources cannot be mixed up unnoticed.
    _prefs.SetValue("TournamentsSingleRequestInfo", Json{{"timezone", 3}, {"score_group", 2}, {"serverState", "s"}});
    // has_max_score sits beside the tournament, under application, and not in its info. The
    // conversion has to carry it across into Info()->HasMaxScore.
    _prefs.SetValue("TournamentsSingleRequest",
                    Json{{"application", {{"has_max_score", true}}},
                         {"tournament",
                          {{"uuid", "old"},
                           {"status", "active"},
                           {"games_left", 2},
                           {"score_group", 4},
                           {"info", {{"name", "Spring"}, {"trophies", {{{"award", "12x"}}, {{"award", "42"}}}}}},
                           {"scores", {{{"u", "me"}, {"p", true}, {"ms", 9}, {"tt", 7}}}},
                           {"achievements", {{{"trophy", "gold"}, {"award", "77"}, {"claimed_at", 5}}}}}}});
    // Builds a game in the first model, where time and score are texts under RequestInfo and have
    // to be parsed.
    const auto first = [](int64_t id, const char* time, const char* score) {
        return Json{
            {"ResultId", id}, {"Token", "u"}, {"Result", {{"RequestInfo", {{"time", time}, {"score", score}}}}}};
    };
    // The first model wraps its games in an object with a Results list. Game 1 is whole, game 2
    // has a score that is no number, and game 3 has a time of zero, so one game is left.
    _prefs.SetValue("TournamentsSavedGameResults",
                    Json{{"Results", {first(1, "100", "5"), first(2, "100", "abc"), first(3, "0", "5")}}});
    // This key begins with TournamentGames, without the s its neighbours have. It too must be gone
    // after the move, so a cleanup by common prefix would have to allow for it.
    _prefs.SetValue("TournamentGamesMigratedKey", true);

    TournamentsMigrateToLocalStorageCommand(_prefs, Storage()).Execute();

    EXPECT_EQ(File<storage::LazyDataWrapper<UserTokenData>>(TournamentsPaths::FileNames::UserToken)->Data().Value,
              "user-1");
    EXPECT_EQ(TournamentsApiMigration(Storage()).GetTournamentIdToMigrate(), "t-old");
    EXPECT_TRUE(
        File<storage::LazyDataWrapper<TournamentsUiData>>(TournamentsPaths::FileNames::UiData)->Data().IsBannerShown);
    const auto cached =
        File<storage::LazyDataWrapper<CachedResourcesData>>(TournamentsPaths::FileNames::CachedResources);
    // The version and the resource list come from two separate keys but end up in one record.
    EXPECT_EQ(cached->Data().CachedAppVersion, "1.4");
    EXPECT_TRUE(cached->Data().CachedResources.empty());
    const auto last = File<LastRequest>(TournamentsPaths::FileNames::LastRequest);
    EXPECT_EQ(last->Data().TimeZone, 3);
    EXPECT_EQ(last->Data().ServerState, "s");
    const auto response = File<Response>(TournamentsPaths::FileNames::TournamentsResponse);
    const TournamentsResponseTournamentData* tournament = response->Data().Tournament();
    ASSERT_NE(tournament, nullptr);
    EXPECT_EQ(tournament->Uuid, "old");
    EXPECT_EQ(tournament->GamesLeft, 2);
    EXPECT_EQ(tournament->ScoreGroup, 4);
    // The stored answer had no tournament_result, and the missing part stays null instead of
    // turning into an empty result.
    EXPECT_EQ(response->Data().TournamentResult(), nullptr);
    // A moved answer must not pass for one that was just received from the server.
    EXPECT_FALSE(response->Data().IsUpdatedFromServer);
    // ASSERT rather than EXPECT, since the lines below dereference the pointer and would crash on
    // null.
    ASSERT_NE(tournament->Info(), nullptr);
    EXPECT_EQ(tournament->Info()->Name, "Spring");
    EXPECT_TRUE(tournament->Info()->HasMaxScore);
    EXPECT_FALSE(tournament->Info()->HasTotalScore);
    // A trophy whose award text cannot be parsed keeps its place in the list with id 0, so the
    // positions of the others do not shift.
    ASSERT_EQ(tournament->Info()->Trophies.size(), 2u);
    EXPECT_EQ(tournament->Info()->Trophies[0].AwardResourceId, 0u) << "12x is no decimal";
    EXPECT_EQ(tournament->Info()->Trophies[1].AwardResourceId, 42u);
    EXPECT_EQ(tournament->Scores,
              (std::vector<TournamentsResponseTournamentLeaderboardData>{{.U = "me", .P = true, .Ms = 9, .Tt = 7}}));
    ASSERT_EQ(tournament->Achievements.size(), 1u);
    EXPECT_EQ(tournament->Achievements[0].Award, 77u);
    EXPECT_EQ(tournament->Achievements[0].ClaimedAt, 5);
    // "abc" and a time of 0 are left out; the second model cannot read the first's value and is reported.
    const auto saved = File<SavedResults>(TournamentsPaths::FileNames::SavedGameResults);
    ASSERT_EQ(saved->Data().GameResults.size(), 1u);
    EXPECT_EQ(saved->Data().GameResults[0].Result.GameInfo.Score, 5);
    for (const char* key : {"TournamentsUserToken", "TournamentsTournament", "TournamentsSavedGameResults",
                            "TournamentGamesMigratedKey", "TournamentsSingleRequest"})
        EXPECT_FALSE(_prefs.HasKey(key)) << key;

    // A second start moves nothing, even when keys come back.
    _prefs.SetValue("TournamentsUserToken", std::string("user-2"));
    // This is a new command object with no memory of the first run, so what stops it has to be
    // stored state. The token key surviving shows that the command did not even clean up.
    TournamentsMigrateToLocalStorageCommand(_prefs, Storage()).Execute();
    EXPECT_TRUE(_prefs.HasKey("TournamentsUserToken"));
}

// Converts legacy answers directly, without preferences or files, to cover the inputs that the
// full move above touches once.
TEST(TournamentsLegacyAnswerTest, HasMaxScoreComesOnlyFromTheApplicationAndAwardTextsParseAsDecimals) {
    for (const auto& [application, expected] :
         std::vector<std::pair<Json, bool>>{{Json(), false},
                                            {Json::object(), false},
                                            {Json{{"has_max_score", false}}, false},
                                            {Json{{"has_max_score", true}}, true}}) {
        // Both parts get an empty info object, because without one Info() would be null and there
        // would be nowhere to read the flag from.
        Json stored{{"tournament", {{"info", Json::object()}}}, {"tournament_result", {{"info", Json::object()}}}};
        // A null stands for an answer with no application key at all, which is a different case
        // from the empty object in the next row.
        if (!application.is_null()) stored["application"] = application;
        const TournamentsResponseData data = stored.get<legacy::BackendSingleResponse>().ToBackendSingleResponseData();
        ASSERT_NE(data.Tournament(), nullptr);
        ASSERT_NE(data.TournamentResult(), nullptr);
        EXPECT_EQ(data.Tournament()->Info()->HasMaxScore, expected) << stored.dump();
        EXPECT_EQ(data.TournamentResult()->Info()->HasMaxScore, expected) << stored.dump();
    }
    // The whole text must be a decimal that fits 32 unsigned bits: a sign, a leading space or
    // trailing letters give 0. 4294967295 is the largest value that fits, and one more gives 0
    // instead of wrapping round.
    for (const auto& [text, id] : std::vector<std::pair<std::string, uint32_t>>{
             {"42", 42}, {"", 0}, {"12x", 0}, {"-1", 0}, {" 7", 0}, {"4294967295", 4294967295u}, {"4294967296", 0}})
        EXPECT_EQ(legacy::ParseAwardId(text), id) << text;
    // A tournament without info, scores or achievements keeps none.
    const TournamentsResponseData bare =
        Json{{"tournament", {{"uuid", "u"}}}}.get<legacy::BackendSingleResponse>().ToBackendSingleResponseData();
    ASSERT_NE(bare.Tournament(), nullptr);
    EXPECT_EQ(bare.Tournament()->Info(), nullptr);
    EXPECT_TRUE(bare.Tournament()->Scores.empty());
    EXPECT_EQ(bare.TournamentResult(), nullptr);
}

// Runs the whole move once per damaged answer, next to a damaged request info, a damaged
// tournament text and one good token.
TEST_F(TournamentsMigrationsTest, ADamagedValueIsLeftOutAndTheMoveStillCompletesOnce) {
    // The answer as an older build kept it (its tournament a text), a number past its field, a fraction, and a
    // text that is no JSON: each is reported and left out, and the rest moves.
    for (const Json& answer :
         {Json{{"application", "x"}, {"tournament", "AAEC"}}, Json{{"tournament", {{"games_left", 1e300}}}},
          Json{{"tournament", {{"games_left", int64_t{1} << 40}}}}, Json::array({1, 2})}) {
        SCOPED_TRACE(answer.dump());
        // The rounds share one storage, so each starts by undoing the last. If the migration
        // record stayed, the command would take the move as done and skip it; removing the two
        // files makes the checks for their absence meaningful.
        File<Response>(TournamentsPaths::FileNames::TournamentsResponse)->Delete();
        File<LastRequest>(TournamentsPaths::FileNames::LastRequest)->Delete();
        TournamentsMigrationDataWrapper::Create(Storage())->Delete();
        _prefs.DeleteAll();
        // The result is dropped on purpose: the call empties the list of failures, so that the
        // count of 3 below covers this round alone.
        TakeFailures();
        _prefs.SetValue("TournamentsSingleRequest", answer);
        _prefs.SetValue("TournamentsSingleRequestInfo", Json{{"timezone", 2.5}});
        _prefs.SetValue("TournamentsTournament", std::string("{not json"));
        _prefs.SetValue("TournamentsUserToken", std::string("user-1"));
        EXPECT_NO_THROW(TournamentsMigrateToLocalStorageCommand(_prefs, Storage()).Execute());
        // A damaged answer leaves no file at all, not a file with default values that could be
        // mistaken for a real answer.
        EXPECT_FALSE(File<Response>(TournamentsPaths::FileNames::TournamentsResponse)->IsExistsOnDisk());
        // A timezone of 2.5 is not rounded to 2; it costs the whole request record.
        EXPECT_FALSE(File<LastRequest>(TournamentsPaths::FileNames::LastRequest)->IsExistsOnDisk());
        EXPECT_EQ(File<storage::LazyDataWrapper<UserTokenData>>(TournamentsPaths::FileNames::UserToken)->Data().Value,
                  "user-1");
        // The move counts as done despite the damage, so the next start does not try the same
        // values again.
        EXPECT_TRUE(TournamentsMigrationDataWrapper::Create(Storage())->Data().IsDataMigratedToLocalStorage);
        // One report each for the answer, the request info and the tournament text.
        EXPECT_EQ(TakeFailures().size(), 3u) << "each damaged value is reported";
        // Damaged keys are deleted like good ones, so after this run the old value can no longer
        // be read from the preferences.
        for (const char* key : {"TournamentsSingleRequest", "TournamentsSingleRequestInfo", "TournamentsTournament"})
            EXPECT_FALSE(_prefs.HasKey(key)) << key;
    }
}

TEST_F(TournamentsMigrationsTest, TheSecondModelOfSavedGamesIsReadWhenTheFirstIsNot) {
    // Here time and score are numbers under GameInfo, and the games form a bare array with no
    // Results object around them.
    const auto second = [](int64_t id, int64_t time, int32_t score) {
        return Json{{"ResultId", id}, {"Token", "u"}, {"Result", {{"GameInfo", {{"time", time}, {"score", score}}}}}};
    };
    // Only a game with a time and a score of 0 or more is kept.
    _prefs.SetValue("TournamentsSavedGameResults",
                    Json::array({second(4, 50, 7), second(0, 50, 7), second(5, 0, 7), second(6, 50, -1)}));
    TournamentsMigrateToLocalStorageCommand(_prefs, Storage()).Execute();
    const auto saved = File<SavedResults>(TournamentsPaths::FileNames::SavedGameResults);
    // Each refused game breaks one rule: an id of 0, a time of 0, a score of -1. The game with id
    // 4 is the one that passes.
    ASSERT_EQ(saved->Data().GameResults.size(), 1u);
    EXPECT_EQ(saved->Data().GameResults[0].ResultId, 4);
    EXPECT_EQ(saved->Data().GameResults[0].Result.GameInfo.Time, 50);
}

// Runs both version commands against the same stored tournament for several saved versions and
// checks the traces each leaves.
TEST_F(TournamentsMigrationsTest, TheVersionFixesActOnlyForTheVersionsTheyMend) {
    // The rows sit around the two bounds: 2.1.5 still gets the first fix and 2.1.8 does not, 2.7.9
    // still gets the second and 2.8.0 does not. An empty version counts as older than both, while
    // a text that is no version gets neither fix.
    const struct {
        const char* saved;
        bool fix21;
        bool fix28;
    } cases[] = {{"2.1.5", true, true},   {"2.1.8", false, true}, {"2.2.0", false, true}, {"2.7.9", false, true},
                 {"2.8.0", false, false}, {"", true, true},       {"beta", false, false}};
    for (const auto& [saved, fix21, fix28] : cases) {
        // Rewrites the answer, the progress and the last request, since the fixes of the previous
        // round may have changed them.
        StoreTournament(0);
        const auto persistent = Persistent(saved);
        // Set by hand so that a true value afterwards can come from the command alone.
        persistent->Data().ShouldUpgradeEvent = false;
        // The last argument is the same in each round, so the saved version decides the outcome.
        // Version 2.1.5 needs both commands, which here run from older to newer.
        TournamentsMigrateTo21Command(Storage(), *persistent, "2.13.0").Execute();
        TournamentsMigrateTo28Command(Storage(), *persistent, "2.13.0").Execute();
        EXPECT_EQ(persistent->Data().ShouldUpgradeEvent, fix21) << saved;
        EXPECT_EQ(File<LastRequest>(TournamentsPaths::FileNames::LastRequest)->Data().ServerState.empty(), fix21)
            << saved;
        EXPECT_EQ(File<Response>(TournamentsPaths::FileNames::TournamentsResponse)
                      ->Data()
                      .Tournament()
                      ->Info()
                      ->HasTotalScore,
                  fix21)
            << saved;
        EXPECT_EQ(File<Progress>(TournamentsPaths::FileNames::EventsProgress)->Data().WasCalibrationFinishedPopupShown,
                  fix28)
            << saved;
    }
}

// Covers the other way in: a host game fills a TournamentsMigrationData itself, and no preferences
// are read.
TEST_F(TournamentsMigrationsTest, AGamesOwnTournamentsMoveIntoTheModulesFiles) {
    TournamentsMigrationData data{.IsTutorialPopUpShown = true, .SavedUserToken = "u", .SavedTournament = "t-9"};
    // The two games differ in their id alone. The one with id 0 is dropped, which leaves the
    // single result checked below.
    data.SavedGames.GameResults = {{.ResultId = 1, .Token = "u", .Result = {.GameInfo = {.Time = 10, .Score = 3}}},
                                   {.ResultId = 0, .Token = "u", .Result = {.GameInfo = {.Time = 10, .Score = 3}}}};
    // The progress is a default record with no tournament id set. The t-9 it has after the move
    // comes from SavedTournament.
    data.SavedTournamentProgress.emplace();
    MigrateToTournamentModuleCommand::Execute(&data, Storage());
    EXPECT_EQ(File<SavedResults>(TournamentsPaths::FileNames::SavedGameResults)->Data().GameResults.size(), 1u);
    // This mark is separate from IsDataMigratedToLocalStorage, which records the move out of the
    // preferences.
    EXPECT_TRUE(TournamentsMigrationDataWrapper::Create(Storage())->Data().AreGamesMigrated);
    EXPECT_EQ(File<Progress>(TournamentsPaths::FileNames::EventsProgress)->Data().TournamentId, "t-9");
    // The id stays available until FinishMigration is called. Each line builds its own
    // TournamentsApiMigration, so both the pending id and its removal must live in storage.
    EXPECT_EQ(TournamentsApiMigration(Storage()).GetTournamentIdToMigrate(), "t-9");
    TournamentsApiMigration(Storage()).FinishMigration();
    EXPECT_EQ(TournamentsApiMigration(Storage()).GetTournamentIdToMigrate(), std::nullopt);
}

TEST(TournamentsLegacyProgressTest, TheOlderRecordConvertsWithItsLastPairsAndTheRequestedId) {
    // With no reader function to call there is nothing to extract, and the result is empty rather
    // than a default record.
    EXPECT_EQ(TournamentsLegacyProgressDataExtractor::Extract({}, "t"), std::nullopt);
    const auto extracted = TournamentsLegacyProgressDataExtractor::Extract(
        [](const std::string&) {
            // BannerShowed appears twice on purpose: the old list allows repeated keys, the new
            // map does not, and the later value 2 has to win over 1.
            return std::optional(
                TournamentsEventProgress{.SeenPlayerRanks = std::vector{3, 5},
                                         .VisitedLeaderboards = true,
                                         .InitialGamesToCalibrate = 4,
                                         .PendingScore = 9,
                                         .FinishEventSend = true,
                                         .CustomValues = std::vector<SimpleKeyValue>{
                                             {"BannerShowed", "1"}, {"IsParticipant", "True"}, {"BannerShowed", "2"}}});
        },
        "t-2");
    ASSERT_TRUE(extracted);
    // The older record built above has no tournament id, so it is taken from the second argument
    // of Extract.
    EXPECT_EQ(extracted->TournamentId, "t-2");
    EXPECT_EQ(extracted->SeenPlayerRanks, (std::vector{3, 5}));
    EXPECT_TRUE(extracted->VisitedLeaderboards);
    EXPECT_EQ(extracted->InitialGamesToCalibrate, 4);
    EXPECT_TRUE(extracted->FinishEventSend);
    EXPECT_EQ(extracted->CustomValues,
              (std::map<std::string, std::string>{{"BannerShowed", "2"}, {"IsParticipant", "True"}}));
    // Pairs such as IsParticipant stay custom values and do not set bits in Flags.
    EXPECT_EQ(extracted->Flags, 0u);

    // Missing lists become empty ones.
    const TournamentsEventProgressData bare =
        TournamentsEventProgress{
            .SeenPlayerRanks = std::nullopt, .SeenPlayerScores = std::nullopt, .CustomValues = std::nullopt}
            .ToTournamentsEventProgressData();
    EXPECT_TRUE(bare.SeenPlayerRanks.empty() && bare.SeenPlayerScores.empty() && bare.CustomValues.empty());
}

TEST(TournamentsSerializerFacadeTest, RoutesTheModulesRecordsAndRefusesOthers) {
    const api_migration::TournamentInfoData info{.Id = "x"};
    const std::optional<Bytes> bytes = TournamentsSerializerFacade::TrySerialize(info);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(TournamentsSerializerFacade::TryDeserialize<api_migration::TournamentInfoData>(*bytes)->Id, "x");
    std::string error;
    // The bytes are the valid ones from above, so the refusal is due to the requested type and not
    // to unreadable data. The reason comes back through the optional error pointer.
    EXPECT_FALSE(TournamentsSerializerFacade::TryDeserialize<TournamentsRequestGameData>(*bytes, &error));
    EXPECT_EQ(error, "Type 'TournamentsRequestGameData' is not supported by 'TournamentsSerializerFacade' facade");
}

}  // namespace
}  // namespace veltrix::tournaments
