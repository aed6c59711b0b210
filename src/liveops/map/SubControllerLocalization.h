#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/events/SubControllerLocalization.h"
#include "localization/files/LocalizationFiles.h"

namespace veltrix::map {

class MapSimpleController;

/// The texts of a popup, in the order its content takes them.
using MapSimpleTexts = std::vector<std::string>;

/// The map's texts: each event's own files, registered with the framework's localization under the event's provider,
/// and looked up there without the game's texts behind them.
class SubControllerLocalization {
public:
    explicit SubControllerLocalization(MapSimpleController&) {}

    /// At the type's initialisation.
    void Initialize(events::SubControllerLocalization& core) { _coreLocalization = &core; }

    void AddEventLocalizationBanner(uint32_t eventId, localization::LocalizationFilesPtr files);
    void AddEventLocalizationFull(uint32_t eventId, localization::LocalizationFilesPtr files);
    /// Every part of the event's texts.
    void RemoveEventLocalization(uint32_t eventId);

    /// None for a key that the event's texts lack.
    std::optional<std::string> GetTranslation(uint32_t eventId, std::string_view key, bool withFix,
                                              bool useGeneralAsFallback = false) const;
    bool IsArabic() const;
    std::string FixArabicIfNeeded(const std::string& text) const;
    /// "1.2K" and the like, through the event's mask and symbols.
    std::string GetAmountLocalized(uint32_t eventId, uint32_t amount, bool withPlus) const;

    // The sets of the screens and popups. They come unshaped: the labels that show them join Arabic letters
    // themselves, and shaping twice would turn a text back to front.
    std::string GetTitle(uint32_t eventId) const;
    /// (title, text).
    std::pair<std::string, std::string> GetNotification(std::string_view titleKey, std::string_view textKey,
                                                        uint32_t eventId) const;
    /// Title, text, button.
    MapSimpleTexts GetPromoWidgetTranslations(uint32_t eventId) const;
    /// Title, next, done; and whether the language is Arabic.
    std::pair<MapSimpleTexts, bool> GetTutorialPopupTranslations(uint32_t eventId) const;
    std::pair<MapSimpleTexts, bool> GetRewardPopupTranslations(uint32_t eventId) const;
    /// Title, text, button.
    MapSimpleTexts GetWinTranslations(uint32_t eventId) const;
    /// Title, timer, text, button.
    MapSimpleTexts GetLoseTranslations(uint32_t eventId) const;

private:
    MapSimpleTexts Texts(uint32_t eventId, std::initializer_list<std::string_view> keys) const;

    events::SubControllerLocalization* _coreLocalization = nullptr;
};

}  // namespace veltrix::map
