/*
 * Lowers a language's parts for comparison and checks that it has a code.
 */
#include "localization/files/LocalizationLanguage.h"

#include "engine/base/Namespace.h"
#include "engine/base/Strings.h"

namespace veltrix::localization {

LocalizationLanguage LocalizationLanguage::ToLowerCase() const {
    return {ToLower(code), ToLower(country), ToLower(script)};
}

bool LocalizationLanguage::IsValid(std::string& error) const {
    // The error is overwritten either way, so an old message cannot make a valid language fail.
    error = code.empty() ? "Code is null or empty" : "";
    return error.empty();
}

}  // namespace veltrix::localization
