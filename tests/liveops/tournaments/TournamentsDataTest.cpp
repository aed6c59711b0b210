/*
 * Exercises the tournaments module from its stored bytes up to its time arithmetic: theme keys,
 * record layout, answer validation, score boards, rank deltas, error handling, saved results, the
 * shipped bundle and clock conversion. Most cases build a small valid value, check that it is
 * accepted, then change one thing and check the outcome, so a failure points at a single rule.
 * Cases that depend on time pin the static Clock to a fixed moment first, and those that compare
 * server with device time feed a TimeStampController the server's value. The saved-results fixture
 * adds storage, with one time stamp controller shared by the providers under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Clock.h"
#include "engine/base/Enum.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/data/LeaderboardData.h"
#include "liveops/tournaments/data/SavedResultsProviders.h"
#include "liveops/tournaments/data/TournamentsEventProgressData.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/resources/TournamentsBundleData.h"
#include "liveops/tournaments/resources/TournamentsThemeKeys.h"
#include "localization/files/LocalizationFiles.h"
#include "storage/Serializer.h"
#include "support/engine/EngineTest.h"
#include "support/storage/Hex.h"
#include "support/storage/StorageFixture.h"
#include "themes/catalog/BuiltInThemes.h"

namespace veltrix::tournaments {
namespace {

using ::testing::ElementsAre;

// The game's theme names every sprite and colour key of the tournaments' setting.
TEST(TournamentsThemeTest, TheGamesTournamentsSettingHoldsEverySpriteAndColourKey) {
    const themes::ThemeTable table = themes::ParseThemeTable(
        "tournaments", engine::BuiltInAssets::ReadText("themes/light/tournaments.json").value());
    EXPECT_EQ(table.settingName, ThemeSettingTournaments::kSettingName);
    const auto sprites = engine::EnumValues<ThemeSettingTournaments::SpritesKey>();
    // The lookup loop below proves that each enum name is in the table, and the equal sizes then
    // prove that the table holds no further key. Both checks are needed, because either one alone
    // would let one side drift from the other.
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(static_cast<int>(TournamentsThemeSpritesKey::tn_popup_bg), 0);
    for (const auto key : sprites) EXPECT_TRUE(table.sprites.contains(engine::EnumName(key))) << engine::EnumName(key);
    EXPECT_EQ(table.sprites.size(), sprites.size());

    const auto colors = engine::EnumValues<ThemeSettingTournaments::ColorsKey>();
    // A new colour key has to be added to the enum, to the theme file and to this count together.
    // The assertion stops the test before front() and back(), which are undefined on an empty
    // list. Checking the two end names as well catches a reordering that leaves the count
    // unchanged.
    ASSERT_EQ(colors.size(), 66u);
    EXPECT_EQ(engine::EnumName(colors.front()), "tn_title");
    EXPECT_EQ(engine::EnumName(colors.back()), "tn_gradient_popup_main_button_disabled_shadow");
    for (const auto key : colors) EXPECT_TRUE(table.colors.contains(engine::EnumName(key))) << engine::EnumName(key);
    EXPECT_EQ(table.colors.size(), colors.size());
}

TEST(TournamentsRecordsTest, ContainersKeepTheirBytes) {
    // The whole output is compared, not just its length, so a change to the record or to the
    // container layout that alters the stored bytes fails here. Data already saved in the old
    // layout is what such a change would affect.
    EXPECT_EQ(storage::SerializeContainer(TournamentsUiData{.IsBannerShown = true}),
              test::Hex("01 08 00 01 00 13 00 00 00 06 00 19 00 00 00 02 00 00 00 08 02 01 C8 02 C8 08 01 00"));

    const TournamentsRequestData request{.TimeZone = 3, .ScoreGroup = -100, .Games = {{.Time = 900, .Score = 120}}};
    const Bytes bytes = storage::SerializeContainer(request);
    // The exact size must hold before the slices below are taken, as iterator arithmetic past the
    // end is undefined. With 70 bytes, the slice from offset 45 covers the last 25, which is the
    // length of the expected tail.
    ASSERT_EQ(bytes.size(), 70u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 5), test::Hex("01 16 00 01 00"));
    EXPECT_EQ(Bytes(bytes.begin() + 45, bytes.end()),
              test::Hex("17 03 00 00 00 9C FF FF FF 01 00 84 03 00 00 00 00 00 00 78 00 00 00 00 00"));

    // An empty answer still describes all eight classes.
    EXPECT_EQ(storage::SerializeContainer(TournamentsResponseData::Empty()).size(), 20u + 116u + 4u);
    // Empty input yields no record at all, not a default one, so a caller can tell absent data
    // from a stored record. A caller that wants a blank record asks CreateEmpty for it, and its
    // score group is then -1, not 0.
    EXPECT_EQ(storage::DeserializeContainerSafe<LastRequestData>(Bytes{}), std::nullopt);
    EXPECT_EQ(LastRequestData::CreateEmpty().ScoreGroup, -1);
}

// Baseline that the validation cases start from. It returns by value, so each case damages its own
// copy. Its values sit close to the limits: time zone 12 is accepted while 13 is not, and exactly
// one score row carries the P flag.
TournamentsResponseTournamentData ValidTournament() {
    TournamentsResponseTournamentData tournament{.Uuid = "tn-1", .TimeZone = 12};
    const TournamentsResponseTournamentInfoData info{
        .Name = "Cup",
        .StartTime = 10,
        .EndTime = 20,
        .Trophies = {{.AwardResourceId = 2001, .Type = "total_score", .Medal = "gold", .MaxPlace = 1}}};
    // The info is a local that dies when this function returns, so the record must hold its own
    // copy. The cases below rely on that when they edit InfoOptionalField[0] directly.
    tournament.SetInfo(&info);
    tournament.Scores = {{.U = "Mira"}, {.U = "You", .P = true}};
    return tournament;
}

TEST(TournamentsRecordsTest, AnAnswerIsValidByItsRules) {
    EXPECT_TRUE(ValidTournament().IsValid());
    // Each entry breaks one rule of an otherwise valid answer. The smallest int32_t is included
    // because its negation does not fit the type, so a range check built on an absolute value
    // could let it through. Setting EndTime to 10 makes it equal to StartTime, which shows that
    // the end must be strictly later than the start. Clearing P on the second row leaves no row
    // flagged, and that is rejected too.
    const std::vector<std::function<void(TournamentsResponseTournamentData&)>> breaks = {
        [](auto& t) { t.Uuid.clear(); },
        [](auto& t) { t.TimeZone = 13; },
        [](auto& t) { t.TimeZone = std::numeric_limits<int32_t>::min(); },
        [](auto& t) { t.Scores[1].P = false; },
        [](auto& t) { t.Scores[0].Ts = -1; },
        [](auto& t) { t.InfoOptionalField[0].EndTime = 10; },
        [](auto& t) { t.InfoOptionalField[0].Trophies.clear(); },
        [](auto& t) { t.InfoOptionalField[0].Trophies[0].AwardResourceId = 0; },
        [](auto& t) { t.InfoOptionalField[0].Trophies[0].Medal = "platinum"; },
    };
    for (size_t i = 0; i < breaks.size(); ++i) {
        // A fresh copy on each pass keeps one break from hiding the effect of the next. The
        // printed index is the position in the list above, counted from 0.
        TournamentsResponseTournamentData broken = ValidTournament();
        breaks[i](broken);
        EXPECT_FALSE(broken.IsValid()) << i;
    }

    // Once one is saved, another tournament comes only with the saved one's end.
    TournamentsResponseData saved;
    const TournamentsResponseTournamentData a = ValidTournament();
    saved.SetTournament(&a);
    TournamentsResponseTournamentData b = ValidTournament();
    b.Uuid = "tn-2";
    TournamentsResponseData next;
    next.SetTournament(&b);
    // The saved tournament is tn-1 and the answer brings tn-2 without saying how tn-1 ended, so it
    // is refused. Adding a result for tn-1 makes the same answer acceptable.
    EXPECT_FALSE(SingleResponseBuilder::IsValidResponse(next, saved));
    next.SetTournamentResult(&a);
    EXPECT_TRUE(SingleResponseBuilder::IsValidResponse(next, saved));
    // A result with the status not.found is accepted in place of the ending, although its id,
    // tn-9, is not the saved tn-1 and it carries neither info nor scores.
    const TournamentsResponseTournamentData gone{.Uuid = "tn-9", .Status = "not.found"};
    next.SetTournamentResult(&gone);
    EXPECT_TRUE(SingleResponseBuilder::IsValidResponse(next, saved));
    EXPECT_TRUE(SingleResponseBuilder::IsValidFirstResponse(TournamentsResponseData::Empty()));
}

// SetInfo is handed a pointer into the very storage it is about to replace. An implementation that
// cleared the list before copying would read a destroyed object, so the copy has to come first.
TEST(TournamentsRecordsTest, AnOptionalFieldSetFromItsOwnValueKeepsIt) {
    TournamentsResponseTournamentData tournament = ValidTournament();
    // A long name makes the string allocate on the heap in common standard libraries. A read after
    // destruction is then far more likely to show than with a short text kept inside the string
    // object.
    tournament.InfoOptionalField[0].Name = "A name too long to sit inside the string itself";
    // Taken by value before the call, since a reference or pointer would change along with the
    // field being tested.
    const TournamentsResponseTournamentInfoData expected = *tournament.Info();
    tournament.SetInfo(tournament.Info());
    ASSERT_NE(tournament.Info(), nullptr);
    EXPECT_EQ(*tournament.Info(), expected);
    // Null means that the field is absent: the backing list becomes empty and Info() goes back to
    // returning null.
    tournament.SetInfo(nullptr);
    EXPECT_EQ(tournament.Info(), nullptr);
    EXPECT_TRUE(tournament.InfoOptionalField.empty());
}

TEST(TournamentsRecordsTest, ProgressGrowsItsSeenListsForALaterBoard) {
    TournamentsEventProgressData progress;
    progress.CreateSeenData(1);
    // The lists cover one board, and writing index 2 extends both to three entries. Index 1, which
    // was skipped, is filled with -1, the mark for a board not seen yet. The later write to index
    // 0 changes that entry without shortening the lists.
    progress.ModifySeenData(2, 4, 30);
    EXPECT_THAT(progress.SeenPlayerRanks, ElementsAre(-1, -1, 4));
    EXPECT_THAT(progress.SeenPlayerScores, ElementsAre(-1, -1, 30));
    progress.ModifySeenData(0, -1, 7);
    EXPECT_THAT(progress.SeenPlayerScores, ElementsAre(7, -1, 30));
    // The return value tells whether anything changed: storing the same pair again gives false. An
    // empty key is a caller's error and throws.
    EXPECT_TRUE(progress.TrySetCustomValue("BannerShowed", "True"));
    EXPECT_FALSE(progress.TrySetCustomValue("BannerShowed", "True"));
    EXPECT_THROW(progress.TrySetCustomValue("", "x"), std::invalid_argument);
    // Accepted scores feed both the sum and the best: 5 and 3 give a total of 8 and a maximum of
    // 5. A score of 0 is refused and alters neither.
    EXPECT_TRUE(progress.TryAddCalibrationScore(5));
    EXPECT_TRUE(progress.TryAddCalibrationScore(3));
    EXPECT_FALSE(progress.TryAddCalibrationScore(0));
    EXPECT_EQ(progress.CalibrationScoreTotal, 8u);
    EXPECT_EQ(progress.CalibrationScoreMax, 5u);

    // Scores seen before they were kept start at 0, once; a record with scores keeps them.
    TournamentsEventProgressData older{.SeenPlayerRanks = {3, 5}};
    older.TryPopulateSeen();
    EXPECT_THAT(older.SeenPlayerScores, ElementsAre(0, 0));
    // A third rank is added after the scores have been filled. The second call leaves two scores
    // and does not grow the list to three, because filling happens just when there are ranks but
    // no scores yet.
    older.SeenPlayerRanks.push_back(1);
    older.TryPopulateSeen();
    EXPECT_THAT(older.SeenPlayerScores, ElementsAre(0, 0));
    // HasFlag asks for all the bits of its argument. With Flags at 1, a query for 3 fails because
    // bit 2 is missing, while a query for 0 asks for nothing and so succeeds.
    older.Flags = 1;
    EXPECT_FALSE(older.HasFlag(uint64_t{3}));
    EXPECT_TRUE(older.HasFlag(TournamentFlags::GradualConditionsPassed));
    EXPECT_TRUE(older.HasFlag(uint64_t{0}));
}

TEST(TournamentsRecordsTest, BoardsSortByScoreThenTimeThenPlace) {
    LeaderboardData board{.type = LeaderboardType::total_score};
    // Each pair is a score and a time. Rows 0 and 1 tie at 10 points, and row 1 goes first with
    // time 40 against 50. Rows 2 and 3 tie at 0, and row 3 goes first with time 5 against 10.
    // Names are the original indexes, so the sorted order reads 1, 0, 3, 2.
    const std::array<std::pair<int32_t, int64_t>, 4> rows = {{{10, 50}, {10, 40}, {0, 10}, {0, 5}}};
    for (size_t i = 0; i < rows.size(); ++i) {
        auto entry =
            std::make_shared<TournamentsResponseTournamentLeaderboardData>(TournamentsResponseTournamentLeaderboardData{
                .U = std::to_string(i), .Ts = rows[i].first, .Tt = rows[i].second});
        board.data.emplace_back(entry, LeaderboardType::total_score);
        board.data.back().Pos = 3 - static_cast<int32_t>(i);
    }
    board.Sort();
    std::vector<std::string> names;
    for (const LeaderboardUserData& row : board.data) names.push_back(row.Name());
    EXPECT_THAT(names, ElementsAre("1", "0", "3", "2"));

    // A pending result lifts a max board only above its best.
    auto best = std::make_shared<TournamentsResponseTournamentLeaderboardData>(
        TournamentsResponseTournamentLeaderboardData{.U = "You", .P = true, .Ms = 30, .Mt = 50});
    LeaderboardUserData max(best, LeaderboardType::max_score);
    const auto result = [](int64_t time, int32_t score) {
        // GameInfo is filled by position here, time first and score second. Swapping the two would
        // still compile for small values, so keep the order in step with the lambda's parameters.
        return TournamentsSavedGameResultData{.ResultId = 1, .Token = "k", .Result = {.GameInfo = {time, score}}};
    };
    // The saved best is 30, so a pending 25 changes nothing and the call returns false. Of the
    // next two results, 50 wins over 40 although 40 came later, and the board takes the time of
    // the winning result, 60, not the latest time, 70.
    EXPECT_FALSE(max.UpdatePendingScores({result(60, 25)}));
    EXPECT_TRUE(max.UpdatePendingScores({result(60, 50), result(70, 40)}));
    EXPECT_EQ(max.GetActualScore(), 50);
    EXPECT_EQ(max.GetActualTime(), 60);
}

TEST(TournamentsRecordsTest, ServerTextsParseExactlyAndUnknownOnesAreNone) {
    // Matching is case-sensitive, so "Gold" is as unknown as an empty text. Both give None and
    // raise no error, which lets an unexpected server text pass through parsing.
    for (const auto& [text, medal] : std::vector<std::pair<std::string, TrophyType>>{{"gold", TrophyType::Gold},
                                                                                     {"silver", TrophyType::Silver},
                                                                                     {"bronze", TrophyType::Bronze},
                                                                                     {"copper", TrophyType::Copper},
                                                                                     {"Gold", TrophyType::None},
                                                                                     {"", TrophyType::None}}) {
        EXPECT_EQ(TournamentsHelper::ParseTrophyType(text), medal) << text;
    }
    for (const auto& [text, type] :
         std::vector<std::pair<std::string, LeaderboardType>>{{"total_score", LeaderboardType::total_score},
                                                              {"max_score", LeaderboardType::max_score},
                                                              {"Max_score", LeaderboardType::None}}) {
        EXPECT_EQ(TournamentsHelper::ParseLeaderboardType(text), type) << text;
    }
    // Numbers on both sides of the known range, -1 and 4, become None. A plain cast would instead
    // produce an enum value without a name.
    for (const auto& [value, give] :
         std::vector<std::pair<int32_t, TournamentsAvatarGiveType>>{{0, TournamentsAvatarGiveType::None},
                                                                    {1, TournamentsAvatarGiveType::FirstPlace},
                                                                    {3, TournamentsAvatarGiveType::MinScore},
                                                                    {4, TournamentsAvatarGiveType::None},
                                                                    {-1, TournamentsAvatarGiveType::None}}) {
        EXPECT_EQ(TournamentsHelper::ParseAvatarGiveType(value), give) << value;
    }
}

// Places gained add up over rebuilds until reset; a rebuild with more boards than before starts from 0.
TEST(TournamentsRecordsTest, PlayerRankDeltasAccumulateAcrossRebuilds) {
    // Builds six rows scoring 100 down to 95 with the player at the given index. Ranks count from
    // 0, so a player at index 1 has rank 1 and score 99.
    const auto board = [](int32_t playerIndex) {
        LeaderboardData built{.type = LeaderboardType::total_score};
        for (int32_t i = 0; i < 6; ++i) {
            built.data.emplace_back(std::make_shared<TournamentsResponseTournamentLeaderboardData>(
                                        TournamentsResponseTournamentLeaderboardData{
                                            .U = std::to_string(i), .P = i == playerIndex, .Ts = 100 - i}),
                                    LeaderboardType::total_score);
        }
        return built;
    };
    // Without previous data there is nothing to compare with, so the delta starts at 0. The next
    // build moves the player from rank 4 to rank 1, and 4 - 1 gives 3 places gained.
    const PlayerEntryData fifth({board(4)}, nullptr);
    EXPECT_EQ(fifth.GetRankDelta(0), 0);
    const PlayerEntryData second({board(1)}, &fifth);
    EXPECT_EQ(second.GetPlayerRank(0), 1);
    EXPECT_EQ(second.GetPlayerScore(0), 99);
    EXPECT_EQ(second.GetRankDelta(0), 3);
    // The rank is unchanged, so this rebuild adds 0 to the 3 carried over from the previous data.
    // Without that carry, an extra rebuild would wipe a gain before it had been reset.
    PlayerEntryData again({board(1)}, &second);
    EXPECT_EQ(again.GetRankDelta(0), 3) << "kept until reset";
    // There is one board, so index 1 is just past the end and -1 is just before the start. Both
    // lookups answer -1 and do not read outside the list.
    for (const int32_t index : {-1, 1}) {
        EXPECT_EQ(again.GetPlayerRank(index), -1) << index;
        EXPECT_EQ(again.GetRankDelta(index), -1) << index;
    }
    again.ResetRanksDelta();
    EXPECT_EQ(again.GetRankDelta(0), 0);

    // The previous data still holds a delta of 3, as the reset was made on another object. Moving
    // from rank 1 to rank 0 would add one more place, so a result of 0 for the first board shows
    // that neither part is carried across.
    const PlayerEntryData wider({board(0), board(2)}, &second);
    EXPECT_EQ(wider.GetRankDelta(0), 0) << "the previous data had fewer boards";
    EXPECT_EQ(wider.GetRankDelta(1), 0);
}

TEST(TournamentsHeadersTest, FailureTextsAreCutAndCleaned) {
    TimeStampController timeStamps;
    BackendErrorResponseController errors(timeStamps);
    // Cleaning works on characters, not on markup: the colon, angle brackets, slash and
    // exclamation mark go, while letters and spaces stay. That is why the letter b of each tag is
    // left attached to the word.
    errors.SetLastErrorData(500, ToBytes("Error: <b>quota</b> exceeded!"));
    EXPECT_EQ(errors.LastErrorMessage, "Error bquotab exceeded");
    // An empty body replaces the code but keeps the last text, so the message can belong to an
    // earlier failure than the code beside it.
    errors.SetLastErrorData(502, Bytes{});
    EXPECT_EQ(errors.LastErrorCode, 502);
    EXPECT_EQ(errors.LastErrorMessage, "Error bquotab exceeded");
    // The message is capped at 256 characters, and 300 letters go well past that.
    errors.SetLastErrorData(500, ToBytes(std::string(300, 'a') + "!"));
    EXPECT_EQ(errors.LastErrorMessage.size(), 256u);

    // 301 with an update time neither retries nor moves the next request.
    bool retried = false;
    const Object owner;
    const Action retry(&owner, [&retried] { retried = true; });
    errors.RegisterFail({}, {{"responseCode", "301"}, {"X-Quil-Update-Time", "99"}}, retry);
    EXPECT_FALSE(retried);
    // A 404 without an update time does run the retry action, in contrast to the 301 above. The
    // flag is captured by reference, so it shows whether the action ran during the call.
    errors.RegisterFail({}, {{"responseCode", "404"}}, retry);
    EXPECT_TRUE(retried);
    EXPECT_EQ(errors.CurrentRetry(), 3);
    // Code 503 sets both parts of the returned pair. Headers without any response code set
    // neither, so a missing code is not taken for maintenance.
    EXPECT_EQ(BackendErrorResponseController::IsOnMaintenance({{"responseCode", "503"}}), std::pair(true, true));
    EXPECT_EQ(BackendErrorResponseController::IsOnMaintenance({}), std::pair(false, false));
}

class TournamentsSavedResultsTest : public test::StorageFixture {
protected:
    // A pinned clock lets the tests compare device times for exact equality, since no seconds can
    // pass between two reads.
    TournamentsSavedResultsTest() { Clock::SetManual(DateTime::From(2026, 3, 14, 12)); }

    TimeStampController _timeStamps;
    std::unique_ptr<CommonPersistentDataWrapper> _persistent = CommonPersistentDataWrapper::Create(Storage());
    // Holds on to the object behind _persistent, so it must stay declared after it: members are
    // built in order of declaration and destroyed in reverse.
    TournamentsMaintenanceController _maintenance{*_persistent};
};

TEST_F(TournamentsSavedResultsTest, DeviceTimesAreCorrectedOnceWhenTheServerTimeArrives) {
    SavedGamesProvider games(Storage(), _timeStamps, _maintenance);
    SavedExtraScoresProvider extras(Storage(), _timeStamps);
    const int64_t device = TimeStampController::DeviceUnixTime();
    // A score of 0 is a real result and is stored, while -1 is dropped. Extra scores differ: an
    // entry with 0 and 0 is not kept, which leaves a single id and a sum of 4 further down.
    games.SavePassedLevel(0, "k");
    games.SavePassedLevel(-1, "k");
    extras.SaveExtraScore(4, 2);
    extras.SaveExtraScore(0, 0);
    ASSERT_EQ(games.Stored().size(), 1u);

    // Unstamped results wait for the server's time, unless the server is in maintenance.
    EXPECT_TRUE(games.GetGameResultsToSendPerUser(true, true)->empty());
    // Puts the server 60 seconds behind the device. Both providers use this controller, so one
    // update serves the two of them.
    _timeStamps.UpdateTimeStamp(device - 60);
    // Repeated calls must not shift a record again. The first call turns the device time into
    // device - 60, and correcting on each call would end at device - 180.
    for (int call = 0; call < 3; ++call) {
        games.TryApplyServerTimestamp();
        extras.TryApplyServerTimestamp();
    }
    EXPECT_EQ(games.Stored()[0].Result.GameInfo.Time, device - 60);
    const std::vector<SavedExtraScoresProvider::ExtraScoreId> ids = extras.GetScores();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(extras.Records(ids).ExtraScores[0].Time, device - 60);
    EXPECT_EQ(extras.GetSummaryScore(), 4);

    // Offered once while on its way; gone after a success.
    auto perUser = games.GetGameResultsToSendPerUser(true, true);
    games.AppToPending(perUser->at("k"));
    EXPECT_TRUE(games.GetGameResultsToSendPerUser(true, true)->empty());
    games.RemoveFromPending(true, perUser->at("k"));
    EXPECT_FALSE(games.HasSavedGameResults());
}

class TournamentsBundleDataTest : public test::EngineTest {};

TEST_F(TournamentsBundleDataTest, TheShippedBundleIsValidAndEachMissingPartMakesItInvalid) {
    // Each step uses the result of the one before, so the checks are assertions that end the test
    // before an empty value or null pointer is dereferenced.
    const auto bytes = engine::BuiltInAssets::ReadBytes("server/liveops/tournaments/tournaments_default.bundle");
    ASSERT_TRUE(bytes);
    const engine::BundlePtr bundle = engine::Bundle::LoadFromBytes(*bytes);
    ASSERT_TRUE(bundle);
    const std::shared_ptr<TournamentsBundleData> shipped = TournamentsBundleData::Load(*bundle);
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(shipped->IsValid(""));

    using Break = std::function<void(TournamentsBundleData&)>;
    // Each case pairs a name for the failure message with one change to a copy of the shipped
    // data.
    const std::vector<std::pair<const char*, Break>> breaks = {
        {"screen settings", [](auto& d) { d.Settings.UiScreenSettings.reset(); }},
        {"tutorial pages", [](auto& d) { d.TutorialPages.clear(); }},
        {"award page", [](auto& d) { d.AwardPageTemplate = nullptr; }},
        {"avatar award page", [](auto& d) { d.AwardPageTemplateAvatar = nullptr; }},
        {"texts", [](auto& d) { d.Localization = nullptr; }},
        {"empty texts", [](auto& d) { d.Localization = std::make_shared<localization::LocalizationTextFiles>(); }},
        {"themes", [](auto& d) { d.ThemesProvider = nullptr; }},
        {"promo widget", [](auto& d) { d.Settings.PromoWidgetScriptable->Background.clear(); }},
        {"promo content",
         [](auto& d) {
             // The case chooses the popup type itself, so it does not depend on the type the
             // shipped bundle happens to use. The gradient case does the same with its own content
             // field.
             d.Settings.PromoPopupType = TournamentsPromoPopupType::DefaultWithCloseButton;
             d.Settings.PromoPopupContentPath.clear();
         }},
        {"gradient promo",
         [](auto& d) {
             d.Settings.PromoPopupType = TournamentsPromoPopupType::Gradient;
             d.Settings.PromoPopupContentGradient.clear();
         }},
        {"unknown promo", [](auto& d) { d.Settings.PromoPopupType = static_cast<TournamentsPromoPopupType>(5); }},
        {"locked popup content", [](auto& d) { d.GradualLockedPopupContent = nullptr; }},
        {"tutorial scriptable", [](auto& d) { d.Settings.TutorialScriptablePath.clear(); }},
        {"popups scriptable", [](auto& d) { d.Settings.PopupsScriptablePath.clear(); }},
        {"maintenance content", [](auto& d) { d.MaintenancePopupContent = nullptr; }},
    };
    for (const auto& [name, breakIt] : breaks) {
        TournamentsBundleData broken = *shipped;
        breakIt(broken);
        EXPECT_FALSE(broken.IsValid("")) << name;
    }

    // A required banner type needs a valid entry of its type before any invalid one.
    TournamentsBundleData typed = *shipped;
    typed.Settings.BannersUi = {{{.BannerType = "Main", .BannerPath = "banner"}}};
    // The argument names the banner type that must be present. The empty text used earlier asks
    // for none, which is why the shipped data and the broken copies are judged on their other
    // parts.
    EXPECT_TRUE(typed.IsValid("Main"));
    EXPECT_FALSE(typed.IsValid("Other"));
    // The new first entry has the right type but no path. It fails the check even though the valid
    // entry still follows it, so the order of banners matters. With no banner list at all, a
    // required type cannot be met either.
    typed.Settings.BannersUi->insert(typed.Settings.BannersUi->begin(), {.BannerType = "Main"});
    EXPECT_FALSE(typed.IsValid("Main"));
    typed.Settings.BannersUi.reset();
    EXPECT_FALSE(typed.IsValid("Main"));
}

TEST(TournamentsTimeTest, CountdownsFollowTheServerWhenTheDeviceRunsAhead) {
    Clock::SetManual(DateTime::From(2026, 3, 14, 12));
    TimeStampController timeStamps;
    const int64_t device = TimeStampController::DeviceUnixTime();
    // Until a server time arrives, the device's own time stands in for it.
    EXPECT_EQ(timeStamps.ServerTimeStamp(), device);
    timeStamps.UpdateTimeStamp(device - 120);
    EXPECT_EQ(timeStamps.ServerTimeStamp(), device - 120);
    // The learned offset of -120 seconds is applied to any given device time, not just to the
    // present: device - 10 becomes device - 130.
    EXPECT_EQ(timeStamps.ApplyServerTimeStamp(device - 10), device - 130);
    timeStamps.UpdateNextUpdateTimeStamp(timeStamps.ServerTimeStamp() + 300);
    Clock::Skip(TimeSpan::FromMinutes(3));
    EXPECT_EQ(timeStamps.GetNextRequestDelay(), 300);
    // The manual clock is static state that outlives the test, so it is handed back to the system
    // here.
    Clock::UseSystem();
}

TEST(TournamentsTimeTest, AUtcDateTimeConvertsUnchangedAndALocalOneThroughTheZone) {
    const DateTime utc = DateTime::From(2026, 3, 14, 12);
    // An offset of five and a half hours exposes code that handles whole hours alone. Noon in UTC
    // is 17:30 on the local clock.
    Clock::SetManual(utc, TimeSpan::FromHours(5.5));
    EXPECT_EQ(Optimize::FromLocalTimeToUnixTimeStamp(utc, DateTimeKind::Utc), utc.ToUnixSeconds());
    // Without a kind the value is taken as local, so 17:30 loses 5:30 and lands on the same Unix
    // time as noon in UTC. The conversion back returns local time, hence the expected 17 * 60 + 30
    // = 1050 minutes.
    EXPECT_EQ(Optimize::FromLocalTimeToUnixTimeStamp(utc + TimeSpan::FromHours(5.5)), utc.ToUnixSeconds());
    const DateTime shown = Optimize::ConvertFromUnixTimestamp(utc.ToUnixSeconds());
    EXPECT_EQ(shown.Hour() * 60 + shown.Minute(), 17 * 60 + 30);
    EXPECT_EQ(Optimize::GetTimeZoneOffset().ticks, TimeSpan::FromHours(5.5).ticks);
    Clock::UseSystem();
}

TEST(TournamentsRecordsTest, StoredRecordsAreSoundOnlyWithCountsAndIdsTheirWritesLeave) {
    TournamentsEventProgressData progress{.SeenPlayerRanks = {-1, 3},
                                          .SeenPlayerScores = {-1, 120},
                                          .InitialGamesToCalibrate = 3,
                                          .CalibrationScoreTotal = 90,
                                          .CalibrationScoreMax = 50};
    // The untouched record has to be sound first, or the rejections below would prove nothing. Its
    // -1 entries are the marks for an unseen board, and its best of 50 fits within the sum of 90.
    EXPECT_TRUE(progress.IsSound());
    // Applies the change to a copy, so each check starts again from the sound record whatever ran
    // before it.
    const auto damagedProgress = [&](auto change) {
        TournamentsEventProgressData damaged = progress;
        change(damaged);
        return damaged.IsSound();
    };
    EXPECT_FALSE(damagedProgress([](auto& data) { data.SeenPlayerRanks[1] = -0x5A00; }));
    EXPECT_FALSE(damagedProgress([](auto& data) { data.SeenPlayerScores[0] = -2; }));
    EXPECT_TRUE(damagedProgress([](auto& data) { data.InitialGamesToCalibrate = -1; })) << "kept as the answer gave it";
    // One point above the sum of 90 is enough to fail, as no single score can exceed a total it is
    // part of.
    EXPECT_FALSE(damagedProgress([](auto& data) { data.CalibrationScoreMax = 91; })) << "best above the sum";

    const auto result = [](int64_t id, int32_t score) {
        return TournamentsSavedGameResultData{
            .ResultId = id, .Token = "t", .Result = {.GameInfo = {.Time = 5, .Score = score}}};
    };
    // Ids must be positive and distinct, and a score may be 0 but not negative. Two results
    // sharing id 1 are refused even though their scores differ. The extra parentheses are needed
    // because the preprocessor would otherwise split the macro argument at commas inside the
    // braces.
    EXPECT_TRUE((TournamentsSavedGameResultsData{.GameResults = {result(1, 10), result(2, 0)}}).IsSound());
    EXPECT_FALSE((TournamentsSavedGameResultsData{.GameResults = {result(1, 10), result(1, 12)}}).IsSound())
        << "one id";
    EXPECT_FALSE((TournamentsSavedGameResultsData{.GameResults = {result(0, 10)}}).IsSound());
    EXPECT_FALSE((TournamentsSavedGameResultsData{.GameResults = {result(3, -10)}}).IsSound());
    EXPECT_TRUE((TournamentsSavedExtraScoresData{.ExtraScores = {{.Time = 5, .Score = 2}}}).IsSound());
    EXPECT_FALSE((TournamentsSavedExtraScoresData{.ExtraScores = {{.Time = -5, .Score = 2}}}).IsSound());
    EXPECT_TRUE((LastRequestData{}).IsSound());
    // The empty record uses -1 for its group, and -2 lies below that. The limit belongs to this
    // stored record: the request built earlier in these tests carries a group of -100.
    EXPECT_FALSE((LastRequestData{.ScoreGroup = -2}).IsSound());
}

}  // namespace
}  // namespace veltrix::tournaments
