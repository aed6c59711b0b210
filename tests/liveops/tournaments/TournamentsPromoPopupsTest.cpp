#include <gtest/gtest.h>

#include "engine/ui/controls/Button.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/banner/TournamentsTimer.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/ui/TournamentsPromoPopups.h"
#include "support/liveops/tournaments/TournamentsScreensFixture.h"

namespace veltrix::tournaments {
namespace {

TEST(TournamentsPromoPopupScalerTest, PlacesThePartsFromTheTop) {
    const TournamentsPromoPopupScaler plain;
    // Title 30, content 156, timer 20, description 60.
    const TournamentsPromoPlacement cross = plain.ConfigureHeight(30, 156, 20, 60, false, true);
    EXPECT_EQ(cross.title, 44);
    EXPECT_EQ(cross.content, 98);
    EXPECT_EQ(cross.timer, 270);
    EXPECT_EQ(cross.text, 306);
    EXPECT_EQ(cross.popupHeight, 472);
    EXPECT_EQ(cross.buttonsBottom, 24);
    const TournamentsPromoPlacement twoButtons = plain.ConfigureHeight(30, 156, 20, 60, true, false);
    EXPECT_EQ(twoButtons.title, 32);
    EXPECT_EQ(twoButtons.popupHeight, 512);
    EXPECT_EQ(twoButtons.buttonsBottom, 16);

    const TournamentsPromoPlacement gradient =
        TournamentsPromoPopupWithGradientScaler().ConfigureHeight(30, 220, 60, false);
    EXPECT_EQ(gradient.content, 14);
    EXPECT_EQ(gradient.title, 256);
    EXPECT_EQ(gradient.text, 302);
    EXPECT_EQ(gradient.popupHeight, 520);
}

TEST(TournamentsPromoPopupScalerTest, KeepsItsMarginsInANarrowParent) {
    const TournamentsPromoPopupScaler plain;
    for (const auto& [parent, width] : {std::pair{320.f, 288.f}, {359.f, 327.f}, {800.f, 327.f}}) {
        EXPECT_EQ(plain.ConfigureWidth(parent), width) << parent;
        EXPECT_EQ(TournamentsPromoPopupWithGradientScaler().ConfigureWidth(parent), width) << parent;
    }
    EXPECT_EQ(plain.ConfigureWidth(std::nullopt), 327);
}

class TournamentsPromoPopupTest : public test::TournamentsScreensFixture {};

// The server's clock runs three hours behind the device's: the popup counts to the end as the server sees it.
TEST_F(TournamentsPromoPopupTest, TheTimerCountsOnTheServersClockAndTheBackKeyIsAClose) {
    TournamentEvent& tournament = WaitForTournament();
    const int64_t device = TimeStampController::DeviceUnixTime();
    Controller().TimeStamps()->UpdateTimeStamp(device - 3 * 3600);
    int closed = 0;
    auto* popup = Windows().Open<TournamentsPromoPopup>(
        TournamentsPromoPopupSettings{{.CurrentTournament = &tournament,
                                       .Placement = "start_screen",
                                       .DescriptionKey = Controller().Settings().PromoPopupDescriptionKey,
                                       .OnClosed = {this, [&] { ++closed; }},
                                       .NeedCloseButton = false},
                                      Optimize::ConvertFromUnixTimestamp(device + 2 * 3600 + 30)},
        true);
    ASSERT_NE(popup, nullptr);
    Settle();
    const auto* timer = popup->GetNode()->GetComponentInChildren<TournamentsTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->Text()->Text(), "5h 00m");

    ClearEvents();
    const int clicks = sounds.clicks;
    Windows().OnEscape()();
    Settle();
    ASSERT_EQ(Events("tournaments_screen_action").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen_action")[0].Param("action"), "close");
    EXPECT_EQ(sounds.clicks, clicks + 1);
    EXPECT_EQ(closed, 1);
    EXPECT_NE(TopScreen(), "tournaments_promo_popup");
}

}  // namespace
}  // namespace veltrix::tournaments
