/*
 * Looks up and formats text through whichever controller is current when a call comes in. No
 * result is kept between calls, so the next one follows a language change. Without a controller,
 * texts come out empty and numbers take the default symbols.
 */
#include "localization/Localize.h"

#include "engine/base/Problems.h"
#include "localization/controller/LocalizationControllerBase.h"

namespace veltrix::localization {

namespace {

NumberSymbols CurrentSymbols() {
    const LocalizationControllerBase* const controller = LocalizationControllerBase::Instance();
    return controller ? controller->NumberFormatter().Symbols() : NumberSymbols();
}

}  // namespace

std::string LocalizeList(const StringKey& key, std::span<const FormatArg> arguments) {
    const LocalizationControllerBase* const controller = LocalizationControllerBase::Instance();
    if (!controller) {
        if (!key.text.empty()) Problems::Report("No language is loaded for the string " + key.text);
        return {};
    }
    std::string pattern = controller->GetValueByKey(key);
    if (arguments.empty()) return pattern;
    try {
        return FormatList(pattern, arguments, CurrentSymbols());
    } catch (const std::invalid_argument& error) {
        // The caller gets the raw pattern, placeholders included, so a translation with a wrong
        // placeholder shows on the label instead of throwing through the code that asked.
        Problems::Report("The string " + key.text + " does not fit its arguments: " + error.what());
        return pattern;
    }
}

std::string FormatNumber(int64_t number) {
    return FormatValue(number, "N0", CurrentSymbols());
}

bool IsArabic() {
    const LocalizationControllerBase* const controller = LocalizationControllerBase::Instance();
    return controller && controller->IsArabic();
}

}  // namespace veltrix::localization
