#pragma once

#include "core/ids/QuilId.h"
#include "localization/LocalizationAnalytics.h"
#include "localization/packs/AlpkvModels.h"
#include "localization/packs/IAlpkvKvrDataProvider.h"
#include "localization/providers/IAdditionalLocalizationProvider.h"

namespace veltrix::localization {

/// A binary string pack as an additional provider. Only its meta and one language file are decoded at a time, and
/// every failure is reported and survived.
class AdditionalLocalizationProviderKvrBinary final : public IAdditionalLocalizationProvider,
                                                      public core::IQuilIdProvider {
public:
    /// Reads the meta, and no language yet.
    AdditionalLocalizationProviderKvrBinary(core::QuilId id, std::shared_ptr<IAlpkvKvrDataProvider> kvrDataProvider,
                                            std::string providerName, std::string internalName, int priority);
    AdditionalLocalizationProviderKvrBinary(core::QuilId id, std::shared_ptr<IAlpkvKvrDataProvider> kvrDataProvider,
                                            std::string providerName, std::string internalName,
                                            const std::string& currentLanguage, int priority);

    /// The meta was read, and lists a file.
    bool IsInitialized() const { return _isInitialized; }
    core::QuilId GetQuilId() const override { return _id; }
    int ProviderPriority() const override { return _providerPriority; }
    std::string ProviderName() const override { return _providerName; }
    std::string InternalName() const override { return _internalName; }
    bool HasAnyLanguageFile() const override { return _isInitialized && _filesCount > 0; }
    bool HasLanguageCode(const std::string& languageCode) const override { return FindFile(languageCode).has_value(); }
    /// A language without a file, or with a broken one, gets the first file.
    void SetLanguageCode(const std::string& languageCode) override;
    std::optional<std::string> TryGetValue(const std::string& key) override;

    bool TrySelectLanguageDefault() { return IsInitialized() && TrySelectLanguage(0); }
    void SetUnselected();

private:
    void ReadMeta();
    std::optional<size_t> FindFile(const std::string& languageCode) const;
    bool TrySelectLanguage(size_t index);
    void FallBackToDefault();
    void Report(HandledExceptionReason reason, std::string_view object, std::string_view message) const;

    core::QuilId _id;
    std::shared_ptr<IAlpkvKvrDataProvider> _kvrDataProvider;
    int _providerPriority;
    std::string _providerName;
    std::string _internalName;
    AlpkvMainMetaModel _meta;
    AlpkvKeyMode _keyMode = AlpkvKeyMode::String;
    int _filesCount = 0;
    bool _isInitialized = false;
    std::optional<size_t> _currentFileIndex;
    /// Keeps every look-up from trying a broken first file again.
    bool _isDefaultBroken = false;
    std::optional<AlpkvFileContentModelHash> _currentHashFile;
    std::optional<AlpkvFileContentModelString> _currentStringFile;
};

}  // namespace veltrix::localization
