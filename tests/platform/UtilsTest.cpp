/*
 * Covers the device utilities, their static counterpart, in-app updates, haptics and the metrics
 * service, all of which pass through named native modules. Tests set a module's answers first,
 * call the wrapper, and then compare the exact text of the calls that arrived. Two tests build a
 * service by hand rather than take the fixture's, so that they can see it refuse calls before
 * Initialize and accept them after. Taking the native calls also empties the record, so a take at
 * the start of a test discards what the platform's start left there.
 */
#include <nlohmann/json.hpp>

#include "core/container/ContainerExceptions.h"
#include "platform/device/NativeDevice.h"
#include "platform/metrics/QuilMetrics.h"
#include "platform/utils/IQuilUtils.h"
#include "platform/utils/InAppUpdate.h"
#include "platform/utils/QuilStaticUtils.h"
#include "platform/utils/QuilUtils.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::platform {
namespace {

using namespace testing;

class UtilsTest : public test::PlatformFixture {
protected:
    // The list mixes a hyphen and an underscore on purpose, since both spellings have to be
    // understood.
    UtilsTest() : PlatformFixture(Start::Now, {.language = "pt-BR,zh_TW"}) {}
    IQuilUtils& utils = Service<IQuilUtils>();
};

TEST_F(UtilsTest, ShowingTheStatusBarAppliesTheStoredStyleAgain) {
    utils.ShowStatusBar();
    utils.SetStatusBar(StatusBarStyle::Dark);
    // Default is not stored: the style read at the end is still Dark. That leaves two native
    // calls, one for setting Dark and one for showing the bar again after it was hidden.
    utils.SetStatusBar(StatusBarStyle::Default);
    utils.HideStatusBar();
    EXPECT_FALSE(utils.IsStatusBarShowLastInvoke());
    utils.ShowStatusBar();

    EXPECT_EQ(utils.StatusBar(), StatusBarStyle::Dark);
    EXPECT_THAT(TakeNativeCalls("QuilUtils"), ElementsAre("SetStatusBarStyle(false)", "SetStatusBarStyle(false)"));
}

TEST_F(UtilsTest, LanguagesComeInOrderAndInBothSpellings) {
    const std::vector<Language> languages = utils.GetDevicePreferredLanguages();
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[0].ToString(), "pt_BR");
    // The Taiwanese entry names no script, and Hant is added to it.
    EXPECT_EQ(languages[1].ToString(), "zh_TW_Hant");
    // The code is built from the first language alone and keeps the separator even though no
    // script follows.
    EXPECT_EQ(GetLocalizationCode(utils), "pt_BR_");
}

TEST_F(UtilsTest, OnlyTheNotificationPermissionIsReported) {
    std::vector<bool> answers;
    utils.RequestForNotificationsResult.Subscribe(this, [&](bool isGranted) { answers.push_back(isGranted); });

    // The camera's answer has to be ignored: with it the list would hold three entries instead of
    // two.
    SendNative("KPermissionRequestResult", R"({"permission":"android.permission.CAMERA","result":true})");
    utils.RequestPermissionForNotifications();
    // The first request is granted by default; the setting changes only the answer to the second.
    ConfigureNative("QuilUtils", R"({"notifications":false})");
    utils.RequestPermissionForNotifications();
    RunFrames();

    EXPECT_THAT(answers, ElementsAre(true, false));
}

