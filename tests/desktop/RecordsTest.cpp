/*
 * Checks what the desktop platform keeps under the data folder's "native" directory, and how it
 * names locales. Tests act through the platform services, restart the platform to stand for the
 * next run over the same folder, and then read the files or module state back. Several replace a
 * module's file or the whole directory first, to prove that a start neither hangs, nor writes
 * elsewhere, nor loses what was kept.
 */
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "core/files/File.h"
#include "desktop/Locale.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/app/IQuilAppController.h"
#include "platform/device/NativeDevice.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "support/engine/RefusedFile.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::desktop {
namespace {

using namespace testing;
using namespace platform;

class RecordsTest : public test::PlatformFixture {
protected:
    // A missing file reads as empty text, so a check for content fails on it while a check for
    // absence passes.
    std::string Read(const std::string& name) const {
        const std::string path = DataFolder() / "native" / name;
        return core::File::Exists(path) ? core::File::ReadAllText(path) : "";
    }
};

TEST_F(RecordsTest, AJournalStaysWithinItsLimitAndKeepsTheLatest) {
    const Journal journal(DataFolder() / "native/small.jsonl", 200);
    // The entries take at least 1,290 characters together, from 12 for {"number":0} to 13 for
    // {"number":99}, so a limit of 200 forces the journal to roll over several times.
    for (int i = 0; i < 100; ++i) journal.Append({{"number", i}});
    journal.Append({{"huge", std::string(500, 'x')}});

    // The 500-character entry cannot fit within the limit. It is left out and must not push out
    // the latest entry that does fit.
    EXPECT_THAT(Read("small.jsonl"), AllOf(SizeIs(Le(200)), HasSubstr(R"("number":99)")));
    // The previous part is kept under ".1". Being more than half full shows that the journal rolls
    // over when space runs out, not earlier.
    EXPECT_THAT(Read("small.jsonl.1"), SizeIs(AllOf(Gt(100), Le(200))));
}

TEST_F(RecordsTest, AnalyticsAreRecordedUntilThePlayerSaysNo) {
    TolvaneAnalytics::SetCommonParam("coins", "400");
    TolvaneAnalytics::SetCommonParam("gone", "1");
    TolvaneAnalytics::RemoveCommonParam("gone");
    // Holds a control character and a byte that is never valid in UTF-8. The first is recorded as
    // a space; the expected prefix stops before the second.
    TolvaneAnalytics::Create("first").AddParam("odd", "a\x01z\xff").Send();

    Service<IQuilAppController>().ShowPrivacyPreferences();
    Overlays().Press("Toggle");
    // The refusal has to outlast the run, so the second event is sent after a restart.
    RestartPlatform();
    TolvaneAnalytics::Create("second").Send();

    EXPECT_FALSE(Service<IQuilAppController>().IsConsentAccepted());
    // The closing brace belongs to the check: "coins" is the sole common parameter, so the removed
    // one is really gone.
    EXPECT_THAT(Read("analytics.jsonl"), AllOf(StartsWith(R"({"name":"first","params":{"odd":"a z)"),
                                               HasSubstr(R"("common":{"coins":"400"})"), Not(HasSubstr("second"))));
}

// Whoever can write to the folder may put a pipe, a device or a link at a module's names; the start goes on as on a
// first run, and nothing outside the folder changes.
TEST_F(RecordsTest, ModuleFilesAreOursAloneWhateverStandsAtTheirNames) {
    const test::TemporaryFolder outside;
    const auto native = [&](const std::string& name) { return (DataFolder() / "native" / name).string(); };
    const auto plant = [](const std::filesystem::path& target, const std::string& at) {
        // Creating a link fails if the name is taken, so the module's own file goes first.
        std::filesystem::remove(at);
        std::filesystem::create_symlink(target, at);
    };
    for (const char* name : {"staged", "journal"}) core::File::WriteAllText(outside.Path() / name, "precious");
    std::filesystem::remove(native("Lifecycle.json"));
    // Opening a pipe for reading blocks until somebody writes to it, so a start that simply opened
    // this name would hang.
    ASSERT_EQ(::mkfifo(native("Lifecycle.json").c_str(), 0600), 0);
    // This device never reaches an end, so reading it whole would not finish.
    plant("/dev/zero", native("Id.json"));
    // Saving by way of a temporary name must not write through a link planted at that name.
    plant(outside.Path() / "staged", native("Id.json.tmp"));
    plant(outside.Path() / "journal", native("analytics.jsonl"));

    RestartPlatform();
    TolvaneAnalytics::Create("after").Send();
    RunFrames();

    for (const char* name : {"staged", "journal"}) {
        EXPECT_EQ(core::File::ReadAllText(outside.Path() / name), "precious") << name;
    }
    for (const char* name : {"Lifecycle.json", "Id.json"}) {
        // `symlink_status` does not follow links, so a link to a regular file would fail here: the
        // planted entries must have been replaced.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(native(name)))) << name;
    }
    EXPECT_THAT(Read("Id.json"), HasSubstr("kuid"));
}

// A link in place of the modules' folder would carry their records and journals out of the data folder.
TEST_F(RecordsTest, NoRecordIsWrittenThroughALinkInPlaceOfTheModulesFolder) {
    const test::TemporaryFolder outside;
    std::filesystem::remove_all(DataFolder() / "native");
    std::filesystem::create_directory_symlink(outside.Path(), DataFolder() / "native");
    RestartPlatform();
    TolvaneAnalytics::Create("after").Send();
    RunFrames();
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
}

// A module's file that the system will not give may hold what it keeps between runs, such as the player's id: the
// fresh state that the run starts from must not replace it.
TEST_F(RecordsTest, AModuleFileThatTheSystemRefusesIsKeptAsItIsForTheRun) {
    const std::string kept = Read("Id.json");
    ASSERT_THAT(kept, HasSubstr("kuid"));
    std::vector<std::string> logged;
    // Collects errors alone, to check that the refusal is reported with the file's name.
    Log::Received().Subscribe(this, [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) logged.emplace_back(line);
    });
    {
        // The block confines the refusal to one run: `refused` is destroyed at its end, before the
        // second restart reads the file again.
        const test::RefusedFile refused(DataFolder() / "native/Id.json", kept);
        RestartPlatform();
        RunFrames();
        EXPECT_TRUE(refused.IsAsItWas());
    }
    EXPECT_THAT(logged, Contains(HasSubstr("Id.json")));
    RestartPlatform();
    EXPECT_EQ(Read("Id.json"), kept);
}

