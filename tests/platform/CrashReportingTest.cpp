/*
 * Feeds exceptions, log lines and raw stack traces into the crash reporter and checks what leaves
 * it. Some tests swap in a logger that only collects messages; Record has to run before the calls
 * they check, since messages go to whichever implementation is set at that moment. The journal
 * test keeps the platform's own implementation, because it reads the file at the far end of the
 * path. The last test needs no platform and calls the Android trace parser directly.
 */
#include "core/files/File.h"
#include "engine/base/Log.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/crash/QuilCrashlytics.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::platform {
namespace {

using namespace testing;

class CrashReportingTest : public test::PlatformFixture {
protected:
    struct Logger : IQuilExceptionLogger {
        void LogException(std::string_view message, std::string_view) override { messages.emplace_back(message); }
        std::vector<std::string> messages;
    };

    // The reference is taken before the logger is moved. Moving a unique_ptr leaves the object
    // where it is, so the vector stays readable for as long as QuilCrashlytics holds this logger,
    // and dangles once another one replaces it.
    static const std::vector<std::string>& Record() {
        auto logger = std::make_unique<Logger>();
        const auto& messages = logger->messages;
        QuilCrashlytics::SetImplementation(std::move(logger));
        return messages;
    }
};

TEST_F(CrashReportingTest, ATraceIsReportedOncePlainlyAndOnceAsSpam) {
    const auto& messages = Record();
    // A hundred shared characters make traces equal: "two" differs from "one" only at character
    // 101 and is still marked as spam, and "three" is the third of its kind and is dropped. Empty
    // traces are not compared, so both of those pass unmarked.
    const std::string start(100, 'x');
    QuilCrashlytics::LogException("one", start + "a");
    QuilCrashlytics::LogException("two", start + "b");
    QuilCrashlytics::LogException("three", start);
    QuilCrashlytics::LogException("no trace", "");
    QuilCrashlytics::LogException("none either", "");

    EXPECT_THAT(messages, ElementsAre("one", "[spam] two", "no trace", "none either"));
}

TEST_F(CrashReportingTest, TheFirstComponentDecidesWhetherErrorsCount) {
    for (const bool errorAsNonFatal : {false, true}) {
        // The first component's choice holds until a restart, so each pass needs a fresh platform,
        // and after it a fresh logger.
        RestartPlatform();
        const auto& messages = Record();
        Node::Create("First")->AddComponent<QuilCrashlytics>(CrashReportSettings{.errorAsNonFatal = errorAsNonFatal});
        // The second component asks for errors in both passes, so a missing "error" in the first
        // pass shows that its wish is ignored.
        Node::Create("Second")->AddComponent<QuilCrashlytics>(CrashReportSettings{.errorAsNonFatal = true});

        Log::Warning("warning");
        Log::Error("error");
        Log::Write(LogLevel::Exception, "exception\nA.B ()");

        EXPECT_EQ(Join(messages, ","), errorAsNonFatal ? "error,exception" : "exception");
    }
}

TEST_F(CrashReportingTest, AReportReachesTheJournalWithItsLog) {
    TolvaneAnalytics::LogToFirebase("level 7");
    TolvaneAnalytics::SetFirebaseCustomValue("screen", "game");
    QuilCrashlytics::LogException(" Overflow : too: big ", "Board.Tap ()");
    QuilCrashlytics::LogException("plain", "");

    EXPECT_THAT(
        core::File::ReadAllText(DataFolder() / "native/crashes.jsonl"),
        AllOf(HasSubstr(R"json({"message":"Overflow : too: big. Board.Tap ()","frames":["Board.Tap (Board:0)"],)json"
                        R"("keys":{"screen":"game"},"log":["level 7"])"),
              HasSubstr(R"("Exception : plain. ")")));
}

TEST(StackTraceTest, TheFirstLineChoosesHowFramesAreRead) {
    const auto parse = &QuilExceptionLoggerAndroid::ParseStackTraceString;
    const std::string withFile = "Game.Board.Tap (int x) in src/Board.cpp:42";
    const std::string withoutFile = "Game.Loop.Run ()";

    // A file on the first line makes a file compulsory: the Run line is skipped, and an unknown
    // file name becomes the class name with its line number, 3, kept.
    EXPECT_THAT(parse(withFile + "\n" + withoutFile + "\nA.B () in /<filename unknown>:3"),
                ElementsAre(StackFrame{"Game.Board", "Tap", "Board.cpp", 42}, StackFrame{"A", "B", "A", 3}));
    // Without a file on the first line, later files are ignored too: Board.cpp:42 turns into
    // Game.Board and 0.
    EXPECT_THAT(
        parse(withoutFile + "\nnoise\n" + withFile),
        ElementsAre(StackFrame{"Game.Loop", "Run", "Game.Loop", 0}, StackFrame{"Game.Board", "Tap", "Game.Board", 0}));
    // A first line that fits neither form ends the parse, even with a good frame below it.
    EXPECT_THAT(parse("noise\n" + withFile), IsEmpty());
    EXPECT_THAT(parse(std::string(200'000, 'x') + withFile), IsEmpty());
}

}  // namespace
}  // namespace veltrix::platform