// A misspelt method or a wrong type on either side of the bridge throws.
TEST_F(UtilsTest, EveryQueryMeetsItsNativeMethod) {
    // Each module is given a value that differs from its default answer, so a query that missed
    // its method could not pass by luck.
    ConfigureNative("Ads", R"({"seconds_since_crash":90})");
    ConfigureNative("EnginePlugin", R"({"volume":0})");
    ConfigureNative("QuilUtils", R"({"launch_parameters":{"from":"icon"}})");
    ConfigureNative("AppUpdatePlugin", R"({"ready":true})");

    EXPECT_EQ(utils.SecondsFromLastCrash(), 90);
    // No such event is on record, and -1 says so, which keeps it apart from 0 seconds ago.
    EXPECT_EQ(utils.SecondsFromLastAnr(), -1);
    EXPECT_GT(utils.GetAvailableDiskCapacityBytes(), 0);
    // Mute is not a setting of its own here: volume 0 reads as mute.
    EXPECT_TRUE(utils.IsStreamMute(3));
    EXPECT_EQ(utils.GetStreamVolume(3), 0);
    EXPECT_EQ(QuilStaticUtils::GetLaunchParametersDictionary()["from"], "icon");
    EXPECT_FALSE(QuilStaticUtils::IsDarkMode() || QuilStaticUtils::IsDebugBuild());
    EXPECT_EQ(QuilStaticUtils::GetDeviceScale(), GetNativeScale());
    // The operator stops at the first false, so the install is tried only after the module has
    // reported that an update is ready, in the order checked below.
    EXPECT_TRUE(InAppUpdate::IsUpdateReadyToInstall(LogTag("[update]")) &&
                InAppUpdate::TryToInstallUpdate(LogTag("[update]")));
    EXPECT_THAT(TakeNativeCalls("AppUpdatePlugin"), ElementsAre("IsUpdateReadyToInstall()", "InstallUpdate()"));

    // The screen name is lower-cased on its way to the module.
    utils.SetActiveScreenToModule("MainMenu", true);
    EXPECT_THAT(TakeNativeCalls("Ads"), Contains("SetAppScreen(mainmenu)"));
    NativeHaptics::Vibrate(30, 60);
    // The pattern crosses the bridge as its number, 3 for Failure, so reordering the enum would
    // play a different pattern.
    NativeHaptics::PlayPattern(HapticPattern::Failure);
    EXPECT_THAT(TakeNativeCalls("Haptics"), ElementsAre("Vibrate(30, 60)", "PlayPattern(3)"));
    QuilStaticUtils::RestartApp();
    EXPECT_TRUE(Desktop().IsRestartRequested());
}

TEST_F(UtilsTest, TheRemoteNotificationsTokenIsTheOneLastAnnouncedWithoutAskingTheNativeSide) {
    // Drops the calls made while the platform started; otherwise the empty list expected at the
    // end could not be met.
    TakeNativeCalls("QuilUtils");
    EXPECT_EQ(utils.GetRemoteNotificationsToken(), "");
    // Registering alone brings no token: it stays empty until an announcement.
    utils.RegisterForRemoteNotifications();
    EXPECT_EQ(utils.GetRemoteNotificationsToken(), "");
    // Raising the service's own event plays the part of the announcement. The service remembers
    // the value itself, and a later one replaces it.
    utils.RemoteNotificationsTokenUpdated.Raise("first");
    utils.RemoteNotificationsTokenUpdated.Raise("second");
    EXPECT_EQ(utils.GetRemoteNotificationsToken(), "second");
    EXPECT_THAT(TakeNativeCalls("QuilUtils"), IsEmpty());
}

// The static values come from one implementation, which a platform without the native modules replaces.
TEST_F(UtilsTest, TheStaticValuesComeFromTheImplementationSetAndTheNativeOneOtherwise) {
    // The answers differ from the native ones, dark mode and debug build among them, so each check
    // tells which side replied.
    struct Stand final : IQuilStaticUtils {
        bool IsDarkMode() override { return true; }
        float GetDeviceScale() override { return 3; }
        std::string GetLaunchParametersJson() override { return R"({"from":"push"})"; }
        std::string GetDeeplink() override { return "veltrix://level/7"; }
        void ResetDeeplink() override {}
        bool IsDebugBuild() override { return true; }
        bool IsDebugModuleApi() override { return false; }
        void RestartApp() override {}
    };
    ConfigureNative("QuilUtils", R"({"launch_parameters":{"from":"icon"}})");
    QuilStaticUtils::SetImplementation(std::make_unique<Stand>());
    EXPECT_TRUE(QuilStaticUtils::IsDarkMode() && QuilStaticUtils::IsDebugBuild());
    EXPECT_FALSE(QuilStaticUtils::IsDebugModuleApi());
    EXPECT_EQ(QuilStaticUtils::GetDeviceScale(), 3);
    EXPECT_EQ(QuilStaticUtils::GetDeeplink(), "veltrix://level/7");
    EXPECT_EQ(QuilStaticUtils::GetLaunchParametersDictionary()["from"], "push");
    QuilStaticUtils::SetImplementation(nullptr);
    EXPECT_EQ(QuilStaticUtils::GetLaunchParametersDictionary()["from"], "icon");

    ConfigureNative("AppUpdatePlugin", R"({"ready":true})");
    // The mock says no to both questions although the module has an update ready, and it does not
    // even ask the module.
    InAppUpdateMock mock;
    EXPECT_FALSE(mock.IsUpdateReadyToInstall(LogTag("[update]")) || mock.TryToInstallUpdate(LogTag("[update]")));
    EXPECT_THAT(TakeNativeCalls("AppUpdatePlugin"), IsEmpty());
}

