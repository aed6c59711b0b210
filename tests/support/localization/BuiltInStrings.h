#pragma once

#include "localization/controller/LocalizationController.h"
#include "localization/culture/LanguageDetector.h"
#include "localization/fonts/RichFontsControllerBase.h"

namespace veltrix::test {

/// A device that prefers the given languages. Its culture is that of the first, unless set apart.
class FixedLanguages final : public Object, public localization::ILanguageDetector {
public:
    explicit FixedLanguages(localization::LanguageList languages);

    localization::CodeList GetLocalizationCodes() const override;
    localization::LanguageList GetLanguages() const override { return _languages; }
    std::string GetCurrentCulture() const override { return _culture; }
    void SetCurrentCulture(std::string culture) { _culture = std::move(culture); }

private:
    localization::LanguageList _languages;
    std::string _culture;
};

/// As a member of a fixture, puts the shipped strings and built-in fonts in force. It binds in `TestContext` all that
/// the game's context does: the controller under its three types, the listener, the detector, the cultures and the
/// fonts.
struct BuiltInStrings {
    explicit BuiltInStrings(const std::string& language = "en");

    void SetLanguage(const std::string& code) const { controller->SetLanguage(code); }
    /// The culture of the device's own screens, whatever the game's language; only where these strings made the device.
    void SetDeviceCulture(std::string culture) const;
    /// Adds strings of the test's own, as a string table: `Add(R"({"title": "Hello"})")`.
    void Add(std::string_view table);

    Ref<localization::LocalizationController> controller;
    Ref<localization::RichFontsControllerBase> fonts;

private:
    Ref<FixedLanguages> _device;
    int _addedTables = 0;
};

/// The shipped Arabic as a build for a market that writes Eastern digits would ship it: a started controller of its
/// own, with the device that it reads.
struct EasternDigitArabic {
    EasternDigitArabic();

    std::shared_ptr<FixedLanguages> detector;
    std::shared_ptr<localization::LocalizationController> controller;
};

}  // namespace veltrix::test
