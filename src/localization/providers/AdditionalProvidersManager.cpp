/*
 * Keeps each provider in two places: a map of lists by type, for lookups within one type, and a
 * flat list sorted by priority, for lookups across all of them. Adding and removing must change
 * both, or a provider would still answer in one kind of lookup after it has left the other.
 */
#include "localization/providers/AdditionalProvidersManager.h"

#include <algorithm>

namespace veltrix::localization {

bool AdditionalProvidersManager::AddProvider(const AdditionalProviderPtr& provider) {
    if (!provider || provider->ProviderName().empty() || provider->InternalName().empty()) return false;
    if (HasProvider(provider->ProviderName(), provider->InternalName())) return false;
    _additionalProviders[provider->ProviderName()].push_back(provider);
    _providers.push_back(provider);
    // The stable sort keeps equal priorities in the order they were added: with 5 and 1 present, a
    // new 5 lands between them. Priorities are read only here, so one that changes later has no
    // effect until the next provider is added.
    std::ranges::stable_sort(_providers, std::greater(), &IAdditionalLocalizationProvider::ProviderPriority);
    return true;
}

bool AdditionalProvidersManager::TryRemoveProvider(const std::string& type) {
    // Takes the whole type out of the map and keeps its list alive for the loop below.
    const auto entry = _additionalProviders.extract(type);
    if (!entry) return false;
    for (const AdditionalProviderPtr& provider : entry.mapped()) std::erase(_providers, provider);
    return true;
}

bool AdditionalProvidersManager::TryRemoveProvider(const std::string& type, const std::string& providerName) {
    // This is an owning copy, so the pointer that both erases compare with stays valid while the
    // lists shrink.
    const AdditionalProviderPtr provider = Find(type, providerName);
    if (!provider) return false;
    std::erase(_providers, provider);
    std::erase(_additionalProviders.at(type), provider);
    return true;
}

std::optional<std::string> AdditionalProvidersManager::TryGetValueByKey(const std::string& key) const {
    return Ask(_providers, key);
}

std::optional<std::string> AdditionalProvidersManager::TryGetValueByKey(const std::string& key,
                                                                        const std::string& type) const {
    // The check keeps `at` from throwing for an unknown type; a type with no providers left also
    // gives nothing.
    return HasProvider(type) ? Ask(_additionalProviders.at(type), key) : std::nullopt;
}

void AdditionalProvidersManager::SetLanguageCode(const std::string& languageCode) {
    for (const AdditionalProviderPtr& provider : _providers) provider->SetLanguageCode(languageCode);
}

// The first provider with a value wins, and an empty string counts as a value.
std::optional<std::string> AdditionalProvidersManager::Ask(const Providers& providers, const std::string& key) {
    for (const AdditionalProviderPtr& provider : providers) {
        if (std::optional<std::string> value = provider->TryGetValue(key)) return value;
    }
    return std::nullopt;
}

AdditionalProviderPtr AdditionalProvidersManager::Find(const std::string& type, const std::string& providerName) const {
    if (!HasProvider(type)) return nullptr;
    for (const AdditionalProviderPtr& provider : _additionalProviders.at(type)) {
        if (provider->InternalName() == providerName) return provider;
    }
    return nullptr;
}

}  // namespace veltrix::localization
