/*
 * Builds the in-app purchase events and hands them to the analytics layer. The four senders take
 * their product fields from one local helper, so "type" and "item_name" have the same form in each
 * event. Nothing is stored here: the host screen is read from the screen tracker at the moment of
 * the call.
 */
#include "game_services/analytics/PurchasesAnalytics.h"

#include "core/container/ProjectContext.h"
#include "game_services/Constants.h"
#include "game_services/analytics/ScreenTracker.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "ui/kit/text/LocalizationUtils.h"

namespace veltrix::game_services {

using platform::OptionalText;
using platform::TolvaneAnalytics;

namespace {

platform::AnalyticsParams Product(std::string_view productId, OptionalText itemName) {
    platform::AnalyticsParams params;
    params.emplace_back("type", productId);
    // Without a name the key is left out altogether, not sent empty.
    if (itemName) params.emplace_back("item_name", ItemNameParam(itemName));
    return params;
}

}  // namespace

void PurchasesAnalytics::SendInAppScreenResult(bool success, bool restore, std::string_view productId,
                                               OptionalText itemName) {
    TolvaneAnalytics::Create("inapp_screen_result")
        .AddParam("response", success ? "success" : "failed")
        .AddParam("restore", restore ? 1 : 0)
        .AddParams(Product(productId, itemName))
        .Send();
}

void PurchasesAnalytics::SendInAppScreenClick(std::string_view productId, OptionalText itemName) {
    TolvaneAnalytics::SendEvent("inapp_screen_click", Product(productId, itemName));
}

void PurchasesAnalytics::SendInAppScreenImpression(std::string_view productId, OptionalText itemName,
                                                   InAppScreenImpressionState state, OptionalText placement) {
    if (productId.empty()) return;
    TolvaneAnalytics::Create("inapp_screen_impression")
        .AddParams(Product(productId, itemName))
        .AddParam("state", static_cast<int32_t>(state))
        .AddParamIfNotNull("placement", placement)
        .Send();
}

void PurchasesAnalytics::SendInAppScreenAction(std::string_view productId, OptionalText itemName,
                                               std::string_view action) {
    if (productId.empty()) return;
    TolvaneAnalytics::Create("inapp_screen_action")
        .AddParams(Product(productId, itemName))
        .AddParam("action", action)
        .Send();
}

std::string PurchasesAnalytics::GetHostScreen() {
    const auto* const tracker = core::ProjectContext::GetInstance<ScreenTracker>();
    // The main screen stands in both when there is no tracker and when no host screen has opened
    // yet. The tracker is tested first because the second test reads through it.
    if (!tracker || !tracker->LastHostScreen()) return constants::screen_id::kMainScreen;
    const std::string& host = *tracker->LastHostScreen();
    // The tracker's id for the daily screen is replaced by "dc_screen", the name used for it here.
    // Any other host id passes through unchanged.
    return host == constants::screen_id::kDailyScreen ? kScreenDailyChallenge : host;
}

std::optional<std::string> ItemNameParam(OptionalText itemName) {
    // An absent name stays absent, so a caller can hand the result straight to AddParamIfNotNull.
    if (!itemName) return std::nullopt;
    return kit::StringUtils::RemoveStoreFrontPrefix(*itemName);
}

}  // namespace veltrix::game_services
