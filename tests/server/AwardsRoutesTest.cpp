/*
 * Talks to a local back end over HTTP, with records in the storage container's format both ways,
 * and checks the awards catalogue, the claims and the migration of old ids. A client posts claims
 * for a player and reads them back with a timestamp; sent again as x-quil-from, that mark asks for
 * newer rows only, and a 304 says that there are none. The catalogue works in a similar way with
 * an etag. Some tests start further servers, over folders of their own or with no earlier records,
 * to see what becomes of stored awards and marks.
 */
#include <filesystem>
#include <set>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/base/Clock.h"
#include "liveops/awards/models/WireModels.h"
#include "server/Backend.h"
#include "server/LocalServer.h"
#include "server/Schedule.h"
#include "storage/Serializer.h"
#include "support/engine/EngineTest.h"
#include "support/net/StoreFaults.h"

namespace veltrix::server {
namespace {

using namespace awards;
using namespace testing;

constexpr const char* kLanguages[] = {"en", "de", "es", "fr", "ru", "ar"};

class AwardsRoutesTest : public test::EngineTest {
protected:
    template <class T>
    static std::string Body(const T& record) {
        // The container is binary, so the string is built from a range: a zero byte within it does
        // not cut it short.
        const Bytes bytes = storage::SerializeContainer(record);
        return {bytes.begin(), bytes.end()};
    }

    template <class T>
    static T Read(const httplib::Result& result) {
        // Follows the result at once, so it is only for a request that got an answer. The status
        // is left for the caller to check.
        return storage::DeserializeContainer<T>(AsBytes(result->body));
    }

    httplib::Result AskCatalog(std::vector<uint32_t> ids, const std::string& language, const std::string& etag = {}) {
        httplib::Headers headers = {{"accept-language", language}};
        // The header is sent only with a tag, so a call without one gets the catalogue in full.
        if (!etag.empty()) headers.emplace("If-None-Match", etag);
        return client.Post("/api/v1/awards", headers, Body(AwardsCatalogRequestModel{.content = std::move(ids)}),
                           "application/octet-stream");
    }

    httplib::Result Claim(const std::string& kuid, std::vector<UserClaimedAwardModel> awards) {
        return client.Post("/api/v2/awards", {{"x-quil-kuid", kuid}}, Body(UserClaimedAwardsModel{.awards = awards}),
                           "application/octet-stream");
    }

    httplib::Result Awards(const std::string& kuid, int64_t from = 0) {
        httplib::Headers headers = {{"x-quil-kuid", kuid}};
        // Zero stands for no mark: the header is left out and the answer holds all the player's
        // awards.
        if (from > 0) headers.emplace("x-quil-from", std::to_string(from));
        return client.Get("/api/v2/awards", headers);
    }

