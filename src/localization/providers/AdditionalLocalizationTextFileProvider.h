/*
 * Joins two roles: the text-file base does the parsing and the lookup, while the
 * additional-provider interface lets AdditionalProvidersManager sort, find and ask it. Most
 * overrides here just hand over to the base or return what the constructor was given.
 */
#pragma once

#include "localization/files/LocalizationTextFileProviderBase.h"
#include "localization/providers/IAdditionalLocalizationProvider.h"

namespace veltrix::localization {

/// A feature's set of language files as an additional provider.
class AdditionalLocalizationTextFileProvider final : public LocalizationTextFileProviderBase,
                                                     public IAdditionalLocalizationProvider {
public:
    // `type` becomes ProviderName and `name` becomes InternalName; the manager refuses a provider
    // when either is empty. `localizationFiles` must not be null, as HasAnyLanguageFile reads
    // through it unchecked.
    AdditionalLocalizationTextFileProvider(std::string type, std::string name, LocalizationFilesPtr localizationFiles,
                                           int priority);

    /// Runs once. Give it the controller's current code.
    void Initialize(const std::string& actualCode);

    int ProviderPriority() const override { return _providerPriority; }
    std::string ProviderName() const override { return _providerName; }
    std::string InternalName() const override { return _internalName; }
    bool HasAnyLanguageFile() const override { return !_localizationFiles->Files().empty(); }
    void SetLanguageCode(const std::string& languageCode) override { TryUpdateLanguageCode(languageCode); }
    bool HasLanguageCode(const std::string& languageCode) const override;
    std::optional<std::string> TryGetValue(const std::string& key) override { return TryGetValueByKey(key); }

private:
    int _providerPriority;
    std::string _providerName;
    std::string _internalName;
    // Unset until HasLanguageCode is first called. A list that was built but is empty counts as
    // set, and is not built again.
    mutable std::optional<CodeList> _languageCodes;
};

}  // namespace veltrix::localization
