/*
 * Gathers the identifiers, texts and layout numbers that the game's screens and services share,
 * grouped by use in nested namespaces. The strings are matched by their value outside the code, as
 * localization keys are against their tables, so a constant can be renamed freely while a changed
 * value breaks the match. Being inline, each constant is one object for the whole program. Equal
 * strings under different names are still separate arrays, so compare their contents and not their
 * addresses.
 */
#pragma once

#include <optional>

namespace veltrix::game_services::constants {

namespace screen_id {
inline constexpr char kSplash[] = "splash_window";
inline constexpr char kWinScreen[] = "win_screen";
// The same text as kGameScreenBanner among the ad placements, so the value alone does not tell a
// screen from a placement.
inline constexpr char kGameScreen[] = "game_screen";
inline constexpr char kGameOver[] = "game_over_screen";
inline constexpr char kTutorial[] = "tutorial";
inline constexpr char kOptions[] = "options";
inline constexpr char kSettings[] = "settings";
inline constexpr char kAbout[] = "about";
inline constexpr char kMainScreen[] = "main_screen";
inline constexpr char kDailyScreen[] = "daily_screen";
inline constexpr char kPfhScreen[] = "pfh_screen";
inline constexpr char kNoInternet[] = "no_internet";
inline constexpr char kBusyScreen[] = "busy_screen";
inline constexpr char kRestoreSuccess[] = "restore_purchase_success";
// Begins with the whole text of kRestoreSuccess, so the two can be told apart only by a full
// comparison, not by a prefix.
inline constexpr char kRestoreSuccessNoPurchases[] = "restore_purchase_success_no";
inline constexpr char kRestoreFailedError[] = "restore_purchase_error";
inline constexpr char kRestoreFailedOffline[] = "restore_purchase_offline";
inline constexpr char kSomethingWrong[] = "something_wrong";
inline constexpr char kSaveFailed[] = "save_failed";
inline constexpr char kSaveUnreadable[] = "save_unreadable";
inline constexpr char kSelectDifficulty[] = "select_difficulty";
inline constexpr char kSkipTutorial[] = "skip_tutorial_popup";
// Easily confused with kAreYouSure, whose value is the same without the ending "_popup".
inline constexpr char kRestartPopup[] = "are_you_sure_popup";
inline constexpr char kSecondChancePopup[] = "second_chance_popup";
inline constexpr char kStoreFrontWindow[] = "store";
inline constexpr char kMeTab[] = "me";
inline constexpr char kAreYouSure[] = "are_you_sure";
inline constexpr char kOutOfMovesPopup[] = "out_of_moves_popup";
// A separate id from both kOutOfMovesPopup and kAreYouSure, though its value joins words of the
// two.
inline constexpr char kOutOfMovesAreYouSure[] = "out_of_moves_are_you_sure";
inline constexpr char kStorePurchaseFailed[] = "store_purchase_failed";
inline constexpr char kPostcardScreen[] = "postcard_screen";
inline constexpr char kAchievements[] = "achievements";
inline constexpr char kMechanicTutorial[] = "mechanic_tutorial_popup";
}  // namespace screen_id

namespace ads_placements {
inline constexpr char kGameStartInterstitial[] = "game_start";
inline constexpr char kGameContinueInterstitial[] = "game_continue";
inline constexpr char kGameFinishInterstitial[] = "game_finish";
inline constexpr char kGameOnProgressInterstitial[] = "interstitial_on_progress";
// Extends the value of kGameOnProgressInterstitial, so a prefix match on that one would also catch
// this one.
inline constexpr char kGameOnProgressIsReadyFalseInterstitial[] = "interstitial_on_progress_is_ready_false";
inline constexpr char kGameHintRewarded[] = "game_hint";
// The value speaks of the second chance, not of game over; search for that text when looking for
// this placement in data.
inline constexpr char kGameOverRewarded[] = "second_chance";
// The versions have values of their own, so results for them stay apart from those of
// kGameOverRewarded.
inline constexpr char kGameOverRewardedV3[] = "second_chance_progressbar_v3";
inline constexpr char kGameOverRewardedV4[] = "second_chance_progressbar_v4";
inline constexpr char kGameEraserRewarded[] = "game_eraser";
inline constexpr char kGameMagicStickRewarded[] = "game_magicstick";
inline constexpr char kGameGridRewarded[] = "game_grid";
inline constexpr char kGameScreenBanner[] = "game_screen";
inline constexpr char kInAppGameEraser[] = "inapp_game_eraser";
// The value says "magicwand", while the rewarded placement of the magic stick says "magicstick".
// The two cannot be derived from one booster name.
inline constexpr char kInAppGameMagicWand[] = "inapp_game_magicwand";
inline constexpr char kInAppGameHint[] = "inapp_game_hint";
inline constexpr char kInAppGameGrid[] = "inapp_game_grid";
inline constexpr char kInAppSecondChance[] = "inapp_second_chance";
inline constexpr char kInAppShopCoins[] = "inapp_shop_coins";
inline constexpr char kInAppWinCoins[] = "inapp_win_coins";
inline constexpr char kWalletWidgetRewarded[] = "wallet_widget_rewarded";
}  // namespace ads_placements

namespace config_keys {
// The keys of this group share the prefix "gsinter_", which does not appear in the constants'
// names.
inline constexpr char kGameProgressInterDelayKey[] = "gsinter_delay";
inline constexpr char kGameProgressInterAffectedByAllIntersKey[] = "gsinter_inters";
inline constexpr char kGameProgressInterAffectedByRewardedKey[] = "gsinter_rewarded";
inline constexpr char kGameProgressInterAffectedByCrossPromoKey[] = "gsinter_crosspromo";
}  // namespace config_keys

namespace localization_keys {
inline constexpr char kWinScreenNextLevelTitleKey[] = "win_screen_next_level";
inline constexpr char kWinScreenContinueTitleKey[] = "win_screen_continue";
inline constexpr char kWinScreenMainTitleKey[] = "win_screen_main";
inline constexpr char kAlertNoInternetTitleKey[] = "um_no_internet_popup_title";
inline constexpr char kAlertNoInternetKey[] = "um_no_internet_popup_text";
inline constexpr char kAlertOkButtonKey[] = "common_ok";
inline constexpr char kVersionTextKey[] = "about_app_version";
inline constexpr char kRestoreSuccessTitle[] = "common_restore_purchases_success_popup_title";
inline constexpr char kRestoreSuccessBody[] = "common_restore_purchases_success_popup_body";
// The restore popup without products uses "not_found" in its text keys, but "success_no" in its
// screen id, so one cannot be built from the other.
inline constexpr char kRestoreNoProductsTitle[] = "common_restore_purchases_not_found_popup_title";
inline constexpr char kRestoreNoProductsBody[] = "common_restore_purchases_not_found_popup_body";
inline constexpr char kSomethingWrongTitle[] = "common_smth_wrong_popup_title";
inline constexpr char kSomethingWrongBody[] = "common_smth_wrong_popup_text";
inline constexpr char kSomethingWrongContact[] = "common_smth_wrong_popup_button";
inline constexpr char kSaveFailedTitle[] = "common_save_failed_popup_title";
inline constexpr char kSaveFailedBody[] = "common_save_failed_popup_text";
inline constexpr char kSaveUnreadableTitle[] = "common_save_unreadable_popup_title";
inline constexpr char kSaveUnreadableBody[] = "common_save_unreadable_popup_text";
inline constexpr char kOutOfMovesButtonKey[] = "out_of_moves_button";
// A key of its own beside kOutOfMovesButtonKey; the ending is part of the key and not a number to
// fill in.
inline constexpr char kOutOfMovesButtonOneKey[] = "out_of_moves_button_1";
inline constexpr char kSafetyNetOfferMovesKey[] = "safety_net_offer_moves";
inline constexpr char kRestartPopupTitle[] = "restart_popup_title";
inline constexpr char kRestartPopupBody[] = "restart_popup_body";
inline constexpr char kMainScreenButtonRestartGame[] = "main_screen_button_restart_game";
inline constexpr char kNoAdsCancelButton[] = "noads_cancel_button";
inline constexpr char kStorePurchaseFailedPopupTitleKey[] = "store_purchase_failed_popup_title";
inline constexpr char kStorePurchaseFailedPopupBodyKey[] = "store_purchase_failed_popup_body";
}  // namespace localization_keys

namespace analytics_keys {
// The screen comes first in the value and the action last, a pattern that kAboutClick follows too.
inline constexpr char kSettingsClick[] = "app_settings_click";
inline constexpr char kAboutClick[] = "app_settings_about_click";
}  // namespace analytics_keys

/// Parameters that every event carries.
namespace global_analytics {
inline constexpr char kGameId[] = "game_id";
inline constexpr char kModeGlobal[] = "mode_global";
inline constexpr char kGameNumOpenGlobal[] = "game_num_open_global";
}  // namespace global_analytics

namespace links {
inline constexpr char kStoreLink[] = "https://store.example/developer/tolvane";
inline constexpr char kTolvaneLink[] = "https://tolvane.example";
inline constexpr char kFacebookLink[] = "https://social.example/tolvane";
// This link and the two after it repeat the site's root in full instead of building on the
// constant above, so a change of host has to be made in each of them.
inline constexpr char kTermsLink[] = "https://tolvane.example/terms";
inline constexpr char kPolicyLink[] = "https://tolvane.example/privacy";
inline constexpr char kLicensesLink[] = "https://tolvane.example/licenses";
}  // namespace links

namespace gameplay {
inline constexpr int kMagicStickArrowsCount = 5;
inline constexpr float kAutoResolveInterStepDelay = 0.4f;
// Counts pairs, so the limit is six single portals.
inline constexpr int kMaxPortalPairs = 3;
}  // namespace gameplay

namespace moves {
inline constexpr int kLastMovesHighlightThreshold = 5;
}  // namespace moves

namespace tutorial {
inline constexpr int kFirstTutorialLevelIndex = 0;
// The index counts from 0, so 5 is the sixth level.
// BoostersTutorialDataProvider::CurrentLevelNumber counts from 1 and must not be compared with it
// directly.
inline constexpr int kSecondTutorialLevelIndex = 5;
}  // namespace tutorial

// The text itself and not a localization key, unlike the strings in localization_keys.
inline constexpr char kAdBadgeText[] = "Ad";

// Layout sizes, in the canvas's reference units.

namespace game_screen {
inline constexpr float kMinBoosterButtonsSpacing = 12;
// A plain factor, not a size in canvas units like its neighbours.
inline constexpr float kBoostersPaddingMultiplier = 1.3f;
// The same number as the phone spacing for three buttons, but set on its own, so changing one
// leaves the other.
inline constexpr float kTabletBoostersSpacing = 40;

/// The spacing of that many booster buttons on a phone, for the counts that have one of their own.
constexpr std::optional<float> SpacingForCountPhone(int buttonCount) {
    // Two buttons have one gap of 70 and three have two gaps of 40, so the gaps take 70 and 80
    // units in all. Other counts, 0 and 1 included, give no value, and the caller has to choose a
    // spacing.
    if (buttonCount == 2) return 70;
    if (buttonCount == 3) return 40;
    return std::nullopt;
}
}  // namespace game_screen

namespace get_booster_popup {
// Three popups have this same maximum width, each in its own constant, so one can change without
// the others.
inline constexpr float kMaxWidth = 327;
// A factor without a unit; applied to the full width of 327 it would give about 85.
inline constexpr float kGlowOffsetMultiplier = 0.26f;
}  // namespace get_booster_popup

namespace mechanic_tutorial_popup {
inline constexpr float kMaxWidth = 327;
inline constexpr float kMinWidth = 288;
// Added to kMinWidth this makes 320, and added to kMaxWidth 359.
inline constexpr float kMinFreeWidth = 32;
}  // namespace mechanic_tutorial_popup

namespace second_chance_popup {
inline constexpr float kMaxWidth = 327;
// Four units below kMaxSpacing, so the spacing has little room to shrink.
inline constexpr float kMinSpacing = 12;
inline constexpr float kMaxSpacing = 16;
inline constexpr float kMinPadding = 11.5f;
// full_screen_offer has its own constant with the same value; a new reference phone means changing
// both.
inline constexpr float kReferencePhoneHeight = 812;
inline constexpr float kDefaultOfferHeight = 170;
// On the reference height of 812 this leaves 330 units outside the popup.
inline constexpr float kDefaultPopupHeight = 482;
}  // namespace second_chance_popup

namespace full_screen_offer {
// Together with kMinBottomSpacing this bounds the spacing to a range of 32 units, from 24 to 56.
inline constexpr float kMaxBottomSpacing = 56;
inline constexpr float kMinBottomSpacing = 24;
inline constexpr float kReferencePhoneHeight = 812;
// On the reference height of 812 this leaves 194 units for everything around the content.
inline constexpr float kReferenceContentHeight = 618;
}  // namespace full_screen_offer

namespace main_screen_offer {
inline constexpr float kSmallPhoneOffset = 12;
inline constexpr float kPhoneOffset = 16;
// Twice the phone offset, while the small phone's is three quarters of it.
inline constexpr float kTabletOffset = 32;
}  // namespace main_screen_offer

}  // namespace veltrix::game_services::constants
