#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "liveops/events/SubControllerLocalization.h"
#include "localization/files/LocalizationFiles.h"

namespace veltrix::postcard {

class PostcardController;

struct LocalizationItem {
    std::string key;
    /// The key to look up instead.
    std::string value;
};

/// An event's key swaps, from its Localization package: each key once, the first entry winning.
class PostcardLocalizationKeysSwapDictionary {
public:
    explicit PostcardLocalizationKeysSwapDictionary(std::optional<std::vector<LocalizationItem>> items = {})
        : _array(std::move(items)) {}

    void InitDictionary();
    bool TryGetValue(const std::string& key, std::string& value) const;
    /// False with "array is null" for a package that brings no list.
    bool Validate(std::string& error) const;

private:
    std::optional<std::vector<LocalizationItem>> _array;
    std::unordered_map<std::string, std::string> _dictionary;
};

using PostcardLocalizationKeysSwapDictionaryPtr = std::shared_ptr<PostcardLocalizationKeysSwapDictionary>;

/// The texts of a popup, in the order its content takes them.
using PostcardTexts = std::vector<std::string>;

/// The postcard texts: each event's own files, registered with the framework's localization under the event's
/// provider, looked up with the event's key swaps and, for the module's own keys, without the game's texts behind.
class SubControllerLocalization {
public:
    explicit SubControllerLocalization(PostcardController&) {}

    void Initialize(events::SubControllerLocalization& core) { _coreLocalization = &core; }

    void AddEventLocalizationBanner(uint32_t eventId, localization::LocalizationFilesPtr files);
    void AddEventLocalizationFull(uint32_t eventId, localization::LocalizationFilesPtr files,
                                  PostcardLocalizationKeysSwapDictionaryPtr swapDictionary);
    void RemoveEventLocalization(uint32_t eventId);

    std::optional<std::string> GetTranslationWithSwap(std::string_view key, uint32_t eventId, bool withFix,
                                                      bool useGeneralAsFallback) const;
    std::optional<std::string> GetTranslation(uint32_t eventId, std::string_view key, bool withFix,
                                              bool useGeneralAsFallback) const {
        return GetTranslationWithSwap(key, eventId, withFix, useGeneralAsFallback);
    }
    bool IsArabic() const;
    std::string FixArabicIfNeeded(const std::string& text) const;
    std::string GetAmountLocalized(uint32_t eventId, uint32_t amount, bool withPlus) const;

    // The text sets of the screens and popups.
    std::string GetTitle(uint32_t eventId) const;
    /// Title, next, ok; and whether the language is Arabic.
    std::pair<PostcardTexts, bool> GetTutorialPopupTranslations(uint32_t eventId) const;
    std::pair<PostcardTexts, bool> GetRewardPopupTranslations(uint32_t eventId) const;
    PostcardTexts GetAvatarPromoPopupTranslations(uint32_t eventId) const;
    PostcardTexts GetAvatarRewardPopupTranslations(uint32_t eventId) const;
    PostcardTexts GetPromoTranslations(uint32_t eventId) const;
    PostcardTexts GetPromoWidgetTranslations(uint32_t eventId) const;
    PostcardTexts GetWinTranslations(uint32_t eventId) const;
    PostcardTexts GetLoseTranslations(uint32_t eventId) const;
    /// (title, text).
    std::pair<std::string, std::string> GetNotification(std::string_view titleKey, std::string_view textKey,
                                                        uint32_t eventId) const;
    PostcardTexts GetGradualLaunchLockedTranslations(uint32_t eventId, uint32_t conditionId,
                                                     uint32_t targetValue) const;
    std::string GetBannerGradualLaunchTitleTranslation(uint32_t eventId, uint32_t conditionId) const;
    std::string GetBannerGradualLaunchSliderMask(uint32_t eventId) const;
    std::string GetLockedWidgetsTitleTranslation(uint32_t eventId, uint32_t conditionId) const;
    std::string GetLockedWidgetMaskTranslation(uint32_t eventId) const;
    /// (title, text).
    std::pair<std::string, std::string> GetWidgetProgressText(uint32_t eventId) const;

private:
    events::SubControllerLocalization* _coreLocalization = nullptr;
    std::map<uint32_t, PostcardLocalizationKeysSwapDictionaryPtr> _swapDictionaries;
};

}  // namespace veltrix::postcard
