/*
 * Checks that the objects loaded from an event's packages are present and agree with one another.
 * A check gathers its findings into one error text; when something is wrong, it passes that text
 * to a shared helper, which reports it with the package and event id and gives false. The item ids
 * come from the field's settings and are compared with the balance or the sprite groups by those
 * types' own validators. No state is kept between calls.
 */
#include "liveops/preparation/ui/PackagesValidator.h"

#include <fmt/format.h>

#include "liveops/events/packages/MissingTexts.h"
#include "liveops/preparation/EventPreparationAnalytics.h"
#include "liveops/preparation/PreparationData.h"
#include "liveops/preparation/screen/Constants.h"

namespace veltrix::preparation {

using events::ExceptionReason;

namespace {

// The subject in reports about sprite groups. It is not the C++ type's name, which has no "Items"
// in it, so a search for the type will not find these reports.
constexpr std::string_view kGroupsSubject = "EventPreparationItemsSpritesGroupsSettings";

// Returns false in every case, so a check can end in `return Fail(...)` or `return ok ||
// Fail(...)`; in the second form the short circuit keeps a valid result from being reported.
bool Fail(const events::MasterConfigEventPackage& package, ExceptionReason reason, std::string_view subject,
          uint32_t eventId, std::string_view error) {
    // For event 7 without a banner the text is "event_id:7 error:banner_null".
    EventPreparationAnalytics::GameHandledException(
        package, reason, subject, "event_id:" + std::to_string(eventId) + " error:" + std::string(error));
    return false;
}

using Keys = Constants::Localization;

/// What the event's widgets read from the scene's texts alone: the headings of its progress card, and the button,
/// title and texts of its win-screen cards. Left out: the keys named by a gradual condition, and those that the game's
/// texts stand in for.
constexpr std::string_view kResourcesTexts[] = {
    Keys::UmHolidayTitle,
    Keys::UmHolidayWidgetSubtitle,
    Keys::UmHolidayWidgetCurrencyTitle,
    Keys::UmHolidayWidgetDescription,
    Keys::UmHolidayWidgetButtonText,
    Keys::UmHolidayPromoWidgetDescription,
};

/// The reminders, which carry the banner's texts alone: a holiday's own, never the game's generic ones.
constexpr std::string_view kBannerTexts[] = {
    Keys::Notifications::StartTitle,     Keys::Notifications::StartText,     Keys::Notifications::DayLastTitle,
    Keys::Notifications::DayLastText,    Keys::Notifications::Day2Title,     Keys::Notifications::Day2Text,
    Keys::Notifications::DayUntil3Title, Keys::Notifications::DayUntil3Text, Keys::Notifications::DayUntil5Title,
    Keys::Notifications::DayUntil5Text,
};

}  // namespace

// The spans point at constant arrays with static lifetime, so a caller may keep them. Any other
// package type gets an empty span, which means no key is required.
std::span<const std::string_view> PackagesValidator::RequiredTexts(events::EventPackageType source) {
    if (source == events::EventPackageType::Banner) return kBannerTexts;
    if (source == events::EventPackageType::Resources) return kResourcesTexts;
    return {};
}

bool PackagesValidator::IsTextsValid(const localization::LocalizationTextFiles& texts, events::EventPackageType source,
                                     uint32_t eventId, const events::MasterConfigEventPackage& package) {
    // The prefix names the text files and the package, so the refusal can be traced to its source.
    // An empty result means that nothing required is missing.
    const std::string error = events::RefuseMissingTexts(
        fmt::format("[preparation.packages] {} of {}", Constants::Common::LocalizationFilesName, package.packageId),
        texts.MissingKeys(RequiredTexts(source)));
    if (error.empty()) return true;
    return Fail(package, ExceptionReason::invalid_value, Constants::Common::LocalizationFilesName, eventId, error);
}

bool PackagesValidator::IsDataValid(bool hasBanner, bool hasThemes, bool hasLocalization, bool hasSounds,
                                    uint32_t eventId, const events::MasterConfigEventPackage& package) {
    std::string error;
    // All four flags are tested before reporting, so one report names every missing object:
    // without banner and sounds the text becomes "banner_null,sound_engine_settings_null,". The
    // first entry spells out std::pair so that the others can be bare braces.
    for (const auto& [present, text] : {std::pair{hasBanner, "banner_null,"},
                                        {hasThemes, "themes_provider_null,"},
                                        {hasLocalization, "localization_text_files_null,"},
                                        {hasSounds, "sound_engine_settings_null,"}}) {
        if (!present) error += text;
    }
    if (error.empty()) return true;
    // Drops the closing comma. The return above guarantees that the text is not empty here, which
    // pop_back requires.
    error.pop_back();
    return Fail(package, ExceptionReason::invalid_value, "EventPreparationUiBanner", eventId, error);
}

bool PackagesValidator::IsDataValid(const SegmentBalance* segment, const EventPreparationItemsSettings& items,
                                    const std::vector<EventPreparationLightingSettings>& lighting, uint32_t eventId,
                                    const events::MasterConfigEventPackage& package) {
    std::vector<uint32_t> itemIds;
    for (const EventPreparationItemSettings& item : items.Items()) itemIds.push_back(item.id);
    std::vector<uint32_t> lightingIds;
    for (const EventPreparationLightingSettings& light : lighting) lightingIds.push_back(light.id);
    // The preset text is what gets reported for a null segment, since the short circuit then skips
    // the check. A present segment receives the same string for its own findings.
    std::string error = "segment_balance_null";
    if (segment && segment->IsDataValid(itemIds, lightingIds, error)) return true;
    return Fail(package, ExceptionReason::invalid_value, "balance", eventId, error);
}

bool PackagesValidator::IsDataValid(bool hasScreenView, uint32_t eventId,
                                    const events::MasterConfigEventPackage& package) {
    return hasScreenView || Fail(package, ExceptionReason::invalid_value, "EventPreparationScreenView", eventId,
                                 "event_preparation_screen_view_null");
}

bool PackagesValidator::IsDataValid(const EventPreparationItemsSettings& items,
                                    const EventPreparationSpritesGroupsSettings* groups, uint32_t eventId,
                                    const events::MasterConfigEventPackage& package) {
    // Missing groups are reported as no_data and groups that fail the check as invalid_value, so
    // the two cases stay apart. The test also guards the call through the pointer below.
    if (!groups) {
        return Fail(package, ExceptionReason::no_data, kGroupsSubject, eventId, "sprites_groups_settings_is_null");
    }
    std::vector<uint32_t> ids;
    for (const EventPreparationItemSettings& item : items.Items()) ids.push_back(item.id);
    std::string error;
    return groups->IsDataValid(ids, error) ||
           Fail(package, ExceptionReason::invalid_value, kGroupsSubject, eventId, error);
}

bool PackagesValidator::IsDataValidAndGetGroupsNames(const std::vector<uint32_t>& itemIds,
                                                     const EventPreparationSpritesGroupsSettings& groups,
                                                     uint32_t eventId, const events::MasterConfigEventPackage& package,
                                                     std::vector<std::string>& groupsNames) {
    // groupsNames is written only on success; after a failure the caller's list is as it was.
    // Names are distinct, so ids whose groups are a, b, a give a, b.
    std::optional<std::vector<std::string>> names = groups.GetGroupsNames(itemIds);
    if (!names) return Fail(package, ExceptionReason::no_data, kGroupsSubject, eventId, "groups_names_for_ids_is_null");
    groupsNames = std::move(*names);
    return true;
}

}  // namespace veltrix::preparation