TEST_F(RecordsTest, DeletingDataAsksFirstThenErasesTheRecordsAndQuits) {
    auto& app = Service<IQuilAppController>();
    int removals = 0;
    // The handler calls `done` at once, so the results can be checked right after the press.
    app.RemoveUserData.Subscribe(this, [&](Action done) {
        ++removals;
        done();
    });
    Service<IQuilZendesk>().SendTicketWithoutUI(0, "My secret", {});
    EXPECT_THAT(Read("tickets.jsonl"), HasSubstr("My secret"));

    app.ShowPrivacyRights();
    Overlays().Press("Delete");
    // The first "Delete" only brings up the question; the second one removes the data.
    EXPECT_EQ(removals, 0);
    Overlays().Press("Delete");
    EXPECT_EQ(removals, 1);
    // Joining both files checks them together, and it holds whether a file was deleted or emptied.
    EXPECT_THAT(Read("tickets.jsonl") + Read("Zendesk.json"), Not(HasSubstr("My secret")));

    EXPECT_EQ(TopOverlay(), "privacy_deleted");
    Overlays().Press("Close");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(RecordsTest, NotificationsStayScheduledUntilCancelled) {
    // Asks the module anew at each call, so the checks after the restart see the state of the new
    // run.
    const auto scheduled = [] { return Desktop().Module("Notifications").State()["scheduled"]; };
    NativeNotifications::RegisterChannel({.id = "game"});
    const int32_t first = NativeNotifications::Send({.title = "One"}, "game");
    const int32_t second =
        NativeNotifications::Send({.title = "Two", .fireTime = DateTime::From(2026, 3, 15, 18)}, "game");
    NativeNotifications::Cancel(first);
    RestartPlatform();

    // Cancelling the first survives the restart, as does the second, which is filed under its id
    // written as text.
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(scheduled()[std::to_string(second)]["fire_time"], "2026-03-15T18:00:00");
    NativeNotifications::CancelAll();
    EXPECT_TRUE(scheduled().empty());
}

TEST(LocaleTest, ReadsTheNamesOfBothWorlds) {
    // The expected parts are language, region and script. Letter case is normalised, encoding and
    // modifier are dropped, and zh_CN gains the script Hans from its region. "C" and "POSIX" name
    // no language and give an empty locale.
    const std::pair<const char*, Locale> cases[] = {
        {"de_DE.UTF-8@euro", {"de", "DE"}}, {"PT-br", {"pt", "BR"}}, {"zh-hant", {"zh", "", "Hant"}},
        {"zh_CN", {"zh", "CN", "Hans"}},    {"C.UTF-8", {}},         {"POSIX", {}},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(Locale::Parse(name), expected) << name;
    // With no language to go by, the preference falls back to American English.
    EXPECT_THAT(Locale::Preferred("C"), ElementsAre(Locale{"en", "US"}));
}

}  // namespace
}  // namespace veltrix::desktop
