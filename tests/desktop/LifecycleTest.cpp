/*
 * Takes the desktop platform through leaving, returning, closing and damaged files, and checks
 * what happens to sessions, ids, metrics and the screen. The clock is skipped while the game is in
 * the background, so the length of an absence is simulated. Restarting the platform keeps its
 * stored state, which the checks on ids and metrics rely on. Events of several kinds go into one
 * string, so their order among each other is checked too.
 */
#include <nlohmann/json.hpp>

#include "core/files/File.h"
#include "core/screen/ScreenUtils.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "platform/metrics/IQuilMetrics.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::desktop {
namespace {

using namespace testing;
using namespace platform;

class LifecycleTest : public test::PlatformFixture {
protected:
    static IQuilAppController& App() { return Service<IQuilAppController>(); }

    void Listen() {
        App().AppStateChanged.Subscribe(this, [this](auto state) { heard += EnumName(state) + " "; });
        App().SessionStateChanged.Subscribe(this, [this](auto state) { heard += EnumName(state) + " "; });
        App().EngineFocusChanged.Subscribe(this, [this](bool hasFocus) { heard += hasFocus ? "focus " : "blur "; });
    }

    // The skip must lie between the two calls, as it is the absence that the platform sees. The
    // events are taken out, so the next absence starts with an empty string.
    std::string LeaveFor(TimeSpan span) {
        Desktop().GoToBackground();
        Clock::Skip(span);
        Desktop().GoToForeground();
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(LifecycleTest, TheLengthOfAnAbsenceDecidesTheSession) {
    Listen();
    Application::SetFocused(false);
    Application::SetFocused(true);
    RunFrames();
    EXPECT_EQ(std::exchange(heard, {}), "blur focus ");

    // The session's fate is settled on return, after foreground: ten seconds merge into the old
    // session, while five minutes stop it and start a new one. Five minutes raise just the first
    // number, an hour both.
    EXPECT_EQ(LeaveFor(TimeSpan::FromSeconds(10)), "blur background may_stop foreground merged focus ");
    EXPECT_EQ(std::pair(App().SessionNumber(), App().SessionNs()), std::pair(1, 1));
    EXPECT_EQ(LeaveFor(TimeSpan::FromMinutes(5)), "blur background may_stop foreground stopped started focus ");
    EXPECT_EQ(std::pair(App().SessionNumber(), App().SessionNs()), std::pair(2, 1));
    LeaveFor(TimeSpan::FromHours(1));
    EXPECT_EQ(std::pair(App().SessionNumber(), App().SessionNs()), std::pair(3, 2));
}

TEST_F(LifecycleTest, ClosingEndsTheSessionAndIdsOutliveIt) {
    const std::string kuid = App().Kuid();
    const std::string installation = App().InstallationId();
    Listen();
    RestartPlatform();

    // On closing, stopped follows may_stop directly, without waiting for a return.
    EXPECT_EQ(heard, "blur background may_stop stopped ");
    EXPECT_EQ(App().SessionNumber(), 2);
    EXPECT_EQ(App().Kuid(), kuid);
    EXPECT_EQ(App().InstallationId(), installation);
    EXPECT_NE(kuid, installation);
}

TEST_F(LifecycleTest, StartsAtOnceOfflineAndWithDamagedState) {
    // The fixture's platform has to be gone before the state files are overwritten, and before
    // another one is installed with its own options.
    RestartEngine();
    for (const char* name : {"Lifecycle", "Id", "Consent", "QuilUtils", "Notifications"}) {
        core::File::WriteAllText(DataFolder() / "native" / (std::string(name) + ".json"), "{\"cut");
    }
    const auto overrides = DataFolder() / "config.json";
    core::File::WriteAllText(overrides, R"({"inapps":{"win_reward":50}})");
    DesktopPlatform::Install({.configFile = overrides, .offline = true});
    StartPlatform();

    EXPECT_LT(Time::RealNow(), 0.1) << "config_app_version must be the game's version";
    EXPECT_FALSE(Application::IsOnline());
    const Json inApps = Service<IConfigController>().GetConfigValue("inapps", Json());
    // The override names win_reward alone, so noads_style must come from the built-in
    // configuration: the two are merged inside inapps, not replaced as a whole.
    EXPECT_EQ(inApps["win_reward"], 50);
    EXPECT_EQ(inApps["noads_style"], 2);

    RestartEngine();
    // An array is valid JSON but no set of overrides, so the installation throws, as it does for a
    // file that does not exist.
    core::File::WriteAllText(overrides, "[]");
    EXPECT_THROW(DesktopPlatform::Install({.configFile = overrides}), std::runtime_error);
    EXPECT_THROW(DesktopPlatform::Install({.configFile = DataFolder() / "missing.json"}), std::runtime_error);
}

TEST_F(LifecycleTest, MetricsLastAsLongAsTheirPeriod) {
    const auto countOne = [] {
        auto& metrics = Service<IQuilMetrics>();
        // Registering a known metric again keeps its value, so each call adds one to what is
        // stored. This lets the same steps run after a restart too.
        metrics.RegisterMetrics({Metric::Create("s", 0, MetricType::Session),
                                 Metric::Create("ns", 0, MetricType::SessionNs),
                                 Metric::Create("all", 0, MetricType::Lifetime)});
        std::vector<int> values;
        for (const char* key : {"s", "ns", "all"}) {
            metrics.IncrementMetric(key, 1);
            values.push_back(Desktop().Module("MetricsPlugin").State()[key]["value"]);
        }
        return values;
    };
    countOne();
    EXPECT_THAT(countOne(), ElementsAre(2, 2, 2));
    RestartPlatform();
    // A restart begins a new session and clears s alone; the hour away clears ns as well, and all
    // counts on to 4.
    EXPECT_THAT(countOne(), ElementsAre(1, 3, 3));
    LeaveFor(TimeSpan::FromHours(1));
    EXPECT_THAT(countOne(), ElementsAre(1, 1, 4));

    Service<IQuilMetrics>().ResetMetrics();
    Service<IQuilMetrics>().SetMetric("all", 40);
    EXPECT_THAT(countOne(), ElementsAre(1, 1, 41));
    Service<IQuilMetrics>().UnregisterMetric("ns");
    EXPECT_FALSE(Desktop().Module("MetricsPlugin").State().contains("ns"));
    EXPECT_TRUE(Desktop().Module("MetricsPlugin").State().contains("all"));
}

TEST_F(LifecycleTest, TheScreenIsMeasuredThroughTheBridge) {
    std::vector<ScreenOrientation> turns;
    core::ScreenUtils::OrientationChanged().Subscribe(this, [&](ScreenOrientation turn) { turns.push_back(turn); });
    Screen::SetMetrics({.size = {844, 390}});
    ConfigureNative("CoreEngineUtils", R"({"status_bar":20,"keyboard":100})");
    RunFrames(2);

    EXPECT_THAT(turns, ElementsAre(ScreenOrientation::LandscapeLeft));
    // The keyboard raises the bottom edge to 100, and 390 - 20 - 100 leaves a height of 270.
    EXPECT_EQ(core::ScreenUtils::SafeAreaWithoutKeyboard(), (Rect{0, 100, 844, 270}));
}

}  // namespace
}  // namespace veltrix::desktop
