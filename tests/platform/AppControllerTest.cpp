/*
 * Covers the start of the app controller and what it offers afterwards: consent, application
 * states, install date, server time, data removal and privacy answers. The platform is left
 * unstarted at first, so that a test can prepare the native answers before the wrappers ask for
 * them. Several tests restart the platform to see which values last beyond one run. Text with
 * links is tested on its own at the end.
 */
#include "core/time/KServerTime.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "platform/ads/AdsManager.h"
#include "platform/app/QuilAppController.h"
#include "platform/app/QuilTextWithLinks.h"
#include "platform/app/ServerTimeProvider.h"
#include "platform/utils/QuilUtils.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::platform {
namespace {

using namespace testing;

class AppControllerTest : public test::PlatformFixture {
protected:
    AppControllerTest() : PlatformFixture(Start::Later) {}
    static QuilAppController& App() { return Service<QuilAppController>(); }
};

TEST_F(AppControllerTest, EverythingButTheUtilitiesWaitsForConsent) {
    BindPlatform();
    std::vector<bool> answers;
    App().ConsentAccepted.Subscribe(this, [&](bool isAccepted) { answers.push_back(isAccepted); });

    // Binding alone makes exactly these consent calls. The other modules are started after the
    // answer, which takes a frame to arrive.
    EXPECT_THAT(TakeNativeCalls("Consent"),
                ElementsAre("ConsentInit()", "SubscribeOnConsentChanges()", "SubscribeOnDeleteUserData()"));
    EXPECT_FALSE(App().IsInitialized());
    EXPECT_TRUE(Service<QuilUtils>().IsInitialized());
    EXPECT_THAT(TakeNativeCalls("Ads"), IsEmpty());
    EXPECT_THAT(TakeNativeCalls("Config"), IsEmpty());

    RunFrames();
    EXPECT_TRUE(App().IsInitialized());
    EXPECT_THAT(TakeNativeCalls("Ads"), ElementsAre(R"(AdsInit({"logs":False}))"));
    // The first answer came with the start; a later change of mind is announced through the same
    // event.
    SendNative("KConsent", R"({"consent":false})");
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(AppControllerTest, StatesKeepTheirOrderAndUnknownOnesAreIgnored) {
    StartPlatform();
    std::vector<std::string> heard;
    App().AppStateChanged.Subscribe(this, [&](QuilAppState state) { heard.push_back(EnumName(state)); });
    // Both events write to one list, so that the order between application and session states is
    // checked too.
    App().SessionStateChanged.Subscribe(this, [&](QuilSessionState state) { heard.push_back(EnumName(state)); });

    Desktop().Send("KLApplicationStateChanged", R"({"state":"foreground"})");
    Desktop().Send("KLSessionStateChanged", R"({"state":"merged","id":1})");
    // State names are matched with their case, so "Started" is skipped, as is text that is not
    // JSON. Neither keeps the states after it from arriving.
    Desktop().Send("KLSessionStateChanged", R"({"state":"Started"})");
    Desktop().Send("KLSessionStateChanged", "not json");
    Desktop().Send("KLApplicationStateChanged", R"({"state":"background"})");
    RunFrames(2);

    EXPECT_THAT(heard, ElementsAre("foreground", "merged", "background"));
}

TEST_F(AppControllerTest, TheInstallDateIsFixedAtTheFirstRun) {
    ConfigureNative("QuilUtils", R"({"install_time_ms":1000})");
    StartPlatform();
    // 1000 milliseconds after the Unix epoch is one second past midnight on 1 January 1970.
    EXPECT_EQ(App().InstallDate(), DateTime::From(1970, 1, 1, 0, 0, 1));

    RestartPlatform();
    EXPECT_EQ(App().InstallDate(), DateTime::From(1970, 1, 1, 0, 0, 1));
}

// A first run with the clock a year ahead, then the clock put right: the install date is the present of the first
// read that finds it ahead, and stays that date as the clock goes on.
TEST_F(AppControllerTest, AnInstallDateAheadOfTheClockIsTakenAsThePresentAndKept) {
    ConfigureNative("QuilUtils", R"({"install_time_ms":1805025600000})");  // 2027-03-14 12:00 UTC
    Clock::SetManual(DateTime::From(2026, 3, 14, 12));
    StartPlatform();
    const DateTime installed = App().InstallDate();
    EXPECT_LE(installed, DateTime::UtcNow());
    // The clock was set to 12:00, so a date within the following minute was taken from it and not
    // from the native side, which is a year ahead.
    EXPECT_LT(installed, DateTime::From(2026, 3, 14, 12, 1));

    // The native date is still ahead on 20 March. A date worked out afresh would now move by six
    // days, so an equal one must have been kept.
    Clock::SetManual(DateTime::From(2026, 3, 20, 12));
    EXPECT_EQ(App().InstallDate(), installed);
    RestartPlatform();
    EXPECT_EQ(App().InstallDate(), installed);
}

TEST_F(AppControllerTest, AnUnknownInstallDateFallsBackToTheDataFolder) {
    // Read as a time, -1 would be the last millisecond of 1969. It has to be taken as "unknown"
    // instead.
    ConfigureNative("QuilUtils", R"({"install_time_ms":-1})");
    StartPlatform();
    // The date of the folder depends on the machine, so there is just a loose lower bound to
    // check.
    EXPECT_GT(App().InstallDate().Year(), 2020);
}

TEST_F(AppControllerTest, ServerTimeIsUsedOnlyWhenTheModuleGivesOne) {
    StartPlatform();
    std::vector<int64_t> updates;
    core::KServerTime::ServerTimeUpdated().Subscribe(this, [&](int64_t seconds) { updates.push_back(seconds); });

    EXPECT_THAT([] { ServerTimeProvider(nullptr); }, ThrowsMessage<std::invalid_argument>(StrEq("implementation")));
    // The provider is given a pointer to this object, so the object is declared first and outlives
    // it.
    QuilAppControllerAndroid native;
    const ServerTimeProvider provider(&native);
    ConfigureNative("Config", R"({"time_offset":3600})");
    RunFrames();
    EXPECT_NEAR((core::KServerTime::UtcNow() - DateTime::UtcNow()).TotalSeconds(), 3600, 1);
    EXPECT_TRUE(core::KServerTime::IsReliable());
    // Called for its effect and not its result: the flag read next tells how this latest reading
    // was obtained.
    provider.UtcNow();
    EXPECT_FALSE(provider.IsFallbackUsed());

    // The offset is in seconds, so this one lies some 285 years back. It is not believed: the
    // device clock is used and the time is marked unreliable.
    ConfigureNative("Config", R"({"time_offset":-9000000000})");
    RunFrames();
    EXPECT_EQ(core::KServerTime::UtcNow(), DateTime::UtcNow());
    EXPECT_FALSE(core::KServerTime::IsReliable());
    provider.UtcNow();
    EXPECT_TRUE(provider.IsFallbackUsed());
    // One entry, for 12:00 plus the 3600 seconds. Falling back to the device clock is not
    // announced as an update.
    EXPECT_THAT(updates, ElementsAre(DateTime::From(2026, 3, 14, 13).ToUnixSeconds()));

    RestartPlatform(Start::Later);
    // A module without the method must not be called at all, which is why the list of config calls
    // stays empty.
    ConfigureNative("Config", R"({"missing_methods":["GetActualDate"]})");
    StartPlatform();
    EXPECT_FALSE(core::KServerTime::IsReliable());
    EXPECT_THAT(TakeNativeCalls("Config"), IsEmpty());
}

TEST_F(AppControllerTest, DataRemovalFinishesWhenTheLastListenerHasAnswered) {
    StartPlatform();
    // With nobody listening there is nothing to wait for, so the removal is reported as finished
    // straight away.
    SendNative("KDeleteUserData");
    EXPECT_THAT(TakeNativeCalls("Consent"), ElementsAre("DeleteUserDataFinished()"));

    Action slowAnswer;
    App().RemoveUserData.Subscribe(this, [](Action done) { done(); });
    // Keeps its answer for later, while the listeners on both sides of it answer at once. The
    // native side must not be told anything until this one has answered as well.
    App().RemoveUserData.Subscribe(this, [&](Action done) { slowAnswer = done; });
    App().RemoveUserData.Subscribe(this, [](Action done) { done(); });
    SendNative("KDeleteUserData");
    EXPECT_THAT(TakeNativeCalls("Consent"), IsEmpty());

    slowAnswer();
    // A repeated answer must not count again, or the removal would be reported twice.
    slowAnswer();
    EXPECT_THAT(TakeNativeCalls("Consent"), ElementsAre("DeleteUserDataFinished()"));
}

TEST_F(AppControllerTest, PrivacyAnswersHaveFallbacks) {
    StartPlatform();
    ConfigureNative("Consent", R"({"region":3,"preferences_available":false})");
    EXPECT_EQ(App().GetRegion(), QuilRegion::Brazil);
    EXPECT_FALSE(App().IsPrivacyPreferencesAvailable());

    // An unknown region number becomes Other. When the module cannot be asked about the
    // preferences, they are taken as available, so that the user is not kept from them.
    ConfigureNative("Consent", R"({"region":7,"missing_methods":["IsPrivacyPreferencesAvailable"]})");
    EXPECT_EQ(App().GetRegion(), QuilRegion::Other);
    EXPECT_TRUE(App().IsPrivacyPreferencesAvailable());
}

TEST_F(AppControllerTest, SettingsTapsGoOutThroughTheConsentModule) {
    StartPlatform();
    App().AppSettingsPressed();
    App().AppSettingsAboutPressed();
    EXPECT_THAT(Events(), ElementsAre(FieldsAre("app_settings_click", R"({"consent":true})"),
                                      FieldsAre("app_settings_about_click", R"({"consent":true})")));
}

TEST(QuilTextWithLinksTest, WrapsTheFirstOccurrenceOfEachLink) {
    // The blanks around the first link's words are trimmed, and its brackets are matched as plain
    // characters. "?" does not occur in the text, so it marks nothing, but its address is still
    // listed because addresses are kept by position.
    const QuilTextWithLinks text{"See Terms (v2) and Terms (v2).", {{"https://a", " Terms (v2) "}, {"https://b", "?"}}};
    EXPECT_EQ(text.Message(), "See <a>Terms (v2)</a> and Terms (v2).");
    EXPECT_THAT(text.Urls(), ElementsAre("https://a", "https://b"));

    // Words that are empty, or only blanks, mark nothing; the link is still listed.
    for (const char* words : {"", "  "}) {
        const QuilTextWithLinks blank{"See Terms.", {{"https://c", words}, {"https://a", "Terms"}}};
        EXPECT_EQ(blank.Message(), "See <a>Terms</a>.") << '"' << words << '"';
        EXPECT_THAT(blank.Urls(), ElementsAre("https://c", "https://a"));
    }
}

}  // namespace
}  // namespace veltrix::platform