TEST_F(UtilsTest, TheUtilitiesAreReadyWithTheirImplementationAndRefuseCallsBefore) {
    RestartPlatform(Start::Later);
    QuilUtils wrapper;
    EXPECT_FALSE(wrapper.IsInitialized());
    EXPECT_THROW(wrapper.GetAvailableDiskMemoryBytes(), core::KNotInitializedException);
    const core::IKInitialize* sender = nullptr;
    // Subscribed before Initialize, so that the event is caught when it is raised. It must name
    // the wrapper itself as the sender, not the implementation behind it.
    wrapper.Initialized().Subscribe(this, [&](core::IKInitialize& service) { sender = &service; });

    wrapper.Initialize();
    // A second call has no effect: the module sees one RateInit, not two.
    wrapper.Initialize();
    EXPECT_TRUE(wrapper.IsInitialized());
    EXPECT_EQ(sender, &wrapper);
    EXPECT_THAT(TakeNativeCalls("Rate"), ElementsAre("RateInit()"));

    std::vector<RateDialogState> states;
    wrapper.RateDialogStateChanged.Subscribe(this, [&](RateDialogState state) { states.push_back(state); });
    SendNative("KRDialogStateChanged", R"({"state":"rated"})");
    // State names are matched letter by letter. "rated" is passed on, and "Rated" is dropped
    // without an event.
    SendNative("KRDialogStateChanged", R"({"state":"Rated"})");
    EXPECT_THAT(states, ElementsAre(RateDialogState::rated));
}

TEST_F(UtilsTest, MetricsReachTheirModuleOnlyOnceTheServiceHasStarted) {
    // Built by hand and not yet initialised, so both calls have to throw before anything reaches
    // the module.
    QuilMetrics metrics;
    EXPECT_THROW(metrics.IncrementMetric("a", 1), core::KNotInitializedException);
    EXPECT_THROW(metrics.RegisterMetrics({}), core::KNotInitializedException);
    EXPECT_THAT(TakeNativeCalls("MetricsPlugin"), IsEmpty());

    metrics.Initialize();
    EXPECT_TRUE(metrics.IsInitialized());
    metrics.RegisterMetrics({Metric::Create("a", 0, MetricType::Lifetime)});
    // The cast picks the 64-bit overload, and a negative step is passed on unchanged.
    metrics.IncrementMetric("a", int64_t{-2});
    // A bool set on its own is sent as the word true, whereas a registered one is written as the
    // number 1.
    metrics.SetMetric("a", true);
    metrics.UnregisterMetric("a");
    metrics.ResetMetrics();
    EXPECT_THAT(TakeNativeCalls("MetricsPlugin"),
                ElementsAre(R"(RegisterMetrics([{"key": "a","value": 0,"ttl": "lifetime","type": "Int"}]))",
                            "IncMetric(a, -2)", "SetMetric(a, true)", "UnregisterMetric(a)", "ResetMetrics()"));
}

TEST(MetricsJsonTest, WritesEachKindOfValue) {
    EXPECT_EQ(QuilMetrics::ConvertMetricsToJson({}), "[]");
    // One metric of each kind: a bool becomes 1 and counts as Int, a float is Float, and a single
    // character is a String just like a text.
    EXPECT_EQ(QuilMetrics::ConvertMetricsToJson(
                  {Metric::Create("a", true, MetricType::Lifetime), Metric::Create("b", 1.5f, MetricType::SessionNs),
                   Metric::Create("c", "x", MetricType::Session), Metric::Create("d", 'y', MetricType::Session)}),
              R"([{"key": "a","value": 1,"ttl": "lifetime","type": "Int"},)"
              R"({"key": "b","value": 1.5,"ttl": "sessionNs","type": "Float"},)"
              R"({"key": "c","value": "x","ttl": "session","type": "String"},)"
              R"({"key": "d","value": "y","ttl": "session","type": "String"}])");
    // A lifetime outside the named ones has no text to write, so the conversion throws rather than
    // emit a broken entry.
    EXPECT_THROW(QuilMetrics::ConvertMetricsToJson({Metric::Create("a", 0, MetricType{3})}), std::out_of_range);
}

}  // namespace
}  // namespace veltrix::platform
