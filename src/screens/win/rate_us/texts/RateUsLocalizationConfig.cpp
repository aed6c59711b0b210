/*
 * Turns the bytes of a downloaded bundle into a set of language files, and looks up number
 * separators for the language in use. The bundle's settings can name a shipped table, list single
 * files, or do both. Reading is all or nothing: a failed step gives null instead of a partial set.
 */
#include "screens/win/rate_us/texts/RateUsLocalizationConfig.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "localization/files/LocalizationTextFile.h"

namespace veltrix::screens {

using namespace localization;

namespace {

LocalizationFilesPtr ReadFiles(const Bundle& bundle, const Json& config) {
    LocalizationFileList files;
    if (config.contains("table")) {
        const auto shipped = LocalizationTextFiles::Load(bundle, config.at("table").get<std::string>());
        if (!shipped) return nullptr;
        files = shipped->Files();
    }
    for (const Json& entry : config.value("files", Json::array())) {
        // The code serves as the asset's name in the bundle, the file's name and its one language.
        // An entry without it throws, which ReadRateUsLanguageFiles turns into null.
        const auto code = entry.at("code").get<std::string>();
        std::optional<Bytes> text = bundle.LoadBytes(code);
        if (!text) return nullptr;
        files.push_back(std::make_shared<LocalizationTextFile>(code, TextAsset::FromBytes(code, std::move(*text)),
                                                               entry.value("isArabic", false),
                                                               entry.value("isDefault", false), LanguageList{{code}}));
    }
    if (files.empty()) return nullptr;
    return std::make_shared<SimpleLocalizationFiles>(config.value("useHindu", false),
                                                     config.value("useHijriCalendar", false), std::move(files));
}

}  // namespace

std::string RateUsLocalizationTextFileProvider::GetSeparator(SeparatorType separator) const {
    const std::string code = GetActualCode();
    const auto names = [&code](const CultureInfoData& culture) {
        // The match is by substring, so "pt" also finds a culture named "pt-BR". A culture without
        // separators is passed over, which lets a later one answer.
        return !culture.languageCode().empty() && culture.languageCode().find(code) != std::string::npos &&
               !culture.separators.empty();
    };
    const auto culture = std::ranges::find_if(_cultures.culturesInfo, names);
    if (culture == _cultures.culturesInfo.end()) return {};
    const auto found = std::ranges::find(culture->separators, separator, &SeparatorInfo::type);
    // If the chosen culture lacks this type the result is empty; later cultures are not tried.
    return found == culture->separators.end() ? std::string() : found->separator;
}

LocalizationFilesPtr ReadRateUsLanguageFiles(ByteView bundleBytes) {
    const BundlePtr bundle = Bundle::LoadFromBytes(bundleBytes);
    const BundleAsset* asset = bundle ? bundle->FindSettingsOfType("RateUsLocalizationConfig") : nullptr;
    const std::shared_ptr<Json> config = asset ? bundle->LoadSettings(asset->name) : nullptr;
    // Missing keys and values of the wrong type in the settings surface as JSON exceptions from
    // ReadFiles.
    try {
        return config ? ReadFiles(*bundle, *config) : nullptr;
    } catch (const Json::exception&) {
        return nullptr;
    }
}

}  // namespace veltrix::screens
