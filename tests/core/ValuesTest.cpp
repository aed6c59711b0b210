/*
 * Pins the exact results of small value helpers: ids, versions, text forms, logs, dates, colours,
 * flags, sequences, lists and boxes. Many expected values are stored or compared as text or
 * numbers, so a change of rounding, order or spacing shows up here. No frames are run, but some
 * tests use engine-wide state such as the log event or the manual clock, and the log handlers are
 * removed before their lines are checked.
 */
#include "core/app/ApplicationUtils.h"
#include "core/app/AssetPathAttributes.h"
#include "core/diagnostics/FallbackData.h"
#include "core/diagnostics/KLog.h"
#include "core/diagnostics/Loggers.h"
#include "core/extensions/BoundsExt.h"
#include "core/extensions/ColorExt.h"
#include "core/extensions/DateTimeExt.h"
#include "core/extensions/DictionaryExt.h"
#include "core/extensions/EnumExt.h"
#include "core/extensions/EnumerableExt.h"
#include "core/extensions/ListExt.h"
#include "core/extensions/RichTextTags.h"
#include "core/extensions/TransformExt.h"
#include "core/extensions/VectorExt.h"
#include "core/ids/QuilIdExtensions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "support/engine/EngineTest.h"

namespace veltrix::core {
namespace {

using testing::ElementsAre;
using ValuesTest = test::EngineTest;

TEST_F(ValuesTest, IdsMatchExactlyOrWithZerosAsWildcards) {
    // Each row holds two ids, then the exact and the loose result. Missing parts count as zero,
    // and in a loose match a zero on either side fits: 3.1 matches 3.0.9. A zero in the first
    // place does not, so 0.3.7 and 6.3.7 differ, and neither do parts that are both set, such as 4
    // and 5.
    const std::tuple<QuilId, QuilId, bool, bool> cases[] = {
        {{3, 1}, {3, 1, 0, 0}, true, true},
        {{3, 1}, {3, 1, 5}, false, true},
        {QuilId(3), {3, 4, 5, 6}, false, true},
        {{3, 1}, {3, 0, 9}, false, true},
        {{3, 1}, {3, 2}, false, false},
        {{0, 3, 7}, {6, 3, 7}, false, false},
        {{3, 0, 0, 4}, {3, 1, 1, 5}, false, false},
    };
    for (const auto& [a, b, exactly, loosely] : cases) {
        SCOPED_TRACE(a.ToStringDotted() + " and " + b.ToStringDotted());
        EXPECT_EQ(a.EqualsQuilId(b, true), exactly);
        EXPECT_EQ(a.EqualsQuilId(b, false), loosely);
        EXPECT_EQ(b.EqualsQuilId(a, false), loosely);
    }

    // Both 5.9 and 5.2 match 5 loosely. The map keeps insertion order, so the search finds 5.9,
    // though 5.2 is the lower id.
    const OrderedMap<QuilId, int> map = {{{4, 1}, 0}, {{5, 9}, 0}, {{5, 2}, 0}};
    QuilId found;
    EXPECT_FALSE(ContainsKeyQuilId(map, QuilId(5), true));
    EXPECT_TRUE(ContainsKeyQuilId(map, QuilId(5), false, &found));
    EXPECT_EQ(found.ToStringDotted(), "5.9.0.0");
    EXPECT_EQ(IndexOfQuilId(std::vector{QuilId(4), found}, {5, 9, 1}, false), 1);
}

TEST_F(ValuesTest, VersionsCompareByNumericComponents) {
    // The result is 1 when the second version is the newer one. Missing parts count as zero, so 2
    // equals 2.0.0. A version with an empty or non-numeric part ranks below a numeric one, even
    // below 0, and two such versions are equal: x.1 against y.2 gives 0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2", "1.2.1", 1}, {"1.10", "1.9", -1}, {"2", "2.0.0", 0}, {"1.x", "1.2", 1}, {"1.2", "1.x", -1},
        {"x.1", "y.2", 0},   {"", "", 0},         {"", "0", 1},      {"0", "", -1},
    };
    for (const auto& [first, second, order] : cases) {
        EXPECT_EQ(ApplicationUtils::CompareVersions(first, second), order) << first << " and " << second;
    }
    // The sum runs over the bytes of the UTF-16 units, not of UTF-8: 0x41 + 0x20 + 0xAC = 269,
    // which leaves 13.
    EXPECT_EQ(ApplicationUtils::CalculateChecksum("A\u20AC"), (0x41 + 0x20 + 0xAC) % 256);
    EXPECT_EQ(StreamingAssetPathAttribute::TryGetGuid("a.bytes,01,23"), "01,23");
    EXPECT_FALSE(StreamingAssetPathAttribute::TryGetPath(",0123"));
}

TEST_F(ValuesTest, FallbackRecordsKeepTheirTextForms) {
    EXPECT_EQ(StorageFallbackData(20, 5).ToString(), R"({"Code": 10001,"Available":5,"Required":20})");
    EXPECT_EQ(NetworkFallbackData().ToString(), R"({"Code": 10002})");
    EXPECT_EQ(ExceptionFallbackData(std::make_exception_ptr(std::runtime_error("x"))).ToString(),
              R"({"Code": 10003,"Message":"x"})");
    // The last argument, 3, does not appear in the text.
    EXPECT_EQ(ServerFallbackData("u", 404, "m", 3).ToString(),
              R"({"Code": 10005,"Message":"m","ServerCode":404,"Url":"u"})");
}

TEST_F(ValuesTest, LogsCollectByLevelAndTagsAreListedOnce) {
    StringBuilderLog log;
    log.Log("assert", LogType::Assert);
    log.Log("dropped", LogType::Warning);
    log.LogWarning("warning");
    log.LogError("error");
    // The text is grouped by level with errors first, whatever the order of the calls. A warning
    // passed through Log is not collected, while one passed through LogWarning is.
    EXPECT_EQ(log.GetLog(), "error\nwarning\nassert\n");
    EXPECT_THROW(log.GetLog(LogType{9}), std::out_of_range);

    // The engine's log gets each line at its own level, and asserts not at all.
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::Received().Subscribe(this, [&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    EngineLog engine;
    engine.Log("info");
    engine.LogWarning("warning");
    engine.LogError("error");
    engine.LogAssert("assert");
    engine.LogException(std::runtime_error("thrown"));
    Log::Received().UnsubscribeAll(this);
    // Five calls give four lines. The assertion stops the test here, because the lines are indexed
    // below.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::pair(LogLevel::Info, std::string("info")));
    EXPECT_EQ(lines[1], std::pair(LogLevel::Warning, std::string("warning")));
    EXPECT_EQ(lines[2], std::pair(LogLevel::Error, std::string("error")));
    EXPECT_EQ(lines[3].first, LogLevel::Exception);
    EXPECT_THAT(lines[3].second, testing::HasSubstr("thrown"));

    KLog::SetLog("[b]", true);
    KLog::SetLog("[a]", false);
    KLog::Save();
    EXPECT_THAT(KLog::GetCurrent().Serialized(), ElementsAre(LogPair{"[b]", true}, LogPair{"[a]", false}));
    std::vector<std::string> tags = {"stale"};
    // The update replaces the old contents and sorts: the two declared tags come out among three
    // that this test did not declare, and the saved switches a and b are not listed.
    KLog::DeclareTags({"[sa]", "[ads]"});
    KLog::UpdateLogTags(tags);
    EXPECT_THAT(tags, ElementsAre("[ads]", "[context]", "[sa]", "[screen]", "[server_time]"));
}

TEST_F(ValuesTest, DatesConvertToStoredNumbersAndBadOnesGiveTheDefault) {
    const DateTime date = DateTime::From(2024, 3, 5, 7, 8, 9);
    // The decimal digits are year, month, day, hour, minute and second in turn, so the stored
    // numbers sort like the dates.
    EXPECT_EQ(ToSecondsPrecision(date), 20240305070809);
    EXPECT_EQ(FromSecondsPrecision(20240305070809), date);
    std::vector<std::string> lines;
    Log::Received().Subscribe(this, [&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The first three have month 13, 29 February of a common year and second 60. Each bad number
    // returns the default and logs one line, hence six lines. The list needs elements of one type,
    // which is why zero is written as 0L.
    for (const int64_t bad : {20241305070809, 20230229000000, 20240305070860, 0L, -20240305070809, INT64_MAX}) {
        EXPECT_EQ(FromSecondsPrecision(bad, date), date) << bad;
    }
    Log::Received().UnsubscribeAll(this);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_THAT(lines[0], testing::StartsWith("[GE] Can't create DateTime from 20241305070809: "));

    // One second before the epoch is -1, which wraps round in the unsigned 32-bit result.
    EXPECT_EQ(ToUnixTimestamp(DateTime::From(1969, 12, 31, 23, 59, 59)), UINT32_MAX);
    EXPECT_EQ(FromUnixTimestamp(ToUnixTimestamp(date)), date);
    EXPECT_THROW(FromUnixTimestamp64(INT64_MAX), std::out_of_range);

    // The zone of +2 hours separates local from UTC file times. A local time read back as UTC
    // comes out two hours earlier, and unreadable text counts as 0, which is 1601-01-01 00:00 UTC
    // and so 02:00 local time.
    Clock::SetManual(date, TimeSpan::FromHours(2));
    EXPECT_EQ(ToFileTimeUtcString(DateTime::UnixEpoch()), "116444736000000000");
    EXPECT_EQ(GetDateTimeFromFileUtc(ToFileTimeString(date)), date.AddHours(-2));
    EXPECT_EQ(FromFileTimeString("abc"), DateTime::From(1601, 1, 1, 2));
    EXPECT_EQ(GetDateTimeFromFileUtc("-5", date), date);
    EXPECT_THROW(ToFileTimeUtcString({}), std::out_of_range);
}

TEST_F(ValuesTest, ColoursRoundHalvesToEvenAndOnlyTagsClamp) {
    // 0.3 * 255 is 76.5 and goes to 76, or 4C; 0.5 * 255 is 127.5 and goes to 128, or 80. Without
    // clamping, 1.5 becomes 382, or 17E, and -1 becomes -255, or FFFFFF01, so the text grows
    // longer.
    EXPECT_EQ(ToStringHexRGBA({0.3f, 0.5f, 0, 1}), "#4C8000FF");
    EXPECT_EQ(ToStringHexRGB({1.5f, -1, 0, 1}), "#17EFFFFFF0100");
    EXPECT_EQ(ToStringColorize("x", Color{2, 0.5f, -1, 1}), "<color=#FF8000FF>x</color>");
    EXPECT_EQ(ToStringSized("x", 12), "<size=12>x</size>");
}

enum class Sides { All = -1, None = 0, Left = 1, Right = 2, Top = 4 };

TEST_F(ValuesTest, FlagsMatchByAnySharedBit) {
    std::vector<Sides> flags;
    // 5 is Left and Top. All has every bit set and therefore shares one, while None has no bit to
    // share.
    DoForAllFlags(Sides{5}, [&](Sides flag) { flags.push_back(flag); });
    EXPECT_THAT(flags, ElementsAre(Sides::Left, Sides::Top, Sides::All));
    EXPECT_EQ(CountBits(0xFF, 4), 4);
    // For a type narrower than int the shift wraps at 32, so position 32 reads bit 0 again and
    // counts it twice. The 64-bit value below has a real bit 32, which is clear.
    EXPECT_EQ(CountBits(uint8_t{1}, 33), 2);
    EXPECT_EQ(CountBits(int64_t{1}, 33), 1);
    EXPECT_EQ(TryParseToEnum<Sides>("left"), Sides::Left);
    EXPECT_THROW(ParseToEnum<Sides>("left"), std::invalid_argument);
}

TEST_F(ValuesTest, SelectionsKeepTheEarliestElement) {
    using Entry = std::pair<char, float>;
    const std::vector<Entry> entries = {{'a', 3}, {'b', NAN}, {'c', 7}, {'d', 7}, {'e', 3}};
    EXPECT_EQ(MaxElement(entries, &Entry::second).first, 'c');
    EXPECT_EQ(MinElement(entries, &Entry::second).first, 'a');
    EXPECT_THROW(MinElement(std::vector<Entry>(), &Entry::second), std::invalid_argument);
    // A NaN key never replaces and is never replaced; a lone element is taken without its key.
    EXPECT_EQ(MaxElement(std::vector<Entry>{{'n', NAN}, {'o', 1}, {'p', 2}}, &Entry::second).first, 'n');
    const auto unexpectedKey = [](const Entry&) {
        ADD_FAILURE();
        return 0.0f;
    };
    EXPECT_EQ(MaxElement(std::vector<Entry>{{'q', 1}}, unexpectedKey).first, 'q');
}

TEST_F(ValuesTest, LazySequencesFollowTheirSourceOnEveryWalk) {
    const auto walk = [](const auto& sequence) {
        std::vector<std::ranges::range_value_t<decltype(sequence)>> elements;
        std::ranges::copy(sequence, std::back_inserter(elements));
        return elements;
    };
    std::vector list = {11, 22, 13};
    const auto distinct = DistinctBy(list, [](int number) { return number / 10; });
    const auto parts = SplitList(list, 3);
    EXPECT_THAT(walk(distinct), ElementsAre(11, 22));
    EXPECT_THAT(walk(parts), ElementsAre(ElementsAre(11, 22, 13)));

    // The sequences refer to the list itself, so they survive a reallocation. 24 shares the key 2
    // with 22 and is left out, 35 brings the new key 3, and the last part may be short.
    list.insert(list.end(), {24, 35});
    EXPECT_THAT(walk(distinct), ElementsAre(11, 22, 35));
    EXPECT_THAT(walk(parts), ElementsAre(ElementsAre(11, 22, 13), ElementsAre(24, 35)));

    list.clear();
    EXPECT_TRUE(walk(distinct).empty());
    EXPECT_TRUE(walk(parts).empty());
}

TEST_F(ValuesTest, ListOperationsAreSafeAtTheEdges) {
    std::vector list = {1, 2, 3, 4, 5};
    EXPECT_EQ(GetValueAndRemove(list, 5, -1), -1);
    EXPECT_EQ(GetFirstAndRemove(list), 1);
    EXPECT_EQ(GetLastAndRemove(list), 5);
    EXPECT_FALSE(AddOnce(list, 3));
    EXPECT_TRUE(AddOnce(list, 0));
    std::vector<int*> pointers;
    // A null pointer is refused, so the list stays empty and the random pick returns null.
    EXPECT_FALSE(AddOnce(pointers, nullptr));
    EXPECT_EQ(RandomElement(pointers), nullptr);

    std::set<int> drawn;
    for (int draw = 0; draw < 50; ++draw) drawn.insert(RandomElementWhere(list, [](int number) { return number > 2; }));
    EXPECT_THAT(drawn, ElementsAre(3, 4));

    std::map<char, std::vector<int>> lists;
    AddSafelyToList(lists, 'a', 1);
    EXPECT_FALSE(RemoveSafelyFromList(lists, 'b', 1));
    EXPECT_TRUE(RemoveSafelyFromList(lists, 'a', 1));
    // The emptied list stays under a, and the failed removal has not created an entry for b.
    EXPECT_EQ(lists.size(), 1u);
}

TEST_F(ValuesTest, BoxesTouchAtTheirEdgesAndMovesStopShortOfThem) {
    const Rect obstacle{5, 5, 2, 2};
    EXPECT_TRUE(ContainsXY(obstacle, {7, 7}));
    EXPECT_FALSE(ContainsXY(obstacle, {7.001f, 7}));
    EXPECT_TRUE(IntersectsXY(obstacle, {0, 0, 2, 2}, {3, 3}));
    // The gap along x is 5 - 2 = 3, and the move stops 0.0085 short of the edge. The next one
    // moves down from 9 to 7 and loses the same margin.
    EXPECT_TRUE(EqualsXY(AllowableDistanceXY(obstacle, {0, 0, 2, 2}, {4, 0}, {1, 0}), Vec2(2.9915f, 0)));
    EXPECT_TRUE(EqualsXY(AllowableDistanceXY(obstacle, {0, 9, 2, 2}, {0, -2}, {0, -1}), Vec2(0, -1.9915f)));
    EXPECT_EQ(AllowableDistanceXY(obstacle, {0, 0, 2, 2}, {2, 0}, {1, 0}), Vec2(0));
    EXPECT_FALSE(EqualsXY(Vec2(0, 0), Vec2(0.00001f, 0)));  // Strictly below the epsilon.
    EXPECT_TRUE(EqualsXY(Vec3(0, 0, 1), Vec3(0.000009f, 0, 5)));

    Node* parent = Node::Create("Mirrored");
    Node* child = Node::Create("Child", parent);
    FlipX(parent);
    // The 4 is added in world space, so under the mirrored parent the local position becomes -4.
    AddPositionX(child, 4);
    EXPECT_EQ(child->LocalPosition(), Vec2(-4, 0));
}

}  // namespace
}  // namespace veltrix::core
