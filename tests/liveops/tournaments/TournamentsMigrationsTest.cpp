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

class TournamentsMigrationsTest : public test::StorageFixture {
protected:
    template <class Wrapper>
    std::unique_ptr<Wrapper> File(std::string_view name) {
        return CreateTournamentsWrapper<Wrapper>(Storage(), name);
    }

    std::unique_ptr<CommonPersistentDataWrapper> Persistent(const std::string& version) {
        auto persistent = CommonPersistentDataWrapper::Create(Storage());
        persistent->Data().ModuleVersion = version;
        return persistent;
    }

    /// A stored answer with a tournament of that many games left, and a progress record.
    void StoreTournament(int32_t gamesLeft) {
        TournamentsResponseTournamentData tournament{.Uuid = "t-1", .GamesLeft = gamesLeft};
        tournament.InfoOptionalField.push_back({});
        const auto response = File<Response>(TournamentsPaths::FileNames::TournamentsResponse);
        response->Data().SetTournament(&tournament);
        response->Write();
        File<Progress>(TournamentsPaths::FileNames::EventsProgress)->Write({});
        const auto last = File<LastRequest>(TournamentsPaths::FileNames::LastRequest);
        last->Data().ServerState = "state";
        last->Write();
    }

    std::shared_ptr<core::EngineJsonProvider> _json = std::make_shared<core::EngineJsonProvider>();
    core::PreferencesDataProvider _prefs{_json};
};

TEST_F(TournamentsMigrationsTest, ThePreferenceStoreMovesIntoTheFilesOnceWithBothModelsOfSavedGames) {
    TournamentsResponseTournamentData tournament{.Uuid = "old", .GamesLeft = 2};
    _prefs.SetValue("TournamentsUserToken", std::string("user-1"));
    _prefs.SetValue("TournamentsTournament", Json{{"id", "t-old"}});
    _prefs.SetValue("TournamentsBannerShown", true);
    _prefs.SetValue("TournamentsAppVersion", std::string("1.4"));
    _prefs.SetValue("TournamentsCachedResources", Json::object());
    _prefs.SetValue("TournamentsSingleRequestInfo", Json{{"timezone", 3}, {"score_group", 2}, {"serverState", "s"}});
    _prefs.SetValue(
        "TournamentsSingleRequest",
        Json{{"application", "x"}, {"tournament", core::Base64::Encode(storage::SerializeContainer(tournament))}});
    const auto first = [](int64_t id, const char* time, const char* score) {
        return Json{
            {"ResultId", id}, {"Token", "u"}, {"Result", {{"RequestInfo", {{"time", time}, {"score", score}}}}}};
    };
    _prefs.SetValue("TournamentsSavedGameResults",
                    Json{{"Results", {first(1, "100", "5"), first(2, "100", "abc"), first(3, "0", "5")}}});
    _prefs.SetValue("TournamentGamesMigratedKey", true);

    TournamentsMigrateToLocalStorageCommand(_prefs, Storage()).Execute();

    EXPECT_EQ(File<storage::LazyDataWrapper<UserTokenData>>(TournamentsPaths::FileNames::UserToken)->Data().Value,
              "user-1");
    EXPECT_EQ(TournamentsApiMigration(Storage()).GetTournamentIdToMigrate(), "t-old");
    EXPECT_TRUE(
        File<storage::LazyDataWrapper<TournamentsUiData>>(TournamentsPaths::FileNames::UiData)->Data().IsBannerShown);
    const auto cached =
        File<storage::LazyDataWrapper<CachedResourcesData>>(TournamentsPaths::FileNames::CachedResources);
    EXPECT_EQ(cached->Data().CachedAppVersion, "1.4");
    EXPECT_TRUE(cached->Data().CachedResources.empty());
    const auto last = File<LastRequest>(TournamentsPaths::FileNames::LastRequest);
    EXPECT_EQ(last->Data().TimeZone, 3);
    EXPECT_EQ(last->Data().ServerState, "s");
    const auto response = File<Response>(TournamentsPaths::FileNames::TournamentsResponse);
    ASSERT_NE(response->Data().Tournament(), nullptr);
    EXPECT_EQ(response->Data().Tournament()->Uuid, "old");
    // "abc" and a time of 0 are left out; the second model cannot read the first's value and is reported.
    const auto saved = File<SavedResults>(TournamentsPaths::FileNames::SavedGameResults);
    ASSERT_EQ(saved->Data().GameResults.size(), 1u);
    EXPECT_EQ(saved->Data().GameResults[0].Result.GameInfo.Score, 5);
    for (const char* key : {"TournamentsUserToken", "TournamentsTournament", "TournamentsSavedGameResults",
                            "TournamentGamesMigratedKey", "TournamentsSingleRequest"})
        EXPECT_FALSE(_prefs.HasKey(key)) << key;

    // A second start moves nothing, even when keys come back.
    _prefs.SetValue("TournamentsUserToken", std::string("user-2"));
    TournamentsMigrateToLocalStorageCommand(_prefs, Storage()).Execute();
    EXPECT_TRUE(_prefs.HasKey("TournamentsUserToken"));
}

