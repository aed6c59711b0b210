/*
 * Builds providers for the texts of events, registers them with the game's localization and looks
 * texts up there. The name made from the type and event ids ties these steps together: creation,
 * removal and look-up all take it from GetProviderName, so they meet on the same provider.
 * AddEventFiles joins creation and registration, and a successful registration raises TextsAdded.
 * Calls test for the controller first, so they can be made before Initialize.
 */
#include "liveops/events/SubControllerLocalization.h"

#include "localization/controller/LocalizationControllerBase.h"
#include "localization/packs/AdditionalLocalizationProviderKvrBinary.h"
#include "localization/providers/AdditionalLocalizationTextFileProvider.h"
#include "localization/rtl/ArabicFixer.h"

namespace veltrix::events {

void SubControllerLocalization::Initialize(localization::LocalizationControllerBase* localization) {
    if (!_localization) _localization = localization;
}

bool SubControllerLocalization::IsArabic() const {
    return _localization && _localization->IsArabic();
}

bool SubControllerLocalization::UseHindu() const {
    return _localization && _localization->UseHindu();
}

const std::string& SubControllerLocalization::GetProviderName(uint32_t eventTypeId, uint32_t eventId) {
    // The first use of a pair creates an empty entry, which the next line fills. References into a
    // std::map survive later insertions and no entry is erased here, so the returned reference
    // stays good as long as this object lives.
    std::string& name = _providersNames[{eventTypeId, eventId}];
    if (name.empty()) name = LocalizationUtils::GetProviderName(eventTypeId, eventId);
    return name;
}

localization::AdditionalProviderPtr SubControllerLocalization::CreateAdditionalProvider(
    uint32_t eventTypeId, uint32_t eventId, localization::LocalizationFilesPtr files, std::string_view part,
    int priority, bool withInitialize) {
    auto provider = std::make_shared<localization::AdditionalLocalizationTextFileProvider>(
        GetProviderName(eventTypeId, eventId), LocalizationUtils::GetProviderPart(part).first, std::move(files),
        priority);
    // Without a controller there is no language to set, and the provider is returned without this
    // step even when it was asked for.
    if (withInitialize && _localization) provider->Initialize(_localization->GetActual());
    return provider;
}

bool SubControllerLocalization::TryCreateAdditionalProvider(core::QuilId id,
                                                            std::shared_ptr<localization::IAlpkvKvrDataProvider> pack,
                                                            localization::AdditionalProviderPtr& provider,
                                                            std::string_view part, int priority) {
    // Without a controller the language is empty and the provider is still built.
    const std::string language = _localization ? _localization->GetActual() : std::string();
    auto binary = std::make_shared<localization::AdditionalLocalizationProviderKvrBinary>(
        id, std::move(pack), GetProviderName(id.subsystemId, id.itemId), LocalizationUtils::GetProviderPart(part).first,
        language, priority);
    // The provider is handed out even when the result is false, so a caller has to go by the
    // result and not by the pointer.
    provider = binary;
    return binary->IsInitialized();
}

bool SubControllerLocalization::TryAddLocalizationEvent(const localization::AdditionalProviderPtr& provider) {
    // A missing controller and a refused provider both end here, so TextsAdded is raised only for
    // texts that were taken in.
    if (!_localization || !_localization->TryAddAdditionalProvider(provider)) return false;
    // Labels of the event that were bound before its texts came show them now.
    TextsAdded.Raise(provider->ProviderName());
    return true;
}

bool SubControllerLocalization::TryRemoveLocalizationEvent(uint32_t eventTypeId, uint32_t eventId,
                                                           std::string_view part) {
    // With no controller nothing was registered through this object, so the removal counts as
    // done.
    if (!_localization) return true;
    const std::string& name = GetProviderName(eventTypeId, eventId);
    const auto [internalName, isMain] = LocalizationUtils::GetProviderPart(part);
    // Asking first makes a repeated removal succeed: false comes back only when the provider is
    // there and the controller does not remove it. The main part is addressed by the event's name
    // alone, another part by that name and its internal name.
    if (isMain) return !_localization->HasProvider(name) || _localization->TryRemoveProvider(name);
    return !_localization->HasProvider(name, internalName) || _localization->TryRemoveProvider(name, internalName);
}

void SubControllerLocalization::AddEventFiles(uint32_t eventTypeId, uint32_t eventId,
                                              localization::LocalizationFilesPtr files, std::string_view part) {
    if (!files) return;
    const int priority = part == kMainPart ? 1 : 0;
    TryAddLocalizationEvent(CreateAdditionalProvider(eventTypeId, eventId, std::move(files), part, priority, true));
}

void SubControllerLocalization::RemoveEventFiles(uint32_t eventTypeId, uint32_t eventId, std::string_view otherPart) {
    TryRemoveLocalizationEvent(eventTypeId, eventId, otherPart);
    TryRemoveLocalizationEvent(eventTypeId, eventId, kMainPart);
}

std::optional<std::string> SubControllerLocalization::GetTranslation(std::string_view key, uint32_t eventTypeId,
                                                                     uint32_t eventId, bool withFix,
                                                                     bool useGeneralAsFallback) {
    if (!_localization) return std::nullopt;
    std::optional<std::string> text =
        _localization->TryGetValue(key, GetProviderName(eventTypeId, eventId), useGeneralAsFallback);
    // A text that is found but empty counts as missing, so a caller that gets a value never has to
    // test it for emptiness.
    if (!text || text->empty()) return std::nullopt;
    // Other languages, and calls with `withFix` false, get the text as it was looked up.
    if (withFix && IsArabic()) return localization::ArabicFixer::Fix(*text, false, UseHindu());
    return text;
}

}  // namespace veltrix::events
