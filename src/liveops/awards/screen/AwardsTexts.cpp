/*
 * Builds the awards screen's strings on demand and keeps no state: fixed wording is looked up by
 * key, while months, dates and award titles also draw on the `AwardsManager` passed in.
 */
#include "liveops/awards/screen/AwardsTexts.h"

#include "liveops/awards/DateTimeExtensions.h"
#include "liveops/awards/backend/AwardsMetaManager.h"
#include "localization/Localize.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "localization/culture/Calendars.h"

namespace veltrix::awards::awards_texts {

std::string Tab(AwardsTabType tab) {
    // The key follows the enum's name, so renaming a tab type changes it: a name of "Challenges"
    // gives "awards_tab_challenges".
    const std::string key = "awards_tab_" + ToLower(std::string(ToString(tab)));
    const std::string text = localization::Localize(key);
    // An empty lookup shows the key itself, so a tab is not left without a label.
    return text.empty() ? key : text;
}

std::string DcCompleted() {
    return localization::Localize("um_awards_dc_completed");
}

std::string Progress(int current, int required) {
    return localization::Localize("awards_challenges_progress", current, required);
}

std::string Month(const AwardsManager& manager, uint32_t awardId) {
    return manager.GetMonthLocalized(manager.GetMonthParam(awardId), /*fullName=*/true, /*withFix=*/false);
}

std::string Year(int year) {
    return std::to_string(year);
}

std::string AwardTitle(const AwardsManager& manager, const AbstractAwardModel& award) {
    const AwardsMetaManager* catalog = manager.MetaManager();
    const AwardsCatalogAwardMetaModel* meta = catalog ? catalog->ProvideMeta(award.awardId) : nullptr;
    if (!meta) return {};
    // Tested before the catalog's title, so a tournament medal takes the common text even if its
    // metadata has a title.
    if (meta->type == ToString(AwardBackendType::tournaments)) return localization::Localize("tournaments_award_key");
    const auto title = meta->localization.find("title");
    return title != meta->localization.end() ? title->second : std::string();
}

std::string CollectedDate(const AwardsManager& manager, AwardSeconds seconds) {
    const bool hijri = manager.IsArabic() && manager.Localization().UseHijriCalendar();
    // Day, month and year must all come from this one converted date, as the two calendars differ
    // in each.
    const localization::CalendarDate date = localization::DateInCalendar(ToDateTimeFromUnix(seconds), hijri);
    return manager.GetNewDateLocalized(date.day, date.month, date.year);
}

std::string RetryTitle(bool isOffline) {
    return localization::Localize(isOffline ? "um_awards_toast_network_no_title" : "um_awards_toast_network_bad_title");
}

// Pass the same flag as to `RetryTitle`, or the two texts describe different failures.
std::string RetryDescription(bool isOffline) {
    return localization::Localize(isOffline ? "um_awards_toast_network_no_desc" : "um_awards_toast_network_bad_desc");
}

}  // namespace veltrix::awards::awards_texts
