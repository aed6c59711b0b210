#include <gtest/gtest.h>

#include "liveops/tournaments/ui/TournamentsPromoPopups.h"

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

}  // namespace
}  // namespace veltrix::tournaments
