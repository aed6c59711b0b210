/*
 * Answers keys from a main provider and a manager of additional ones, and passes a language change
 * on to both and to the number formatter. Lookups go through `TryGetValue`, which gives no value
 * for a miss, and `GetValueByKey` turns that into a reported, empty text.
 */
#include "localization/controller/LocalizationControllerBase.h"

#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"

namespace veltrix::localization {

namespace {

struct CurrentController {
    Ref<LocalizationControllerBase> instance;
};

// The caller still gets the empty text. The miss is only logged, because every key that the game names should
// exist; a key that may be absent is asked for with `TryGetValue`, which logs nothing.
std::string OrReportMissing(std::optional<std::string> value, const StringKey& key) {
    // An empty key is not reported, since a text field that has no key yet asks with one.
    if (!value && !key.text.empty()) Problems::ReportMissing("string", key.text);
    return std::move(value).value_or("");
}

}  // namespace

LocalizationControllerBase* LocalizationControllerBase::Instance() {
    return Engine::State<CurrentController>().instance;
}

LocalizationControllerBase::LocalizationControllerBase(
    std::shared_ptr<ILocalizationFileProvider> localizationFileProvider)
    : _provider(std::move(localizationFileProvider)), _numberFormatter(*_provider) {}

void LocalizationControllerBase::Initialize() {
    if (std::exchange(_isInitialized, true)) return;
    _numberFormatter.ConfigureCultureInfo();
    OnLanguageChange.Raise();
}

std::string LocalizationControllerBase::GetValueByKey(const StringKey& key, bool useAdditionalAsFallback) const {
    return OrReportMissing(TryGetValue(key, useAdditionalAsFallback), key);
}

std::string LocalizationControllerBase::GetValueByKey(const StringKey& key, const std::string& type,
                                                      bool useMainAsFallback) const {
    return OrReportMissing(TryGetValue(key, type, useMainAsFallback), key);
}

std::optional<std::string> LocalizationControllerBase::TryGetValue(const StringKey& key,
                                                                   bool useAdditionalAsFallback) const {
    std::optional<std::string> value = _provider->TryGetValue(key.text);
    // Only a missing value moves the search on. One that is present but empty counts as found.
    if (!value && useAdditionalAsFallback) value = _providersManager.TryGetValueByKey(key.text);
    return value;
}

std::optional<std::string> LocalizationControllerBase::TryGetValue(const StringKey& key, const std::string& type,
                                                                   bool useMainAsFallback) const {
    std::optional<std::string> value = _providersManager.TryGetValueByKey(key.text, type);
    if (!value && useMainAsFallback) value = _provider->TryGetValue(key.text);
    return value;
}

void LocalizationControllerBase::SetLanguage(const std::string& languageCode) {
    // Asking for "en" while "en" is current changes nothing and raises no event.
    if (languageCode.empty() || languageCode == GetActual()) return;
    _provider->SetActualLocalization(languageCode);
    _providersManager.SetLanguageCode(languageCode);
    // The formatter is built on the provider, so it is configured once the provider has switched.
    // The event comes last, because listeners read texts and symbols at once.
    _numberFormatter.ConfigureCultureInfo();
    OnLanguageChange.Raise();
}

bool LocalizationControllerBase::TryAddAdditionalProvider(const AdditionalProviderPtr& provider) {
    // Checked from left to right, so a null provider, or one without a language file, never
    // reaches the manager.
    return provider && provider->HasAnyLanguageFile() && _providersManager.AddProvider(provider);
}

void LocalizationControllerBase::BecomeInstance() {
    // Replaces an earlier instance. Components that already hold a controller keep it, since they
    // look for one only while they have none.
    Engine::State<CurrentController>().instance = this;
}

}  // namespace veltrix::localization
