/*
 * Keeps the text values of one analytics event beside the static call that sends it. There is no
 * state, and the call takes plain text, so the compiler does not hold callers to these constants.
 */
#pragma once

#include "platform/analytics/AnalyticsValue.h"

namespace veltrix::game_services {

/// Sends "g_screen_action", and names what the screens pass to it.
class ScreenAction {
public:
    // These five ids also appear among those that ScreenTracker sends with "g_screen". Changing
    // one here alone would give the same screen two names across the two events.
    static constexpr char kScreenStore[] = "store";
    static constexpr char kScreenGetMoreLivesPopup[] = "get_more_lives_popup";
    static constexpr char kScreenGetMoreLivesAreYouSure[] = "get_more_lives_are_you_sure";
    static constexpr char kScreenOutOfMovesPopup[] = "out_of_moves_popup";
    static constexpr char kScreenOutOfMovesAreYouSure[] = "out_of_moves_are_you_sure";

    static constexpr char kActionItemTap[] = "item_tap";
    static constexpr char kActionNewGame[] = "new_game";
    static constexpr char kActionContinueGame[] = "continue_game";
    static constexpr char kActionRestartGame[] = "restart_game";
    // Sent as a different value from kActionRestartGame, so the two are not interchangeable.
    static constexpr char kActionRestart[] = "restart";
    static constexpr char kActionSettings[] = "settings";
    static constexpr char kActionGetMoreLives[] = "get_more_lives";
    static constexpr char kActionGetMoreMoves[] = "get_more_moves";
    static constexpr char kActionGetForCoins[] = "get_for_coins";
    static constexpr char kActionGetForRewarded[] = "get_for_rewarded";
    static constexpr char kActionCancel[] = "cancel";
    static constexpr char kActionMainScreen[] = "main_screen";

    static constexpr char kPlacementMainScreen[] = "main_screen";
    static constexpr char kPlacementWallet[] = "wallet";

    // An optional argument that is left out adds no parameter to the event.
    static void Send(std::string_view screen, std::string_view action, platform::OptionalText itemName = {},
                     platform::OptionalText placement = {});
};

}  // namespace veltrix::game_services
