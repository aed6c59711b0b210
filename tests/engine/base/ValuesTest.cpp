/*
 * Covers the small value types and the engine-wide services: type and enumeration names, the
 * ordered map, parsing, dates, preferences and background work. The clock, preferences and log are
 * reached through static calls, so these tests share the engine that the fixture provides. The
 * preference tests plant or damage the file in the data folder and restart the engine, since a
 * restart is what makes it read the file again.
 */
#include <fstream>

#include <sys/stat.h>

#include "engine/base/Clock.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Preferences.h"
#include "engine/base/TypeKey.h"
#include "engine/base/Workers.h"
#include "support/engine/EngineTest.h"
#include "support/engine/RefusedFile.h"

namespace veltrix::test {
namespace {

using ValuesTest = EngineTest;

enum class Fruit : uint8_t { Apple = 1, Pear = 40 };

struct IShape {
    virtual ~IShape() = default;
};
struct Polygon : Object, IShape {};
struct Square : Polygon {};

TEST_F(ValuesTest, TypesAndEnumerationsKnowTheirNames) {
    EXPECT_EQ(TypeKey::Of<Square>().Name(), "Square");
    EXPECT_TRUE(TypeKey::Of<Square>().DerivesFrom(TypeKey::Of<IShape>()));
    EXPECT_FALSE(TypeKey::Of<Polygon>().DerivesFrom(TypeKey::Of<Square>()));
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
    // The fixed underlying type makes 200 a valid `Fruit` value without an enumerator, and its
    // name is then the number.
    EXPECT_EQ(EnumName(Fruit{200}), "200");
    EXPECT_EQ(ParseEnum<Fruit>("apple", true), Fruit::Apple);
    EXPECT_EQ(ParseEnum<Fruit>("apple"), std::nullopt);
}

TEST_F(ValuesTest, OrderedMapKeepsInsertionOrderThroughErasing) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.erase("c");
    // An erased key comes back at the end, while assigning to a present key, as with "b", keeps
    // its place.
    map["c"] = 4;
    map["b"] = 5;
    EXPECT_THAT(map, testing::ElementsAre(std::pair("a", 2), std::pair("b", 5), std::pair("c", 4)));
}

TEST_F(ValuesTest, ParsingAndRoundingHandleTheirEdges) {
    // Halves go to the even neighbour, and a value outside the range of int stops at its limit.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(1e30), INT32_MAX);
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("12x"), std::nullopt);
    EXPECT_EQ(Color::Parse("#F80")->ToHexRgba(), "FF8800FF");
    EXPECT_EQ(Color::Parse("#12345"), std::nullopt);
    // The stray byte is not valid UTF-8 and becomes the replacement character. `Truncate` counts
    // code points, not bytes: the three it keeps take six bytes.
    EXPECT_EQ(ToUtf8(ToUtf32("añ€😀\xFF")), "añ€😀\uFFFD");
    EXPECT_EQ(Truncate("añ€😀", 3), "añ€");
}

TEST_F(ValuesTest, DatesFollowTheCalendarAndTheSetZone) {
    EXPECT_EQ(DateTime::From(1970, 1, 1), DateTime::UnixEpoch());
    // January 31 has no counterpart in February, so the day falls back to the month's last, the
    // 29th in a leap year.
    EXPECT_EQ(DateTime::From(2024, 1, 31).AddMonths(1), DateTime::From(2024, 2, 29));
    // The offset is taken off to reach universal time: 12:00 at +01:30 is 10:30.
    EXPECT_EQ(DateTime::Parse("2026-03-14T12:00:00.5+01:30"), DateTime::From(2026, 3, 14, 10, 30).AddSeconds(0.5));
    EXPECT_EQ(DateTime::Parse("2026-02-30"), std::nullopt);
    EXPECT_EQ(DateTime{INT64_MAX}.AddDays(1e30), DateTime::MaxValue());

    // 23:00 universal time is 01:00 the next day in a zone two hours ahead, and `RunFor` adds the
    // second.
    Clock::SetManual(DateTime::From(2026, 3, 14, 23), TimeSpan::FromHours(2));
    RunFor(1);
    EXPECT_EQ(DateTime::Now().ToString(), "2026-03-15T01:00:01");
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
}

TEST_F(ValuesTest, PreferencesSurviveARestartAndAGarbledFile) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("volume", 1);
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // A key that holds another type counts as absent for this getter and yields the default.
    EXPECT_EQ(Preferences::GetString("count", "other type"), "other type");

    std::ofstream(DataFolder() / "preferences.json") << "[1,";
    RestartEngine();
    EXPECT_FALSE(Preferences::HasKey("count"));
}

// A pipe or a device at the name would hold the start or fill the memory, and a link at the staging name would carry
// the save out of the folder.
TEST_F(ValuesTest, PreferencesAreReadOnlyFromAFileAndWrittenOnlyIntoTheFolder) {
    const TemporaryFolder outside;
    const auto file = DataFolder() / "preferences.json";
    std::ofstream(outside.Path() / "precious") << "precious";
    for (const auto& plant :
         std::initializer_list<std::function<void()>>{[&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
                                                      [&] { std::filesystem::create_symlink("/dev/zero", file); }}) {
        // Clears the regular file that the previous round saved, as neither plant can be made over
        // an existing name. The staging link can be made again because the save left nothing
        // there.
        std::filesystem::remove(file);
        plant();
        std::filesystem::create_symlink(outside.Path() / "precious", file.string() + ".tmp");
        RestartEngine();
        EXPECT_FALSE(Preferences::HasKey("count"));
        Preferences::SetInt("count", 4);
        Preferences::Save();
        // `symlink_status` looks at the name itself, so a link to a regular file would not pass.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
        RestartEngine();
        EXPECT_EQ(Preferences::GetInt("count"), 4);
    }
    std::ifstream precious(outside.Path() / "precious");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(precious), {}), "precious");
}

// A file that the system will not give (a permission, a failing disk) may hold the player's settings: the defaults
// that the run starts from must not replace it at the next save.
TEST_F(ValuesTest, PreferencesThatTheSystemRefusesAreKeptAsTheyAreForTheRun) {
    std::vector<std::string> errors;
    Log::Received().Subscribe(this, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    {
        const RefusedFile refused(DataFolder() / "preferences.json", R"({"count": 3})");
        RestartEngine();
        EXPECT_FALSE(Preferences::HasKey("count"));
        Preferences::SetInt("count", 4);
        Preferences::Save();
        // The run still sees its own change in memory, though the file does not take it.
        EXPECT_EQ(Preferences::GetInt("count"), 4);
        RestartEngine();
        EXPECT_TRUE(refused.IsAsItWas());
    }
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("preferences")));
    // With the refusal over, the original 3 is read, which shows that the 4 was not written later
    // either.
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
}

TEST_F(ValuesTest, WorkersCompleteOnTheMainThreadInStartingOrderUnlessOrphaned) {
    std::vector<int> results;
    auto orphan = std::make_unique<Object>();
    const auto record = [&](int value) { results.push_back(Workers::IsMainThread() ? value : -1); };
    // `usleep` returns 0, so this gives 1, but about 20 ms after the other two could finish. Its
    // result must still come first.
    Workers::Compute<int>([] { return usleep(20'000) + 1; }, {this, record});
    Workers::Compute<int>([] { return 2; }, {orphan.get(), record});
    Workers::Compute<int>([] { return 3; }, {this, record});
    orphan.reset();
    RunFrames();
    EXPECT_THAT(results, testing::ElementsAre(1, 3));
}

}  // namespace
}  // namespace veltrix::test
