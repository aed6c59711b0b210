#pragma once

#include "localization/controller/ILocalizationController.h"
#include "localization/providers/AdditionalProvidersManager.h"

namespace veltrix::localization {

/// Answers keys from a main file provider and from the additional providers that features register.
/// A module with its own language files makes one of these; the game's is a `LocalizationController`.
class LocalizationControllerBase : public Object, public ILocalizationController {
public:
    /// The game's controller; null until it has been initialised.
    static LocalizationControllerBase* Instance();

    explicit LocalizationControllerBase(std::shared_ptr<ILocalizationFileProvider> localizationFileProvider);

    /// Runs once. The provider must be initialised already.
    void Initialize() override;
    ILocalizationFileProvider& Provider() const override { return *_provider; }
    const CultureNumberFormatter& NumberFormatter() const override { return _numberFormatter; }
    void SetNumberFormatter(CultureNumberFormatter formatter) { _numberFormatter = std::move(formatter); }

    std::string GetValueByKey(const StringKey& key) const override { return GetValueByKey(key, true); }
    /// The main files first.
    std::string GetValueByKey(const StringKey& key, bool useAdditionalAsFallback) const;
    /// The additional providers of one type first; those of other types are never asked.
    std::string GetValueByKey(const StringKey& key, const std::string& type, bool useMainAsFallback) const;
    /// The same two for a key that need not exist: a miss is no problem.
    std::optional<std::string> TryGetValue(const StringKey& key, bool useAdditionalAsFallback = true) const;
    std::optional<std::string> TryGetValue(const StringKey& key, const std::string& type, bool useMainAsFallback) const;

    void SetLanguage(const std::string& languageCode) override;
    std::string GetActual() const override { return _provider->GetActualCode(); }
    std::string GetActualFileCode() const { return _provider->GetActualFileCode(); }
    std::string GetDefault() const override { return _provider->GetDefaultCode(); }
    bool IsExist(const std::string& language) const override { return _provider->IsExist(language); }
    bool IsArabic() const override { return _provider->IsArabic(); }
    bool UseHindu() const override { return _provider->UseHindu(); }
    bool UseHijriCalendar() const override { return _provider->UseHijriCalendar(); }
    CodeList GetLanguagesList() const override { return _provider->GetLanguagesList(); }
    CodeList GetLanguagesListUnique() const override { return _provider->GetLanguagesListUnique(); }
    LanguageList GetLanguages() const override { return _provider->GetLanguages(); }
    LanguageList GetLanguagesUnique() const override { return _provider->GetLanguagesUnique(); }
    CodeList GetAllFileCodes() const { return _provider->GetAllFileCodes(); }

    /// The provider must already be set to the current language.
    bool TryAddAdditionalProvider(const AdditionalProviderPtr& provider);
    bool TryRemoveProvider(const std::string& type) { return _providersManager.TryRemoveProvider(type); }
    bool TryRemoveProvider(const std::string& type, const std::string& providerName) {
        return _providersManager.TryRemoveProvider(type, providerName);
    }
    bool HasProvider(const std::string& type) const { return _providersManager.HasProvider(type); }
    bool HasProvider(const std::string& type, const std::string& providerName) const {
        return _providersManager.HasProvider(type, providerName);
    }

    /// Makes the localized components read their texts again.
    void UpdateTextComponents() const { TextComponentsUpdate.Raise(); }

    Event<> TextComponentsUpdate;

protected:
    void BecomeInstance();

private:
    std::shared_ptr<ILocalizationFileProvider> _provider;
    CultureNumberFormatter _numberFormatter;
    AdditionalProvidersManager _providersManager;
    bool _isInitialized = false;
};

}  // namespace veltrix::localization
