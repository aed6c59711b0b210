/*
 * Builds the option rows and groups them into three tables: settings, then help and privacy, then
 * the store. Each row pairs a button type with one shared library that holds its icon, tint and
 * text key. Which rows are shown is not decided here, as the window's controller switches the
 * optional ones on and off later.
 */
#include "screens/menu/options/OptionsTableContent.h"

namespace veltrix::screens {

using enum OptionsButtonType;
using Tint = themes::CommonThemeColor;

namespace {

TableCellSettingsSet Look(OptionsButtonType type, std::string icon, Tint tint, std::string key,
                          std::vector<game_services::RegionSpecificValue<TableCellSettings>> regions = {}) {
    return {type, {std::move(icon), tint, std::move(key)}, std::move(regions)};
}

// Built on the first call and then shared by the rows. `Language` and `HowTo` have no entry,
// matching the tables below, which have no row for them.
const TableCellsSettingsLibraryPtr& OptionsMenuTableCellLibrary() {
    // California law names the preferences row after the sale of data.
    static const TableCellsSettingsLibraryPtr library = MakeCellLibrary({
        Look(Settings, "settings", Tint::QuilIndigo, "options_settings"),
        Look(Help, "help", Tint::QuilGreen, "options_help"),
        Look(Zendesk, "forum", Tint::QuilOrange, "options_my_tickets"),
        Look(About, "info", Tint::QuilBlue, "options_about"),
        Look(PrivacyRights, "lock", Tint::QuilGray, "options_privacy_rights"),
        Look(PrivacyPreferences, "tune", Tint::QuilGray, "options_privacy_preferences",
             {{platform::QuilRegion::US_CA, {"tune", Tint::QuilGray, "options_do_not_sell"}}}),
        Look(RemoveAds, "block", Tint::QuilRed, "options_remove_ads"),
        Look(RestorePurchases, "restore", Tint::QuilBlue, "options_restore_purchases"),
    });
    return library;
}

ui::Element Row(OptionsButtonType type) {
    return TableCellButtonBase::Template(type, OptionsMenuTableCellLibrary());
}

}  // namespace

// `RestorePurchases` gets a row here, yet the options controller turns it off at init and at each
// ads change.
std::vector<ui::Element> OptionsTableContent::Tables() {
    return {TableBase::Template({Row(Settings)}),
            TableBase::Template({Row(Help), Row(Zendesk), Row(About), Row(PrivacyRights), Row(PrivacyPreferences)}),
            TableBase::Template({Row(RemoveAds), Row(RestorePurchases)})};
}

ui::Element OptionsTableContent::Template() {
    return TableWindowContentBase::Template<OptionsTableContent>(Tables());
}

}  // namespace veltrix::screens