    // Declared before the client, whose address comes from it. Members are destroyed in reverse,
    // so the client goes while the server still runs.
    LocalServer server;
    httplib::Client client{server.BaseUrl()};
};

/// Every award id that the shipped content grants: a cup for each month of the daily challenge, and the awards that
/// the schedule's events and tournaments name.
std::set<uint32_t> GrantableIds() {
    const Schedule schedule = Schedule::Shipped();
    const DateTime from = DateTime::From(2024, 1, 1), to = DateTime::From(2030, 12, 31);
    std::set<uint32_t> ids;
    for (const Occurrence& month : schedule.Between("daily_challenge", from, to)) {
        // A cup's number is the year times 100 plus the month: March 2024 gives 202403.
        ids.insert(static_cast<uint32_t>(month.start.Year() * 100 + month.start.Month()));
    }
    for (const std::string_view kind : {"events", "tournaments"}) {
        // The years meet every slot, the holidays' that run once a season among them.
        for (const Occurrence& run : schedule.Between(kind, from, to)) {
            // A run may come without data or without awards. The ones that return with each season
            // name the same ids again, and the set keeps each once.
            if (run.data && run.data->contains("awards")) {
                for (const Json& id : (*run.data)["awards"]) ids.insert(id.get<uint32_t>());
            }
        }
    }
    return ids;
}

TEST_F(AwardsRoutesTest, TheCatalogHoldsEveryAwardThatTheGameCanGrantWithItsPictures) {
    const std::set<uint32_t> ids = GrantableIds();
    // Guards what follows: a schedule read as empty would give an empty set, which an empty
    // catalogue would match. The first and last months show that both ends of the range are in it.
    EXPECT_THAT(ids, IsSupersetOf({202401u, 203012u, 1101u, 1111u, 1116u, 1121u, 1126u, 1131u, 1136u, 1141u, 1146u,
                                   2001u, 2002u, 2003u}));

    // Gathered over all the languages, so a picture that changed with the language would make the
    // set larger than the 40 looks counted below.
    std::set<std::string> looks;
    for (const char* language : kLanguages) {
        const auto catalog = Read<AwardsCatalogResponseModel>(AskCatalog({ids.begin(), ids.end()}, language));
        ASSERT_THAT(catalog.cdn, SizeIs(2));
        std::set<uint32_t> described;
        for (const AwardsCatalogResponseAwardModel& entry : catalog.content) {
            described.insert(entry.meta->award_id);
            EXPECT_THAT(entry.meta->localization.at("title"), Not(IsEmpty()))
                << entry.meta->award_id << " " << language;
            EXPECT_THAT(entry.meta->type, AnyOf("dc", "liveops", "tournaments"));
            if (entry.meta->type == "dc") {
                // Undoes the numbering of the cups: 202403 / 100 is 2024 and 202403 % 100 is 3, so
                // the month is "3" without a leading zero.
                EXPECT_EQ(entry.meta->uiParams.at("dc_year"), std::to_string(entry.meta->award_id / 100));
                EXPECT_EQ(entry.meta->uiParams.at("dc_month"), std::to_string(entry.meta->award_id % 100));
            }
            EXPECT_THAT(entry.crc, SizeIs(2));
            looks.insert(entry.res);
        }
        // Equal sets, so the catalogue neither lacks an id that was asked for nor adds one that
        // was not.
        EXPECT_EQ(described, ids) << language;
    }
    // A cup for each calendar month, the holiday's trophy, a card for each postcard stage, a medal for each map stage,
    // three tournament medals.
    EXPECT_THAT(looks, SizeIs(12 + 1 + 12 + 12 + 3));

    for (const std::string& res : looks) {
        for (const char* kind : {"thumbnail", "full_screen"}) {
            const httplib::Result picture = client.Get("/cdn/b/" + res + "/" + kind);
            ASSERT_EQ(picture->status, 200) << res << "/" << kind;
            const BundlePtr bundle = Bundle::LoadFromBytes(AsBytes(picture->body));
            // A picture comes as a bundle with a single sprite in it. The sprite's name is read
            // from the bundle, so the test does not depend on it.
            ASSERT_NE(bundle, nullptr) << res;
            ASSERT_THAT(bundle->AssetNames(), SizeIs(1)) << res;
            EXPECT_NE(bundle->LoadSprite(bundle->AssetNames().front()), nullptr) << res;
        }
    }
}

TEST_F(AwardsRoutesTest, TheCatalogsTagFollowsTheIdsAndTheLanguage) {
    const httplib::Result first = AskCatalog({1101, 202403}, "en");
    const std::string tag = first->get_header_value("x-quil-etag");
    ASSERT_FALSE(tag.empty());
    // The tag given for these ids in English fits only the same question. The next two requests
    // change the ids and then the language, and each gets a full answer.
    EXPECT_EQ(AskCatalog({1101, 202403}, "en", tag)->status, 304);
    EXPECT_EQ(AskCatalog({1101, 202403, 2001}, "en", tag)->status, 200);
    const httplib::Result german = AskCatalog({1101, 202403}, "de", tag);
    EXPECT_EQ(german->status, 200);
    EXPECT_EQ(Read<AwardsCatalogResponseModel>(german).content[0].meta->localization["title"], "Festtrophäe");
    // An id that no award has is left out.
    EXPECT_THAT(Read<AwardsCatalogResponseModel>(AskCatalog({99, 1107}, "en")).content, SizeIs(1));
}

TEST_F(AwardsRoutesTest, ClaimsAreKeptPerPlayerAndReadBackFromTheTimestamp) {
    // The answer to a claim lists what was kept, so an id unknown to the server is missing from it
    // while the rest of the claim stands.
    const auto echoed = Read<UserClaimedAwardsModel>(
        Claim("kuid-1", {{.id = 2001, .obtained_at = 1'700'000'000, .additional_params = {{2, 1}}}, {.id = 99}}));
    ASSERT_THAT(echoed.awards, SizeIs(1));  // 99 is no award
    EXPECT_EQ(echoed.awards[0].id, 2001u);

    const auto all = Read<UserAwardsResponseModel>(Awards("kuid-1"));
    ASSERT_THAT(all.awards, SizeIs(1));
    EXPECT_EQ(all.awards[0].type, "tournaments");
    EXPECT_EQ(all.awards[0].obtained_at, 1'700'000'000u);
    EXPECT_THAT(all.awards[0].additional_params, ElementsAre(Pair(2, 1)));
    // The comparison with the mark is strict: the row that carries the mark itself does not come
    // again.
    EXPECT_EQ(Awards("kuid-1", all.timestamp)->status, 304);
    EXPECT_THAT(Read<UserAwardsResponseModel>(Awards("kuid-2")).awards, IsEmpty());

    // A claim again keeps the first time; only what is new comes after the timestamp.
    Claim("kuid-1", {{.id = 2001, .obtained_at = 1'800'000'000}, {.id = 202403, .obtained_at = 1'710'000'000}});
    const auto newer = Read<UserAwardsResponseModel>(Awards("kuid-1", all.timestamp));
    ASSERT_THAT(newer.awards, SizeIs(1));
    EXPECT_EQ(newer.awards[0].id, 202403u);
    EXPECT_EQ(newer.awards[0].type, "dc");
    // The second claim named a later time, 1'800'000'000, and had no effect on the row, which is
    // also still the first in the list.
    EXPECT_EQ(Read<UserAwardsResponseModel>(Awards("kuid-1")).awards[0].obtained_at, 1'700'000'000u);

    EXPECT_EQ(client.Get("/api/v2/awards")->status, 400);  // no player
}

// A claim again for an award held replaces its parameters only when it brings more of them, as the game takes a
// better place: the award keeps its time, and its row comes again after the marks that were given before it.
TEST_F(AwardsRoutesTest, AClaimWithMoreParametersUpgradesTheAwardHeld) {
    struct Case {
        AwardParams held, claimed, kept;
    };
    // The number of parameters decides, not their values: one against none wins, one against one
    // or two does not. An upgrade replaces the whole set and merges nothing, so in the last case
    // key 1 falls from 3 to 1 together with the new key 2.
    const Case cases[] = {
        {{}, {{1, 3}}, {{1, 3}}},
        {{{1, 3}}, {{1, 1}}, {{1, 3}}},
        {{{1, 3}, {2, 5}}, {{1, 1}}, {{1, 3}, {2, 5}}},
        {{{1, 3}}, {{1, 1}, {2, 2}}, {{1, 1}, {2, 2}}},
    };
    uint32_t kuid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.claimed));
        // A new player for each case, so no row from the case before can affect the count or the
        // marks.
        const std::string player = "kuid-" + std::to_string(++kuid);
        Claim(player, {{.id = 2001, .obtained_at = 1'700'000'000, .additional_params = c.held}});
        // Taken between the two claims, so it can tell whether the second one moved the row.
        const int64_t mark = Read<UserAwardsResponseModel>(Awards(player)).timestamp;
        const auto echoed = Read<UserClaimedAwardsModel>(
            Claim(player, {{.id = 2001, .obtained_at = 1'800'000'000, .additional_params = c.claimed}}));
        ASSERT_THAT(echoed.awards, SizeIs(1));

        const auto all = Read<UserAwardsResponseModel>(Awards(player));
        ASSERT_THAT(all.awards, SizeIs(1));
        EXPECT_EQ(all.awards[0].additional_params, c.kept);
        EXPECT_EQ(all.awards[0].obtained_at, 1'700'000'000u);
        const bool upgraded = c.kept != c.held;
        // An upgraded row gets a new mark beyond this one and is sent again; an untouched row
        // stays behind it, which gives the 304.
        EXPECT_EQ(Awards(player, mark)->status, upgraded ? 200 : 304);

        // The same claim once more changes nothing.
        Claim(player, {{.id = 2001, .obtained_at = 1'800'000'000, .additional_params = c.claimed}});
        // The set kept now has as many parameters as the claim, so the claim no longer brings
        // more. This keeps a game that sends a claim twice from seeing the award as new again.
        EXPECT_EQ(Awards(player, all.timestamp)->status, 304);
        EXPECT_EQ(Read<UserAwardsResponseModel>(Awards(player)).awards[0].additional_params, c.kept);
    }
}

// A game keeps the newest mark that it was given; a back end whose records began again must not hide new awards
// behind it.
TEST_F(AwardsRoutesTest, MarksKeepRisingWhenTheRecordsBeginAgain) {
    // Three awards put the mark ahead of a first row elsewhere. If marks were plain row counts,
    // this server would give 3 and the fresh one 1, and the new award would be hidden from a game
    // that asks from 3.
    Claim("kuid-1", {{.id = 2001}, {.id = 2002}, {.id = 202403}});
    const int64_t mark = Read<UserAwardsResponseModel>(Awards("kuid-1")).timestamp;

    LocalServer fresh;
    httplib::Client freshClient{fresh.BaseUrl()};
    freshClient.Post("/api/v2/awards", {{"x-quil-kuid", "kuid-1"}},
                     Body(UserClaimedAwardsModel{.awards = {{.id = 2003}}}), "application/octet-stream");
    const httplib::Result after =
        freshClient.Get("/api/v2/awards", {{"x-quil-kuid", "kuid-1"}, {"x-quil-from", std::to_string(mark)}});
    ASSERT_EQ(after->status, 200);
    const auto newer = Read<UserAwardsResponseModel>(after);
    ASSERT_THAT(newer.awards, SizeIs(1));
    EXPECT_EQ(newer.awards[0].id, 2003u);
    // The new mark must exceed the old one as well, or the game would fall back to a smaller
    // number and be sent rows twice.
    EXPECT_GT(newer.timestamp, mark);
}

// Games hold the row numbers that an older back end gave as marks: its rows keep them, and new rows come after.
TEST_F(AwardsRoutesTest, RowsKeptBeforeTheMarksKeepTheirNumbers) {
    const test::TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.Path() / "server";
    {
        // The block closes the store before a server opens the same file. The table is made in its
        // older shape, without a column for marks, and its two rows have the numbers 1 and 2.
        Store old(folder / Backend::kStoreFile);
        old.Migrate("awards", {"CREATE TABLE awards (kuid TEXT NOT NULL, id INTEGER NOT NULL, type TEXT NOT NULL,"
                               " obtained_at INTEGER NOT NULL, params BLOB, UNIQUE (kuid, id))"});
        for (const int64_t id : {2001, 2002}) {
            old.Execute("INSERT INTO awards VALUES ('kuid-1', ?1, 'tournaments', 1700000000, NULL)", {id});
        }
    }
    {
        LocalServer upgraded(ServerOptions{.dataFolder = folder.string()});
        httplib::Client upgradedClient{upgraded.BaseUrl()};
        const auto ask = [&](int64_t from) {
            return upgradedClient.Get("/api/v2/awards",
                                      {{"x-quil-kuid", "kuid-1"}, {"x-quil-from", std::to_string(from)}});
        };
        // From 1 only the second row is newer, and its mark is its old number, 2. A renumbering on
        // the upgrade would send games the awards that they already hold.
        EXPECT_EQ(Read<UserAwardsResponseModel>(ask(1)).timestamp, 2);
        EXPECT_EQ(ask(2)->status, 304);
        upgradedClient.Post("/api/v2/awards", {{"x-quil-kuid", "kuid-1"}},
                            Body(UserClaimedAwardsModel{.awards = {{.id = 2003}}}), "application/octet-stream");
        const auto newer = Read<UserAwardsResponseModel>(ask(2));
        ASSERT_THAT(newer.awards, SizeIs(1));
        EXPECT_EQ(newer.awards[0].id, 2003u);
    }
}

// A database that takes no writes still answers a claim that brings nothing new, and refuses an upgrade that it cannot
// keep, so that the game keeps the claim marked and sends it again.
TEST_F(AwardsRoutesTest, AReadOnlyDatabaseAnswersAResentClaimAndRefusesAnUpgrade) {
    const test::TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.Path() / "server";
    // Makes a client for each call, since the two servers have different addresses. The result
    // owns its response, so it outlives the client.
    const auto post = [](LocalServer& to, AwardParams params) {
        return httplib::Client(to.BaseUrl())
            .Post("/api/v2/awards", {{"x-quil-kuid", "kuid-1"}},
                  Body(UserClaimedAwardsModel{.awards = {{.id = 2001, .additional_params = std::move(params)}}}),
                  "application/octet-stream");
    };
    {
        // This server stores the award with one parameter and closes at the end of the block,
        // before the folder is made read-only.
        LocalServer writable(ServerOptions{.dataFolder = folder.string()});
        ASSERT_EQ(post(writable, {{1, 3}})->status, 200);
    }
    {
        // Declared before the server below, so the folder stays read-only for as long as that
        // server runs.
        std::optional<test::ReadOnlyFolder> readOnly(std::in_place, folder);
        // A user whom file permissions do not bind could still write, and the refusal expected
        // below would then say nothing about the server.
        ASSERT_TRUE(readOnly->IsReadOnly()) << "the folder could not be made read-only";
        LocalServer held(ServerOptions{.dataFolder = folder.string()});
        // The same single parameter brings nothing more than what is held, so the answer needs no
        // write.
        const httplib::Result resent = post(held, {{1, 3}});
        ASSERT_EQ(resent->status, 200);
        EXPECT_THAT(Read<UserClaimedAwardsModel>(resent).awards, SizeIs(1));
        // Two parameters against one would be an upgrade, which must be stored first. Answering
        // 200 here would make the game forget a claim that was never kept.
        EXPECT_EQ(post(held, {{1, 1}, {2, 2}})->status, 503);
    }
}

// A claim holds what the game makes of one award: a time no later than the present, a handful of parameters.
TEST_F(AwardsRoutesTest, AClaimIsKeptOnlyWithinWhatAnAwardCanCarry) {
    // The clock is held still so that the time given to the award can be compared exactly with the
    // present, which the server reads from the same clock.
    Clock::SetManual(DateTime::From(2026, 3, 14, 12));
    const auto now = static_cast<AwardSeconds>(DateTime::UtcNow().ToUnixSeconds());
    AwardParams many;
    // With 33 parameters the award is left out as a whole and not cut down to fewer, while the
    // other award of the same claim is kept.
    for (uint16_t key = 0; key < 33; ++key) many[key] = key;
    const auto echoed = Read<UserClaimedAwardsModel>(
        Claim("kuid-1", {{.id = 2001, .obtained_at = UINT64_MAX}, {.id = 2002, .additional_params = many}}));
    ASSERT_THAT(echoed.awards, SizeIs(1));
    // A time in the future does not cost the award: it is brought down to the present, even from
    // the largest value that the field can hold.
    EXPECT_EQ(echoed.awards[0].obtained_at, now);
    const auto kept = Read<UserAwardsResponseModel>(Awards("kuid-1"));
    ASSERT_THAT(kept.awards, SizeIs(1));
    EXPECT_EQ(kept.awards[0].id, 2001u);
    EXPECT_EQ(kept.awards[0].obtained_at, now);

    // A claim of this size is refused as a whole, even though each entry in it would be accepted
    // alone. The count below shows that none of its entries was stored.
    std::vector<UserClaimedAwardModel> flood(20'000, UserClaimedAwardModel{.id = 2002, .additional_params = {{1, 1}}});
    EXPECT_EQ(Claim("kuid-1", flood)->status, 400);
    EXPECT_THAT(Read<UserAwardsResponseModel>(Awards("kuid-1")).awards, SizeIs(1));
    Clock::UseSystem();
}

TEST_F(AwardsRoutesTest, MigrationGivesLegacyIdsTheirNumbers) {
    // An old cup's id is the month and then the year in two digits, so "0324" becomes 202403. The
    // event's name has a fixed number, 1101, and an id that is not known is left out without
    // failing the request. The answers keep the order of the question.
    const httplib::Result answer = client.Post(
        "/api/v1/migrate", Body(AwardsMigrationRequestModel{.legacy_awards_ids = {"0324", "holiday_event", "nothing"}}),
        "application/octet-stream");
    const auto migrated = Read<AwardsMigrationResponseModel>(answer);
    ASSERT_THAT(migrated.awards, SizeIs(2));
    EXPECT_EQ(migrated.awards[0].award_id, 202403u);
    EXPECT_EQ(migrated.awards[0].legacy_award_id, "0324");
    EXPECT_EQ(migrated.awards[1].award_id, 1101u);
}

}  // namespace
}  // namespace veltrix::server
