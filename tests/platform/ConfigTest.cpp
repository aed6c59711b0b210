/*
 * Tests the two wrappers that receive their data from the native side, the remote configuration
 * and the A/B groups. Each is started with the module's own answer held back, after which the test
 * delivers JSON messages itself and checks what is taken, reported and announced. Reading a value
 * before the first data has arrived throws. A delivery that cannot be parsed is reported as a
 * handled failure and leaves the earlier data in place.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/Time.h"
#include "platform/ab/QuilAbController.h"
#include "platform/bridge/NativeClass.h"
#include "platform/bridge/QuilDispatcher.h"
#include "platform/bridge/QuilInitializationException.h"
#include "platform/config/QuilConfig.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::platform {
namespace {

using namespace testing;

struct Limits {
    int tries = 0;
    int delay = 0;
    std::vector<int> codes;
};

void to_json(Json& json, const Limits& limits) {
    json = {{"tries", limits.tries}, {"delay", limits.delay}, {"codes", limits.codes}};
}

void from_json(const Json& json, Limits& limits) {
    // at() throws when a key is absent, so a partial object has to be completed with defaults
    // before it can be read.
    limits = {json.at("tries"), json.at("delay"), json.at("codes")};
}

// The values count from 0, which matters below: the text "1" selects Warm, and a failed read
// leaves Plain.
enum class Palette { Plain, Warm, Cold };

/// One wrapper on its own, so that the test decides what arrives and when.
class NativeDataTest : public test::PlatformFixture {
protected:
    NativeDataTest() : PlatformFixture(Start::Later) {}

    /// Starts the wrapper, and withholds the desktop module's own answer from it.
    void StartUnanswered(core::IKInitialize& service) {
        QuilDispatcher::ModuleVersion();
        // Setting a handler returns the one before it. While none is set, whatever the module
        // sends during Initialize reaches nobody. The old one goes back afterwards, or the test's
        // own messages would be lost too.
        const JavaMessageHandler handler = Desktop().SetMessageHandler({});
        service.Initialize();
        Desktop().SetMessageHandler(handler);
    }
};

class ConfigTest : public NativeDataTest {
protected:
    void Begin(bool skipVersionCheck = false) {
        // emplace destroys the wrapper of the previous round before it builds the next.
        StartUnanswered(config.emplace(skipVersionCheck));
        config->ConfigUpdated.Subscribe(this, [this] { updateTimes.push_back(Time::RealNow()); });
    }
    // The configuration travels as a text inside the message, not as a nested object. dump()
    // escapes its quotes, so broken JSON can be delivered just as well.
    static void Deliver(const std::string& text) { SendNative("KConfigReceived", Json{{"config", text}}.dump()); }

    std::optional<QuilConfig> config;
    std::vector<double> updateTimes;
};

TEST_F(ConfigTest, OnlyACurrentConfigurationIsTakenWithinTheStartWindow) {
    // The current version is 1.5.0, and "1.5" does not match it. A refused delivery at 1 second
    // leaves the wrapper waiting until 3, when it goes on without a configuration. If nothing has
    // arrived by then it keeps waiting, and the delivery at 4 is taken without a matching version.
    const struct {
        const char* text;
        bool skipVersionCheck;
        double arrival;
        double update;
    } cases[] = {
        {R"({"config_app_version":"1.5.0"})", false, 1, 1},
        {R"({"config_app_version":"1.5"})", false, 1, 3},
        {"{}", false, 1, 3},
        {"{}", true, 1, 1},
        {"{}", false, 4, 4},
    };
    for (const auto& [text, skipVersionCheck, arrival, update] : cases) {
        RestartPlatform(Start::Later);
        updateTimes.clear();
        Begin(skipVersionCheck);
        RunFor(arrival);
        // Still not started at this point, even in the round that has already waited 4 seconds.
        EXPECT_THROW(config->GetConfigValue("key", 0), QuilInitializationException);
        Deliver(text);
        EXPECT_EQ(config->IsConfigLoaded(), arrival == update);
        // Long enough to carry the refused deliveries from 1 second past the end of the window at
        // 3.
        RunFor(4);
        EXPECT_THAT(updateTimes, ElementsAre(DoubleNear(update, 0.05))) << text;
        EXPECT_TRUE(config->IsInitialized());
    }
}

TEST_F(ConfigTest, ABadDeliveryIsReportedAndTheLastGoodOneStays) {
    Begin(true);
    // Two of the six are good, which gives two updates and four failures. "[]" is valid JSON but
    // counts as a parse error, because a configuration has to be an object.
    for (const char* text : {R"({"a":1})", "", "{broken", "[]", R"({"a":2})", "{broken"}) Deliver(text);

    EXPECT_EQ(updateTimes.size(), 2u);
    EXPECT_EQ(config->GetParamDictionaryJson(), R"({"a":2})");
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_THAT(failures[0].json, HasSubstr(R"("reason":"no_data","message":"empty config json from module")"));
    EXPECT_THAT(failures[2].json, HasSubstr(R"("source":"[config]","reason":"parse_error","object":"_configData")"));
}

TEST_F(ConfigTest, ValuesConvertWhereTheirTextAllows) {
    Begin(true);
    Deliver(R"({"text":"12","number":7,"half":2.5,"flag":true,"word":"False","minus":-1,"object":{}})");

    EXPECT_EQ(config->GetConfigValue("text", 0), 12);
    // Keys are matched with their case, so this one is missing. A missing key gives the default
    // and is not reported as a failure.
    EXPECT_EQ(config->GetConfigValue("Text", 5), 5);
    EXPECT_EQ(config->GetConfigValue("number", ""), "7");
    // The fraction is cut off, not rounded up to 3.
    EXPECT_EQ(config->GetConfigValue("half", 0), 2);
    EXPECT_EQ(config->GetConfigValue("half", 0.0f), 2.5f);
    EXPECT_EQ(config->GetConfigValue("flag", 0), 1);
    EXPECT_TRUE(config->GetConfigValue("number", false));
    EXPECT_FALSE(config->GetConfigValue("word", true));
    EXPECT_THAT(HandledFailures(), IsEmpty());

    int32_t value = 9;
    EXPECT_FALSE(config->TryGetValue("word", value));
    // A failed read sets the result to zero instead of leaving the 9 that was there.
    EXPECT_EQ(value, 0);
    // A negative number does not wrap round into a large unsigned one; the default is returned and
    // the failure reported.
    EXPECT_EQ(config->GetConfigValue("minus", 3u), 3u);
    EXPECT_EQ(config->GetConfigValue("object", "default"), "default");
    ASSERT_EQ(HandledFailures().size(), 3u);
    EXPECT_EQ(HandledFailures()[0].Param("object"), "word");
}

TEST_F(ConfigTest, AMergedReadKeepsDefaultsAndUnitesLists) {
    Begin(true);
    Deliver(R"({"good":{"tries":5,"delay":null,"codes":[2,3]},"bad":{"tries":"x"},"flat":1})");
    const Limits defaults{1, 10, {1, 2}};
    Limits limits;

    EXPECT_TRUE(config->TryGetMergedValue("good", defaults, limits));
    // The null delay keeps the default 10. The lists [1,2] and [2,3] are united without repeating
    // the 2.
    EXPECT_THAT(limits, FieldsAre(5, 10, ElementsAre(1, 2, 3)));
    for (const char* key : {"flat", "missing", "bad"}) EXPECT_FALSE(config->TryGetMergedValue(key, defaults, limits));
    // Three reads fail, but just one of them is reported.
    EXPECT_EQ(HandledFailures().size(), 1u);
}

class AbTest : public NativeDataTest {
protected:
    AbTest() {
        StartUnanswered(ab);
        // All three events write to one text, so a test can check their order as well as their
        // content.
        ab.GroupUpdated.Subscribe(this,
                                  [this](const auto& test, const auto& group) { heard += test + "=" + group + " "; });
        ab.GroupRemoved.Subscribe(this, [this](const auto& test) { heard += "-" + test + " "; });
        ab.ActualGroupsUpdated.Subscribe(this, [this](const auto& groups) { heard += "[" + Join(groups, ",") + "]"; });
    }

    std::string Assign(const std::string& json) {
        SendNative("KABTestUpdated", json);
        // Returns what this one assignment caused and empties the log for the next.
        return std::exchange(heard, {});
    }

    QuilAbController ab;
    std::string heard;
};

TEST_F(AbTest, AnnouncesOnlyWhatChanged) {
    EXPECT_THROW(ab.GetGroup("z"), QuilInitializationException);
    // Groups are announced in the order of the message, z before a, and the full list follows once
    // at the end.
    EXPECT_EQ(Assign(R"({"z":"1","a":"2"})"), "z=1 a=2 [1,2]");
    EXPECT_EQ(Assign(R"({"z":"1","a":"2"})"), "");
    EXPECT_EQ(Assign("{broken"), "");
    // Changed groups come first, then the removed test, then the list. An empty group is announced
    // but left out of the list, and it stays distinct from a test that has no group.
    EXPECT_EQ(Assign(R"({"a":"3","empty":""})"), "a=3 empty= -z [3]");
    EXPECT_EQ(ab.GetGroup("empty"), "");
    EXPECT_EQ(ab.GetGroup("z"), std::nullopt);
}

TEST_F(AbTest, AFirstAssignmentThatDoesNotParseStillStartsIt) {
    // Later broken messages are silent, but the first must still start the wrapper, or whatever
    // waits for it would wait for good. It starts with an empty list.
    EXPECT_EQ(Assign("{broken"), "[]");
    EXPECT_TRUE(ab.IsInitialized());
    EXPECT_THAT(HandledFailures().at(0).json, HasSubstr(R"("object":"abTestsJson","message":"{broken")"));
}

TEST_F(AbTest, AnEnumerationNamesItsTest) {
    Assign(R"({"Palette":"Cold"})");
    // The test is found by the name of the enumeration type, and its group is read as the name or
    // the number of a value.
    EXPECT_EQ(ab.GetGroup<Palette>(), Palette::Cold);
    Assign(R"({"Palette":"1"})");
    EXPECT_EQ(ab.GetGroup<Palette>(), Palette::Warm);

    Assign(R"({"Palette":"cold"})");
    Palette palette = Palette::Warm;
    // Value names are matched with their case. The failed read also replaces Warm with the zero
    // value, Plain.
    EXPECT_FALSE(ab.TryGetGroup(palette));
    EXPECT_EQ(palette, Palette::Plain);
}

}  // namespace
}  // namespace veltrix::platform
