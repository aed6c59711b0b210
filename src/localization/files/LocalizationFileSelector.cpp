/*
 * Ranks a set's files against one device language. Each language of each file is given a slot from
 * 0, the best, to 4, and the first filled slot then gives the preferred file.
 */
#include "localization/files/LocalizationFileSelector.h"

namespace veltrix::localization {

namespace {

// Two absent parts are no match; otherwise a file of the bare code would pass as a script match
// for a device without a script.
bool GivenAndEqual(const std::string& a, const std::string& b) {
    return !a.empty() && a == b;
}

// For a device of "zh", "tw", "hant": a file of "zh" with "hant" gets 1, "zh" with "tw" 2, bare
// "zh" 3, and "zh" with "cn" and "hans" 4.
std::optional<size_t> SlotOf(const LocalizationLanguage& file, const LocalizationLanguage& device) {
    if (file == device) return 0;
    if (!GivenAndEqual(file.code, device.code)) return std::nullopt;
    if (GivenAndEqual(file.script, device.script)) return 1;
    if (GivenAndEqual(file.country, device.country)) return 2;
    return file.country.empty() && file.script.empty() ? 3 : 4;
}

}  // namespace

LocalizationFileSelector::Slots LocalizationFileSelector::SelectPreferredFiles(
    const LocalizationLanguage& deviceLanguage, const ILocalizationFiles& localizationFiles) {
    // Only the device's side is lowered, so the files' languages must already be in lower case to
    // match.
    const LocalizationLanguage device = deviceLanguage.ToLowerCase();
    Slots slots;
    for (const LocalizationFilePtr& file : localizationFiles.Files()) {
        for (const LocalizationLanguage& language : file->Languages()) {
            if (const std::optional<size_t> slot = SlotOf(language, device)) slots[*slot] = file;
        }
    }
    return slots;
}

LocalizationFilePtr LocalizationFileSelector::SelectPreferredFile(const LocalizationLanguage& deviceLanguage,
                                                                  const ILocalizationFiles& localizationFiles) {
    for (const LocalizationFilePtr& file : SelectPreferredFiles(deviceLanguage, localizationFiles)) {
        if (file) return file;
    }
    return nullptr;
}

}  // namespace veltrix::localization
