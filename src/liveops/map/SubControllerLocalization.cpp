/*
 * Looks up a map event's texts in the framework's localization, under one shared type id and the
 * event's own id. Nearly all of it goes through the pointer that Initialize stores: until then
 * adding and removing do nothing, lookups give no value and IsArabic is false. The popup getters
 * build on Texts, which in turn builds on GetTranslation, and they ask for unshaped text.
 */
#include "liveops/map/SubControllerLocalization.h"

#include "liveops/events/LocalizationUtils.h"
#include "liveops/map/Constants.h"
#include "localization/rtl/ArabicFixer.h"

namespace veltrix::map {

namespace {

constexpr uint32_t kTypeId = Constants::Common::EventTypeId;
namespace Keys = Constants::Localization::Keys;

}  // namespace

// Files that arrive before Initialize are dropped, not kept for later, so the core must be set
// before an event's texts are added. The banner's files go in under their own part name, while the
// full set names no part.
void SubControllerLocalization::AddEventLocalizationBanner(uint32_t eventId, localization::LocalizationFilesPtr files) {
    if (_coreLocalization) {
        _coreLocalization->AddEventFiles(kTypeId, eventId, std::move(files), Constants::Localization::BannerPart);
    }
}

void SubControllerLocalization::AddEventLocalizationFull(uint32_t eventId, localization::LocalizationFilesPtr files) {
    if (_coreLocalization) _coreLocalization->AddEventFiles(kTypeId, eventId, std::move(files));
}

void SubControllerLocalization::RemoveEventLocalization(uint32_t eventId) {
    if (_coreLocalization) _coreLocalization->RemoveEventFiles(kTypeId, eventId, Constants::Localization::BannerPart);
}

std::optional<std::string> SubControllerLocalization::GetTranslation(uint32_t eventId, std::string_view key,
                                                                     bool withFix, bool useGeneralAsFallback) const {
    // No value comes back both for a missing core and for a key the core cannot find, so callers
    // cannot tell the two apart.
    if (!_coreLocalization) return std::nullopt;
    return _coreLocalization->GetTranslation(key, kTypeId, eventId, withFix, useGeneralAsFallback);
}

bool SubControllerLocalization::IsArabic() const {
    return _coreLocalization && _coreLocalization->IsArabic();
}

std::string SubControllerLocalization::FixArabicIfNeeded(const std::string& text) const {
    // A true IsArabic also proves that the core pointer is set, which is why UseHindu below needs
    // no check of its own.
    if (!IsArabic()) return text;
    return localization::ArabicFixer::Fix(text, false, _coreLocalization->UseHindu());
}

std::string SubControllerLocalization::GetAmountLocalized(uint32_t eventId, uint32_t amount, bool withPlus) const {
    // The symbols come unshaped, as the sets below: the label that shows the amount joins Arabic letters itself.
    const auto text = [&](std::string_view key) { return GetTranslation(eventId, key, false).value_or(std::string()); };
    // A missing key becomes an empty string here, so an absent mask and an empty one both take the
    // default below.
    std::string mask = text(Keys::CounterMask);
    // Without the event's mask the amount still shows, as the game writes its counters.
    if (mask.empty()) mask = "{0}{1}{2}";
    return events::LocalizationUtils::GetCounterFormatted(static_cast<int32_t>(amount), mask, text(Keys::CounterK),
                                                          text(Keys::CounterM), withPlus);
}

MapSimpleTexts SubControllerLocalization::Texts(uint32_t eventId, std::initializer_list<std::string_view> keys) const {
    MapSimpleTexts result;
    // A missing text leaves an empty entry instead of being skipped: callers read the result by
    // position, and a gap would shift the texts after it.
    for (std::string_view key : keys) result.push_back(GetTranslation(eventId, key, false).value_or(std::string()));
    return result;
}

std::string SubControllerLocalization::GetTitle(uint32_t eventId) const {
    return GetTranslation(eventId, Keys::Title, false).value_or(std::string());
}

std::pair<std::string, std::string> SubControllerLocalization::GetNotification(std::string_view titleKey,
                                                                               std::string_view textKey,
                                                                               uint32_t eventId) const {
    return {GetTranslation(eventId, titleKey, false).value_or(std::string()),
            GetTranslation(eventId, textKey, false).value_or(std::string())};
}

MapSimpleTexts SubControllerLocalization::GetPromoWidgetTranslations(uint32_t eventId) const {
    return Texts(eventId, {Keys::Title, Keys::PromoWidgetText, Keys::ToEvent});
}

std::pair<MapSimpleTexts, bool> SubControllerLocalization::GetTutorialPopupTranslations(uint32_t eventId) const {
    return {Texts(eventId, {Keys::TutorialTitle, Keys::TutorialButtonNext, Keys::TutorialButtonOk}), IsArabic()};
}

std::pair<MapSimpleTexts, bool> SubControllerLocalization::GetRewardPopupTranslations(uint32_t eventId) const {
    return {Texts(eventId, {Keys::RewardsTitle, Keys::RewardsButtonNext, Keys::RewardsButtonOk}), IsArabic()};
}

MapSimpleTexts SubControllerLocalization::GetWinTranslations(uint32_t eventId) const {
    return Texts(eventId, {Keys::FinishWinTitle, Keys::FinishWinText, Keys::FinishWinButtonOk});
}

// The timer's text sits second, so the body and the button come one place later than in
// GetWinTranslations.
MapSimpleTexts SubControllerLocalization::GetLoseTranslations(uint32_t eventId) const {
    return Texts(eventId,
                 {Keys::FinishLoseTitle, Keys::FinishLoseTimer, Keys::FinishLoseText, Keys::FinishLoseButtonOk});
}

}  // namespace veltrix::map
