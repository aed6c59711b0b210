#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "game_data/profiles/UserProfileManager.h"
#include "platform/app/QuilAppController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/menu/options/OptionsWindowController.h"
#include "screens/menu/settings/LegacySettingsWindowController.h"
#include "support/ui/WindowTest.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::test {
namespace {

using namespace screens;

class OptionsWindowTest : public WindowTest {
protected:
    OptionsWindowTest() : profile(*TestContext::Get().BindNew<game_data::UserProfileManager>(Storage())) {}

    OptionsWindowView& OpenOptions() {
        return *Open<OptionsWindowController>(table_transitions::Present(), /*isPopup=*/false).WindowView();
    }

    static TableCellBase& Row(OptionsWindowView& view, OptionsButtonType type) {
        for (const Ref<TableBase>& table : view.Content().Tables()) {
            if (TableCellBase* cell = table->TryGetItem(type)) return *cell;
        }
        throw std::out_of_range("no row");
    }

    /// Handlers on the app's state and on the profile's ticket flag.
    int Followers() const {
        return platform::QuilAppController::GetInstance()->AppStateChanged.SubscriberCount() +
               profile.HasAnyZendeskTicketsChanged.SubscriberCount();
    }

    game_data::UserProfileManager& profile;
};

TEST_F(OptionsWindowTest, RowsFollowTheProfileOnlyWhileShownAndTheBackKeyIsDone) {
    const int followersBefore = Followers();
    OptionsWindowView& view = OpenOptions();
    EXPECT_EQ(Followers(), followersBefore + 2);
    EXPECT_FALSE(Row(view, OptionsButtonType::Zendesk).IsShown());
    EXPECT_FALSE(Row(view, OptionsButtonType::RestorePurchases).IsShown());
    EXPECT_FALSE(Row(view, OptionsButtonType::RemoveAds).IsShown()) << "no store";

    // The row comes with the first ticket, and the list closes up around it in the late step.
    profile.SetHasAnyZendeskTickets(true);
    EXPECT_TRUE(Row(view, OptionsButtonType::Zendesk).IsShown());
    EXPECT_TRUE(view.Content().IsLayoutDirty());
    RunFrames();
    EXPECT_FALSE(view.Content().IsLayoutDirty());

    // The back key is Done: the window goes, and with it its handlers.
    PressBack();
    RunFor(1);
    EXPECT_EQ(TopScreen(), "");
    EXPECT_EQ(Followers(), followersBefore);
}

TEST_F(OptionsWindowTest, ARowTapReachesTheControllerOnceAndNotWhileAnotherWindowHasTheInput) {
    OptionsWindowView& view = OpenOptions();
    int taps = 0;
    view.TableItemClick.Subscribe(this, [&](TableItem) { ++taps; });
    view.OnSubscribe();
    TapOn("options_about");
    RunFor(1);
    EXPECT_EQ(taps, 1);
    ASSERT_EQ(TopScreen(), "about");

    Row(view, OptionsButtonType::About).InvokeOnClick();
    EXPECT_EQ(taps, 1);
}

TEST_F(OptionsWindowTest, TheHelpDeskIsAskedAtShowAndAtEachReturnToTheForegroundAndAHelpTapNeedsNoSounds) {
    auto* app = platform::QuilAppController::GetInstance();
    // Past the help desk's own interval, so that each ask reaches it.
    const auto asked = [this] {
        RunFrames();
        std::vector<std::string> calls = TakeNativeCalls("Zendesk");
        Clock::Skip(TimeSpan::FromMinutes(2));
        return calls;
    };
    // The desk polls only for some days after it was opened.
    Service<platform::IQuilZendesk>().ShowHelpCenter(0);
    asked();
    OptionsWindowView& view = OpenOptions();
    EXPECT_THAT(asked(), testing::SizeIs(1));
    app->AppStateChanged.Raise(platform::QuilAppState::background);
    EXPECT_THAT(asked(), testing::IsEmpty()) << "the background is ignored";
    app->AppStateChanged.Raise(platform::QuilAppState::foreground);
    EXPECT_THAT(asked(), testing::SizeIs(1));

    // Without sounds the help centre opens within the tap, its lock already let go, telling that ads are on.
    ASSERT_TRUE(profile.IsAdsEnabled());
    Row(view, OptionsButtonType::Help).InvokeOnClick();
    EXPECT_FALSE(kit::InputLocker::IsLocked());
    EXPECT_THAT(TakeNativeCalls("Zendesk"), testing::ElementsAre(testing::AllOf(testing::HasSubstr("ShowHelpCenter("),
                                                                                testing::HasSubstr(R"("1003":"no")"))));
    RunFrames();
    ASSERT_THAT(Events("g_screen_action"), testing::SizeIs(1));
    EXPECT_EQ(Events("g_screen_action")[0].Param("action"), "help");
    EXPECT_EQ(Events("g_screen_action")[0].Param("screen"), "options");
}

// The legacy window keeps the switches above the option rows in one scroll, and reports the rows that lead out of the
// game and every auto-lock change, on top of what the rows and switches report themselves.
TEST_F(OptionsWindowTest, TheLegacySettingsStackTheSwitchesOverTheRowsAndReportTheirTaps) {
    LegacySettingsWindowView& view = *Open<LegacySettingsWindowController>(LegacySettingsData{}).WindowView();
    RunFrames(2);
    auto& wrap = dynamic_cast<LegacySettingsContentWrap&>(view.ContentWrap());
    const Node& switches = *wrap._settingsContent->GetNode();
    const Node& rows = *view.Content().GetNode();
    EXPECT_FLOAT_EQ(FrameOf(&rows).y - FrameOf(&switches).y, switches.Height() + wrap._spacing);
    EXPECT_FLOAT_EQ(wrap._scrollContentRect->Height(), switches.Height() + wrap._spacing + rows.Height());

    const auto actions = [this] {
        std::vector<std::string> sent;
        for (const desktop::AnalyticsEvent& event : Events("g_settings_action")) sent.push_back(event.Param("action"));
        return sent;
    };
    const bool wasOn = profile.IsAutolock();
    profile.SetIsAutolock(!wasOn);
    EXPECT_THAT(actions(), testing::ElementsAre(wasOn ? "autolock_off" : "autolock_on"));
    TapOn("options_about");
    RunFor(1);
    EXPECT_EQ(TopScreen(), "about");
    EXPECT_EQ(actions().back(), "about");

    // Its open data carry nothing: any two are one value.
    EXPECT_EQ(LegacySettingsData{}.ToString(), "Data { }");
    EXPECT_EQ(std::hash<LegacySettingsData>{}({}), std::hash<std::type_index>{}(typeid(LegacySettingsData)));
}

}  // namespace
}  // namespace veltrix::test
