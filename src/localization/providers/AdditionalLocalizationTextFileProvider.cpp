/*
 * Serves a feature's own language files through the text-file base, which holds the files and
 * looks up the keys. Initialize must run with the current code to set up the default and the
 * current language; later calls return at once.
 */
#include "localization/providers/AdditionalLocalizationTextFileProvider.h"

#include <algorithm>

namespace veltrix::localization {

AdditionalLocalizationTextFileProvider::AdditionalLocalizationTextFileProvider(std::string type, std::string name,
                                                                               LocalizationFilesPtr localizationFiles,
                                                                               int priority)
    : LocalizationTextFileProviderBase(std::move(localizationFiles)),
      _providerPriority(priority),
      _providerName(std::move(type)),
      _internalName(std::move(name)) {}

void AdditionalLocalizationTextFileProvider::Initialize(const std::string& actualCode) {
    if (_isInitialized) return;
    ConfigureDefaultCode();
    ParseLanguageCodes({actualCode});
    _isInitialized = true;
}

// The code list is built on the first question and then kept, so files added afterwards do not
// change the answer.
bool AdditionalLocalizationTextFileProvider::HasLanguageCode(const std::string& languageCode) const {
    if (!_languageCodes) _languageCodes = AllLanguageCodes();
    return std::ranges::count(*_languageCodes, languageCode) > 0;
}

}  // namespace veltrix::localization