TEST_F(TournamentsMigrationsTest, TheSecondModelOfSavedGamesIsReadWhenTheFirstIsNot) {
    const auto second = [](int64_t id, int64_t time, int32_t score) {
        return Json{{"ResultId", id}, {"Token", "u"}, {"Result", {{"GameInfo", {{"time", time}, {"score", score}}}}}};
    };
    _prefs.SetValue("TournamentsSavedGameResults", Json::array({second(4, 50, 7), second(0, 50, 7)}));
    TournamentsMigrateToLocalStorageCommand(_prefs, Storage()).Execute();
    const auto saved = File<SavedResults>(TournamentsPaths::FileNames::SavedGameResults);
    ASSERT_EQ(saved->Data().GameResults.size(), 1u);
    EXPECT_EQ(saved->Data().GameResults[0].ResultId, 4);
    EXPECT_EQ(saved->Data().GameResults[0].Result.GameInfo.Time, 50);
}

TEST_F(TournamentsMigrationsTest, TheVersionFixesActOnlyForTheVersionsTheyMend) {
    const struct {
        const char* saved;
        bool fix21;
        bool fix28;
    } cases[] = {{"2.1.5", true, true},   {"2.1.8", false, true}, {"2.2.0", false, true}, {"2.7.9", false, true},
                 {"2.8.0", false, false}, {"", true, true},       {"beta", false, false}};
    for (const auto& [saved, fix21, fix28] : cases) {
        StoreTournament(0);
        const auto persistent = Persistent(saved);
        persistent->Data().ShouldUpgradeEvent = false;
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

TEST_F(TournamentsMigrationsTest, AGamesOwnTournamentsMoveIntoTheModulesFiles) {
    TournamentsMigrationData data{.IsTutorialPopUpShown = true, .SavedUserToken = "u", .SavedTournament = "t-9"};
    data.SavedGames.GameResults = {{.ResultId = 1, .Token = "u", .Result = {.GameInfo = {.Time = 10, .Score = 3}}},
                                   {.ResultId = 0, .Token = "u", .Result = {.GameInfo = {.Time = 10, .Score = 3}}}};
    data.SavedTournamentProgress.emplace();
    MigrateToTournamentModuleCommand::Execute(&data, Storage());
    EXPECT_EQ(File<SavedResults>(TournamentsPaths::FileNames::SavedGameResults)->Data().GameResults.size(), 1u);
    EXPECT_TRUE(TournamentsMigrationDataWrapper::Create(Storage())->Data().AreGamesMigrated);
    EXPECT_EQ(File<Progress>(TournamentsPaths::FileNames::EventsProgress)->Data().TournamentId, "t-9");
    EXPECT_EQ(TournamentsApiMigration(Storage()).GetTournamentIdToMigrate(), "t-9");
    TournamentsApiMigration(Storage()).FinishMigration();
    EXPECT_EQ(TournamentsApiMigration(Storage()).GetTournamentIdToMigrate(), std::nullopt);
}

TEST(TournamentsLegacyProgressTest, TheOlderRecordConvertsWithItsLastPairsAndTheRequestedId) {
    EXPECT_EQ(TournamentsLegacyProgressDataExtractor::Extract({}, "t"), std::nullopt);
    const auto extracted = TournamentsLegacyProgressDataExtractor::Extract(
        [](const std::string&) {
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
    EXPECT_EQ(extracted->TournamentId, "t-2");
    EXPECT_EQ(extracted->SeenPlayerRanks, (std::vector{3, 5}));
    EXPECT_TRUE(extracted->VisitedLeaderboards);
    EXPECT_EQ(extracted->InitialGamesToCalibrate, 4);
    EXPECT_TRUE(extracted->FinishEventSend);
    EXPECT_EQ(extracted->CustomValues,
              (std::map<std::string, std::string>{{"BannerShowed", "2"}, {"IsParticipant", "True"}}));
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
    EXPECT_FALSE(TournamentsSerializerFacade::TryDeserialize<TournamentsRequestGameData>(*bytes, &error));
    EXPECT_EQ(error, "Type 'TournamentsRequestGameData' is not supported by 'TournamentsSerializerFacade' facade");
}

}  // namespace
}  // namespace veltrix::tournaments
