#pragma once

#include <map>
#include <vector>

#include "localization/providers/IAdditionalLocalizationProvider.h"

namespace veltrix::localization {

/// The additional providers, by type and name.
class AdditionalProvidersManager {
public:
    /// Refuses one without a type or a name, and a second of the same type and name.
    bool AddProvider(const AdditionalProviderPtr& provider);
    bool TryRemoveProvider(const std::string& type);
    /// The type stays registered, even with no provider left.
    bool TryRemoveProvider(const std::string& type, const std::string& providerName);
    bool HasProvider(const std::string& type) const { return _additionalProviders.contains(type); }
    bool HasProvider(const std::string& type, const std::string& providerName) const {
        return Find(type, providerName) != nullptr;
    }

    /// Asks all, by priority.
    std::optional<std::string> TryGetValueByKey(const std::string& key) const;
    /// Asks those of one type, in the order of their registration.
    std::optional<std::string> TryGetValueByKey(const std::string& key, const std::string& type) const;
    void SetLanguageCode(const std::string& languageCode);

private:
    using Providers = std::vector<AdditionalProviderPtr>;

    static std::optional<std::string> Ask(const Providers& providers, const std::string& key);
    AdditionalProviderPtr Find(const std::string& type, const std::string& providerName) const;

    std::map<std::string, Providers> _additionalProviders;
    /// Highest priority first.
    Providers _providers;
};

}  // namespace veltrix::localization
