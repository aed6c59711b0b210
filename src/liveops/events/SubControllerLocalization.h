#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "core/ids/QuilId.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "liveops/events/LocalizationUtils.h"
#include "localization/files/LocalizationFiles.h"
#include "localization/providers/IAdditionalLocalizationProvider.h"

namespace veltrix::localization {
class IAlpkvKvrDataProvider;
class LocalizationControllerBase;
}  // namespace veltrix::localization

namespace veltrix::events {

/// Each event's strings, registered with the game's localization under a name of the event's own, and looked up there
/// with the general strings behind them.
class SubControllerLocalization final : public Object {
public:
    static constexpr std::string_view kMainPart = LocalizationUtils::kMainPart;

    /// Once, with the game's controller; without one every look-up gives none.
    void Initialize(localization::LocalizationControllerBase* localization);

    bool IsArabic() const;
    bool UseHindu() const;
    /// `LocalizationUtils::GetProviderName`, kept for the event's lifetime.
    const std::string& GetProviderName(uint32_t eventTypeId, uint32_t eventId);

    /// A provider of language files, not yet registered; with `withInitialize` set to the present language.
    localization::AdditionalProviderPtr CreateAdditionalProvider(uint32_t eventTypeId, uint32_t eventId,
                                                                 localization::LocalizationFilesPtr files,
                                                                 std::string_view part, int priority,
                                                                 bool withInitialize);
    /// A provider of an event's string pack, in the present language; false when the pack has no meta.
    bool TryCreateAdditionalProvider(core::QuilId id, std::shared_ptr<localization::IAlpkvKvrDataProvider> pack,
                                     localization::AdditionalProviderPtr& provider, std::string_view part,
                                     int priority);
    bool TryAddLocalizationEvent(const localization::AdditionalProviderPtr& provider);
    /// The main part takes the event's other parts with it. One that was never there counts as removed.
    bool TryRemoveLocalizationEvent(uint32_t eventTypeId, uint32_t eventId, std::string_view part = {});

    /// An event's files as one part of its provider, in the present language: the main part takes priority 1, the
    /// others 0. Nothing without files.
    void AddEventFiles(uint32_t eventTypeId, uint32_t eventId, localization::LocalizationFilesPtr files,
                       std::string_view part = kMainPart);
    /// Every part of the event's texts: `otherPart` first, since removing the main part takes the others along.
    void RemoveEventFiles(uint32_t eventTypeId, uint32_t eventId, std::string_view otherPart);

    /// None for a missing or empty text. With `withFix`, Arabic comes shaped.
    std::optional<std::string> GetTranslation(std::string_view key, uint32_t eventTypeId, uint32_t eventId,
                                              bool withFix = true, bool useGeneralAsFallback = true);
    /// The same for a key of any kind, looked up by its text: an enumerator by its name, a number in decimal.
    template <class Key>
        requires(!std::convertible_to<const Key&, std::string_view>)
    std::optional<std::string> GetTranslation(const Key& key, uint32_t eventTypeId, uint32_t eventId,
                                              bool withFix = true, bool useGeneralAsFallback = true) {
        std::string text;
        if constexpr (std::is_enum_v<Key>) {
            text = engine::EnumName(key);
        } else {
            text = fmt::format("{}", key);
        }
        return GetTranslation(std::string_view(text), eventTypeId, eventId, withFix, useGeneralAsFallback);
    }

    /// With the provider's name, after an event's texts, or a part of them, came in.
    Event<const std::string&> TextsAdded;

private:
    std::map<std::pair<uint32_t, uint32_t>, std::string> _providersNames;
    Ref<localization::LocalizationControllerBase> _localization;
};

}  // namespace veltrix::events
