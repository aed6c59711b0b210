/*
 * Checks how the version 1 entry points treat failures: they report them to analytics and carry on
 * instead of throwing. Each test provokes a failure, collects the reports with `TakeFailures` and
 * compares their parameters. A null record is reported and written as a default one, while a
 * container that lacks the wanted class counts as a successful read of no record.
 */
#include "storage/SerializerV1.h"
#include "support/storage/Hex.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::storage {
namespace {

// A minimal record whose default, an empty list of paths, can be written, as the null case needs.
struct Listing {
    std::vector<std::string> paths;

    static constexpr auto Schema = Record<1>("Listing", ArrayField<1>(&Listing::paths));
};

using SerializerV1 = test::StorageFixture;

TEST_F(SerializerV1, ANullRecordIsReportedAndWrittenAsADefaultOne) {
    // The caller still gets valid bytes, the same as for a default `Listing`, so the report is the
    // only sign of the null.
    EXPECT_EQ(v1::SerializeContainerSafe<Listing>(nullptr), SerializeContainer(Listing()));

    const auto failures = TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0].json, testing::HasSubstr("serialize_error"));
    EXPECT_EQ(failures[0].Param("module"), "serializer");
    EXPECT_EQ(failures[0].Param("version"), "1.4.0");
    EXPECT_EQ(failures[0].Param("source"), "[QuilSerializer] NullRef type: Listing");
    // There is no exception here, so the report has no object.
    EXPECT_THAT(failures[0].json, testing::Not(testing::HasSubstr("object")));
    EXPECT_THAT(failures[0].Param("message"), testing::HasSubstr("SerializeContainerSafe")) << "where it was reported";
}

TEST_F(SerializerV1, AFailureIsReportedWithItsMessageAsTheObject) {
    LogException(std::runtime_error("x"));

    const auto failures = TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].name, "game_handled_exception");
    for (const auto& [key, value] : {std::pair{"module", "serializer"},
                                     {"version", "1.4.0"},
                                     {"source", "[QuilSerializer] Exception:"},
                                     {"reason", "serialize_error"},
                                     {"object", "x"}}) {
        EXPECT_EQ(failures[0].Param(key), value) << key;
    }
    // The message names the place of the call, which here is the test itself.
    EXPECT_THAT(failures[0].Param("message"), testing::HasSubstr("AFailureIsReportedWithItsMessageAsTheObject"));
}

TEST_F(SerializerV1, AReportLeavesOutWhatItWasNotGiven) {
    // Both optional arguments are empty, and the report must drop their keys rather than send
    // empty values.
    Analytics::SendGameHandledException("cache", Analytics::GameHandledException::parse_error, std::nullopt,
                                        std::nullopt);

    const auto failures = TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].name, "game_handled_exception");
    EXPECT_EQ(failures[0].Param("reason"), "parse_error");
    EXPECT_THAT(failures[0].json, testing::ContainsRegex("module.*version.*source.*reason")) << "in this order";
    EXPECT_THAT(failures[0].json, testing::Not(testing::ContainsRegex("object|message")));
}

TEST_F(SerializerV1, AMissingClassIsNoRecordButAnyOtherFailureIsReported) {
    std::optional<Listing> record;
    ASSERT_TRUE(v1::DeserializeContainerSafe(SerializeContainer(Listing{{"a"}}), record));
    EXPECT_EQ(record->paths, std::vector<std::string>{"a"});

    // The record still holds the previous listing, so this also shows that a successful read of
    // nothing clears it.
    EXPECT_TRUE(v1::DeserializeContainerSafe(test::MakeContainer({}, 1, {}), record));
    EXPECT_FALSE(record);

    EXPECT_FALSE(v1::DeserializeContainerSafe(test::MakeContainer({1, 1, 5, 9}, 1, {}), record));
    EXPECT_FALSE(record);
    const auto failures = TakeFailures();
    // One report after three calls: the missing class left none, and only the unknown type 9 did.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("source"), "[QuilSerializer] Exception:");
    // The wording differs from the current serializer, which says `SkipCustomTypeItemV2` for the
    // same input.
    EXPECT_EQ(failures[0].Param("object"), "QuilSerializer.SkipCustomTypeItem Try skip unknown type with id: '9'");
}

}  // namespace
}  // namespace veltrix::storage
