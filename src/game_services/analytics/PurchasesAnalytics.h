#pragma once

#include "platform/analytics/AnalyticsValue.h"

namespace veltrix::game_services {

enum class InAppScreenImpressionState : int32_t { RegularPurchase, OfferPopup };

/// The events of the store and of the offer screens.
class PurchasesAnalytics {
public:
    static constexpr char kScreenStore[] = "store";
    static constexpr char kScreenDailyChallenge[] = "dc_screen";

    static constexpr char kActionClose[] = "close";
    static constexpr char kActionItemTap[] = "item_tap";
    static constexpr char kActionGetForCoins[] = "get_for_coins";
    static constexpr char kActionGetForRewarded[] = "get_for_rewarded";
    static constexpr char kActionRestart[] = "restart";

    static void SendInAppScreenResult(bool success, bool restore, std::string_view productId,
                                      platform::OptionalText itemName);
    static void SendInAppScreenClick(std::string_view productId, platform::OptionalText itemName);
    /// These two send nothing for an item without a product.
    static void SendInAppScreenImpression(std::string_view productId, platform::OptionalText itemName,
                                          InAppScreenImpressionState state, platform::OptionalText placement);
    static void SendInAppScreenAction(std::string_view productId, platform::OptionalText itemName,
                                      std::string_view action);

    /// The placement of a full-screen offer.
    static std::string GetHostScreen();
};

/// A store item's name as events carry it: without the store front's prefix.
std::optional<std::string> ItemNameParam(platform::OptionalText itemName);

}  // namespace veltrix::game_services
