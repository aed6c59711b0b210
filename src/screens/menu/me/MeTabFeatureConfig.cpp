/*
 * Assembles the default rows and pages of the Me window as plain data: a row's control template,
 * height, icon, tint and text keys, and a page's phone and tablet templates.
 * MeTabFeatureConfig::Default puts both libraries behind shared pointers to const, so their
 * holders share one copy and cannot change it through them. Content picks between the two
 * templates of a page at the time of the call, not when the library is built.
 */
#include "screens/menu/me/MeTabFeatureConfig.h"

#include "core/screen/ScreenUtils.h"
#include "screens/menu/about/AboutWindowController.h"
#include "screens/menu/me/AwardsMePage.h"
#include "screens/menu/me/MeBadgeCounters.h"
#include "screens/menu/me/MeWindowControls.h"
#include "screens/menu/settings/SettingsWindowController.h"
#include "ui/kit/badges/SmallBadges.h"
#include "ui/kit/toast/ToastController.h"

namespace veltrix::screens {

using Tint = themes::CommonThemeColor;

namespace {

constexpr float kRowHeight = 52;
constexpr float kBigRowHeight = 82;

// An empty row that matters only for its height; its other fields keep their defaults.
MeWindowElementSettingsBase Space(float height) {
    return {.ControlPrefab = MeWindowControlEmptySpace::Template(), .Height = height};
}

// The height is always kRowHeight, 52, and a tint is required. The achievements row is 82 high and
// sets no tint, so it is written out in full below instead of using this.
MeWindowElementSettingsBase Row(ui::Element control, std::string icon, Tint tint, std::string titleKey) {
    return {.ControlPrefab = std::move(control),
            .Height = kRowHeight,
            .Sprite = std::move(icon),
            .SpriteBackColor = ui::Themed(tint),
            .LocalizationKeyTitle = std::move(titleKey)};
}

/// The table windows bring their own page margins.
std::shared_ptr<MeWindowElementContentPaddingSettings> TablePagePadding() {
    // Each call makes a new object, so the pages that use this padding do not share one.
    return std::make_shared<MeWindowElementContentPaddingSettings>(MeWindowElementContentPaddingSettings{
        .OverridePadding = true, .PhoneValue = 0, .TabletPortraitValue = 0, .TabletLandscapeValue = 40});
}

}  // namespace

// Designated initializers must follow the order in which the header declares the fields, so a new
// row has to take the same place in both. Row covers only what the list shows; the padding and the
// heading of a page are filled in afterwards.
MeWindowElementsLibrary MeWindowElementsLibrary::Default() {
    MeWindowElementsLibrary library{
        .PaddingTop = Space(8),
        .PaddingBottom = Space(24),
        .Spacing = Space(24),
        .BigButtonSpacing = Space(12),
        .Divider = {.ControlPrefab = MeWindowControlEmptySpace::Line(), .Height = 1},
        .AwardsButton =
            Row(MeWindowControlBadgeButton::Template(kit::BadgeSmall::Template().With<AwardsCounterController>()),
                "emoji_events", Tint::QuilYellow, "me_awards"),
        .AchievementsButton =
            MeWindowElementSettingsBase{.ControlPrefab = MeWindowControlBigButtonWithoutChevron::Template(),
                                        .Height = kBigRowHeight,
                                        // The trophy is the awards' row just above.
                                        .Sprite = "military_tech",
                                        .LocalizationKeyTitle = "me_achievements",
                                        .LocalizationKeySubtitile = "me_achievements_subtitle"},
        .Settings = Row(MeWindowControlDefaultButton::Template(), "settings", Tint::QuilIndigo, "options_settings"),
        .Help = Row(MeWindowControlDefaultButton::Template(), "help", Tint::QuilGreen, "options_help"),
        .MyTickets =
            Row(MeWindowControlBadgeButton::Template(kit::BadgeSmall::Template().With<ZendeskCounterController>()),
                "forum", Tint::QuilOrange, "options_my_tickets"),
        .AboutGame = Row(MeWindowControlDefaultButton::Template(), "info", Tint::QuilBlue, "options_about"),
        .PrivacyRights =
            Row(MeWindowControlDefaultButton::Template(), "lock", Tint::QuilGray, "options_privacy_rights"),
        // California law names the preferences row after the sale of data.
        .PrivacyPreferences = Row(
            MeWindowControlRegionSpecificTextButton::Template({{platform::QuilRegion::US_CA, "options_do_not_sell"}}),
            "tune", Tint::QuilGray, "options_privacy_preferences"),
        .PurchaseNoAds =
            Row(MeWindowControlDefaultButtonWithoutChevron::Template(), "block", Tint::QuilRed, "options_remove_ads"),
        .RestorePurchases = Row(MeWindowControlDefaultButtonWithoutChevron::Template(), "restore", Tint::QuilBlue,
                                "options_restore_purchases"),
    };
    // The loop goes over pointers so that it changes the library's own rows; a list of the rows
    // themselves would hold copies and the padding would be lost.
    for (MeWindowElementSettingsBase* page : {&library.Settings, &library.AboutGame}) {
        page->CustomContentPadding = TablePagePadding();
    }
    // These keys head the opened page, where MeWindowController::SetHeader reads them, and are
    // separate from the row's title even when both use the same key. The arrow needs AwardsButton
    // to hold a value, which the initializer above gives it.
    library.AwardsButton->LocalizationKeyContentTitle = "me_awards";
    library.Settings.LocalizationKeyContentTitle = "options_settings";
    library.AboutGame.LocalizationKeyContentTitle = "options_about";
    return library;
}

ui::Element MeWindowDeviceDependentContent::Content() const {
    // An empty tablet template falls through to the phone's, so on a tablet Settings and About,
    // which have none, still get a page.
    if (core::ScreenUtils::IsTablet() && _tabletContent) return _tabletContent;
    return _phoneContent;
}

MeWindowContentLibrary MeWindowContentLibrary::Default() {
    // Only the awards have a layout of their own for tablets; the two table pages leave the second
    // template empty and rely on the fallback in Content.
    return {.Awards = {AwardsMePage::Template(/*inner=*/false), AwardsMePage::Template(/*inner=*/true)},
            .Settings = {SettingsTableContentWrap::Template(), {}},
            .About = {AboutTableContentWrap::Template(), {}}};
}

MeTabFeatureConfig MeTabFeatureConfig::Default() {
    return {._meControlElements = std::make_shared<const MeWindowElementsLibrary>(MeWindowElementsLibrary::Default()),
            ._meWindowContent = std::make_shared<const MeWindowContentLibrary>(MeWindowContentLibrary::Default()),
            ._sceneSettings = nullptr,
            ._toastPrefab = kit::ToastController::Template(),
            // A player who leaves the Me tab from a page expects its list when the tab is tapped again.
            ._shouldReopenContent = false,
            ._layoutSettings = {}};
}

}  // namespace veltrix::screens
