#pragma once

#include <memory>
#include <optional>
#include <string>

namespace veltrix::localization {

/// Strings that a feature brings beside the main language files.
class IAdditionalLocalizationProvider {
public:
    virtual ~IAdditionalLocalizationProvider() = default;

    /// A higher one is asked first.
    virtual int ProviderPriority() const = 0;
    /// The provider's type, such as one event.
    virtual std::string ProviderName() const = 0;
    /// Its name within the type.
    virtual std::string InternalName() const = 0;
    virtual bool HasAnyLanguageFile() const = 0;
    virtual void SetLanguageCode(const std::string& languageCode) = 0;
    virtual bool HasLanguageCode(const std::string& languageCode) const = 0;
    virtual std::optional<std::string> TryGetValue(const std::string& key) = 0;
};

using AdditionalProviderPtr = std::shared_ptr<IAdditionalLocalizationProvider>;

}  // namespace veltrix::localization
