/*
 * Turns keys into the texts that the postcard's popups, widgets, banners and reminders show. An
 * event's files go to the core localization under the postcard type and the event id, while its
 * swap dictionary stays here, filed by the same id. Most lookups first exchange the key through
 * that dictionary and then ask the core; the gradual launch and the locked and progress widget
 * texts skip the exchange. Without a core localization lookups give empty results instead of
 * failing, and a text that is not found reaches the caller of a getter as an empty string.
 */
#include "liveops/postcard/SubControllerLocalization.h"

#include <fmt/format.h>

#include "liveops/events/LocalizationUtils.h"
#include "liveops/postcard/Constants.h"
#include "localization/rtl/ArabicFixer.h"

namespace veltrix::postcard {

namespace {

constexpr uint32_t kTypeId = Constants::Common::EventTypeId;

}  // namespace

// Rebuilds the map from the list, so a second run gives the same content. A null list leaves the
// map empty, and lookups then miss.
void PostcardLocalizationKeysSwapDictionary::InitDictionary() {
    _dictionary.clear();
    if (!_array) return;
    _dictionary.reserve(_array->size());
    // A key listed twice keeps its first value.
    for (const LocalizationItem& item : *_array) _dictionary.try_emplace(item.key, item.value);
}

// Writes `value` on a hit and leaves it as it was on a miss. `key` is not read after the search,
// so one string may serve as both arguments, as the localization validator does.
bool PostcardLocalizationKeysSwapDictionary::TryGetValue(const std::string& key, std::string& value) const {
    const auto found = _dictionary.find(key);
    if (found == _dictionary.end()) return false;
    value = found->second;
    return true;
}

// Refuses a null list alone: an empty one passes and simply swaps nothing. On success it clears
// `error`, so an old message does not survive.
bool PostcardLocalizationKeysSwapDictionary::Validate(std::string& error) const {
    if (!_array) {
        error = "array is null";
        return false;
    }
    error.clear();
    return true;
}

// Files the banner's texts under their own part, apart from the full set that arrives later with
// the Localization package.
void SubControllerLocalization::AddEventLocalizationBanner(uint32_t eventId, localization::LocalizationFilesPtr files) {
    if (_coreLocalization) {
        _coreLocalization->AddEventFiles(kTypeId, eventId, std::move(files), Constants::Localization::BannerPart);
    }
}

void SubControllerLocalization::AddEventLocalizationFull(uint32_t eventId, localization::LocalizationFilesPtr files,
                                                         PostcardLocalizationKeysSwapDictionaryPtr swapDictionary) {
    if (_coreLocalization) _coreLocalization->AddEventFiles(kTypeId, eventId, std::move(files));
    // A null dictionary leaves one stored earlier for this event in place.
    if (!swapDictionary) return;
    // Built before it is stored, because lookups read the map and not the list. The validator has
    // built it once already; the rebuild does no harm, as the map is cleared first.
    swapDictionary->InitDictionary();
    _swapDictionaries[eventId] = std::move(swapDictionary);
}

void SubControllerLocalization::RemoveEventLocalization(uint32_t eventId) {
    if (_coreLocalization) _coreLocalization->RemoveEventFiles(kTypeId, eventId, Constants::Localization::BannerPart);
}

// The swap exchanges the key, not the text, and goes one step: with a->b and b->c, asking for a
// looks up b. If b has no text, a is not tried again. Events without a dictionary use the key as
// given.
std::optional<std::string> SubControllerLocalization::GetTranslationWithSwap(std::string_view key, uint32_t eventId,
                                                                             bool withFix,
                                                                             bool useGeneralAsFallback) const {
    if (!_coreLocalization) return std::nullopt;
    std::string lookup(key);
    if (const auto found = _swapDictionaries.find(eventId); found != _swapDictionaries.end() && found->second) {
        std::string swapped;
        if (found->second->TryGetValue(lookup, swapped)) lookup = std::move(swapped);
    }
    return _coreLocalization->GetTranslation(lookup, kTypeId, eventId, withFix, useGeneralAsFallback);
}

bool SubControllerLocalization::IsArabic() const {
    return _coreLocalization && _coreLocalization->IsArabic();
}

std::string SubControllerLocalization::FixArabicIfNeeded(const std::string& text) const {
    if (!IsArabic()) return text;
    // The core needs no null check here: `IsArabic` is false without one, and the method has
    // returned by then.
    return localization::ArabicFixer::Fix(text, false, _coreLocalization->UseHindu());
}

// Formats the amount with the event's own mask and its two symbols, all three read through the
// swaps. The formatter takes a signed number, so `amount` has to stay at or below 2147483647.
std::string SubControllerLocalization::GetAmountLocalized(uint32_t eventId, uint32_t amount, bool withPlus) const {
    const auto text = [&](std::string_view key, bool fix) {
        return GetTranslationWithSwap(key, eventId, fix, false).value_or(std::string());
    };
    std::string mask = text(Constants::Localization::Keys::CounterMask, false);
    // Without the event's mask the amount still shows, as the game writes its counters.
    if (mask.empty()) mask = "{0}{1}{2}";
    // The symbols come unshaped, as every text here: the label that shows the counter shapes it whole.
    return events::LocalizationUtils::GetCounterFormatted(
        static_cast<int32_t>(amount), mask, text(Constants::Localization::Keys::CounterK, false),
        text(Constants::Localization::Keys::CounterM, false), withPlus);
}

namespace {

/// The sets come unshaped: the labels that show them join Arabic letters themselves, and shaping twice would turn a
/// text back to front.
PostcardTexts Texts(const SubControllerLocalization& texts, uint32_t eventId,
                    std::initializer_list<std::string_view> keys) {
    PostcardTexts result;
    // A missing text is added as an empty string and not skipped, so a text keeps the position of
    // its key. With three keys and the second missing, the button is still at index 2.
    for (std::string_view key : keys) {
        result.push_back(texts.GetTranslationWithSwap(key, eventId, false, false).value_or(std::string()));
    }
    return result;
}

}  // namespace

// Unshaped, as the sets below.
std::string SubControllerLocalization::GetTitle(uint32_t eventId) const {
    return GetTranslationWithSwap(Constants::Localization::Keys::EventTitle, eventId, false, false)
        .value_or(std::string());
}

// The flag beside the texts says whether the language is Arabic, which the caller could not tell
// from the unshaped texts.
std::pair<PostcardTexts, bool> SubControllerLocalization::GetTutorialPopupTranslations(uint32_t eventId) const {
    return {Texts(*this, eventId,
                  {"um_postcard_tutorial_title", "um_postcard_tutorial_button_next", "um_postcard_tutorial_button_ok"}),
            IsArabic()};
}

std::pair<PostcardTexts, bool> SubControllerLocalization::GetRewardPopupTranslations(uint32_t eventId) const {
    return {Texts(*this, eventId,
                  {"um_postcard_reward_title", "um_postcard_reward_button_next", "um_postcard_reward_button_ok"}),
            IsArabic()};
}

PostcardTexts SubControllerLocalization::GetAvatarPromoPopupTranslations(uint32_t eventId) const {
    return Texts(
        *this, eventId,
        {"um_postcard_avatar_promo_title", "um_postcard_avatar_promo_text", "um_postcard_avatar_promo_button_ok"});
}

PostcardTexts SubControllerLocalization::GetAvatarRewardPopupTranslations(uint32_t eventId) const {
    return Texts(*this, eventId,
                 {"um_postcard_avatar_reward_title", "um_postcard_avatar_reward_text",
                  "um_postcard_avatar_reward_button_apply", "um_postcard_avatar_reward_button_later"});
}

PostcardTexts SubControllerLocalization::GetPromoTranslations(uint32_t eventId) const {
    return Texts(*this, eventId,
                 {"um_postcard_title", "um_postcard_promo_popup_text", "um_postcard_play_now", "um_postcard_ok"});
}

PostcardTexts SubControllerLocalization::GetPromoWidgetTranslations(uint32_t eventId) const {
    return Texts(*this, eventId, {"um_postcard_title", "um_postcard_promo_widget_text", "um_postcard_to_event"});
}

PostcardTexts SubControllerLocalization::GetWinTranslations(uint32_t eventId) const {
    return Texts(*this, eventId,
                 {"um_postcard_finish_win_title", "um_postcard_finish_win_text", "um_postcard_finish_win_button_ok"});
}

// The positions differ from the win set: the timer sits at index 1, between the title at 0 and the
// text at 2, and the button comes at 3.
PostcardTexts SubControllerLocalization::GetLoseTranslations(uint32_t eventId) const {
    return Texts(*this, eventId,
                 {"um_postcard_finish_lose_title", "um_postcard_finish_lose_timer", "um_postcard_finish_lose_text",
                  "um_postcard_finish_lose_button_ok"});
}

// Gives the title first and the text second. Both go through the event's swaps, so an event can
// reword its reminders without new keys.
std::pair<std::string, std::string> SubControllerLocalization::GetNotification(std::string_view titleKey,
                                                                               std::string_view textKey,
                                                                               uint32_t eventId) const {
    return {GetTranslationWithSwap(titleKey, eventId, false, false).value_or(std::string()),
            GetTranslationWithSwap(textKey, eventId, false, false).value_or(std::string())};
}

namespace {

/// The framework's text, without the event's swaps and without the game's texts behind; unshaped, as the sets above.
std::string Direct(events::SubControllerLocalization* core, std::string_view key, uint32_t eventId, bool withFix) {
    // Passes no fallback to the general texts, so a key missing from the event gives an empty
    // string, as does a null `core`.
    return core ? core->GetTranslation(key, kTypeId, eventId, withFix, false).value_or(std::string()) : std::string();
}

}  // namespace

PostcardTexts SubControllerLocalization::GetGradualLaunchLockedTranslations(uint32_t eventId, uint32_t conditionId,
                                                                            uint32_t targetValue) const {
    // A target of exactly 1 has a key of its own for the singular. Condition 7 with target 1 reads
    // "um_postcard_gradual_7_popup_text_1lvl", with target 5 "um_postcard_gradual_7_popup_text"; a
    // target of 0 takes the general key too.
    const std::string textKey = targetValue == 1 ? fmt::format("um_postcard_gradual_{}_popup_text_1lvl", conditionId)
                                                 : fmt::format("um_postcard_gradual_{}_popup_text", conditionId);
    // Read by position: title, criterion mask, text, button. The number itself is not put in here.
    return {Direct(_coreLocalization, "um_postcard_title", eventId, false),
            Direct(_coreLocalization, "um_postcard_gradual_popup_criterion_mask", eventId, false),
            Direct(_coreLocalization, textKey, eventId, false),
            Direct(_coreLocalization, "um_postcard_ok", eventId, false)};
}

std::string SubControllerLocalization::GetBannerGradualLaunchTitleTranslation(uint32_t eventId,
                                                                              uint32_t conditionId) const {
    return Direct(_coreLocalization, fmt::format("um_postcard_gradual_{}_banner_text", conditionId), eventId, false);
}

// One mask serves the sliders of all conditions, which is why no condition id goes into the key,
// unlike the title above.
std::string SubControllerLocalization::GetBannerGradualLaunchSliderMask(uint32_t eventId) const {
    return Direct(_coreLocalization, "um_postcard_gradual_banner_criterion_mask", eventId, false);
}

// The condition id is part of the key: condition 3 reads "um_postcard_gradual_3_widget_text". A
// new condition therefore needs its own texts, or its widget gets an empty title.
std::string SubControllerLocalization::GetLockedWidgetsTitleTranslation(uint32_t eventId, uint32_t conditionId) const {
    return Direct(_coreLocalization, fmt::format("um_postcard_gradual_{}_widget_text", conditionId), eventId, false);
}

std::string SubControllerLocalization::GetLockedWidgetMaskTranslation(uint32_t eventId) const {
    return Direct(_coreLocalization, "um_postcard_widget_levels_mask", eventId, false);
}

std::pair<std::string, std::string> SubControllerLocalization::GetWidgetProgressText(uint32_t eventId) const {
    return {Direct(_coreLocalization, "um_postcard_widget_progress_title", eventId, false),
            Direct(_coreLocalization, "um_postcard_widget_progress_text", eventId, false)};
}

}  // namespace veltrix::postcard
