/*
 * Puts the shipped localization in force for a test, or joins the one that an earlier fixture has
 * already bound. A fresh setup chains a fixed device, a text provider that reads its languages, a
 * controller over the provider and a fonts controller over that, each started before it is bound.
 * `EasternDigitArabic` builds a similar chain but binds nothing in `TestContext`, leaving the
 * strings in force alone.
 */
#include "support/localization/BuiltInStrings.h"

#include "localization/BuiltInLocalization.h"
#include "localization/controller/LocalizationListener.h"
#include "localization/files/LocalizationTextFileProvider.h"
#include "localization/fonts/RichFontsController.h"
#include "localization/providers/AdditionalLocalizationTextFileProvider.h"
#include "support/core/TestContext.h"

namespace veltrix::test {

using namespace localization;

FixedLanguages::FixedLanguages(LanguageList languages) : _languages(std::move(languages)) {
    // Without languages the culture stays empty until it is set.
    if (_languages.empty()) return;
    _culture = _languages.front().code;
    // Language "pt" with country "BR" gives "pt-BR"; "en" without a country stays "en".
    if (!_languages.front().country.empty()) _culture += '-' + _languages.front().country;
}

// Keeps the order of preference and drops the countries.
CodeList FixedLanguages::GetLocalizationCodes() const {
    CodeList codes;
    for (const LocalizationLanguage& language : _languages) codes.push_back(language.code);
    return codes;
}

BuiltInStrings::BuiltInStrings(const std::string& language) {
    // A fixture's base may have put them in force already.
    controller = LocalizationController::Instance();
    fonts = RichFontsControllerBase::Instance();
    if (controller) {
        // The controller found may be in another language, so the one asked for is still applied.
        // `_device` stays null on this path, which `SetDeviceCulture` checks.
        SetLanguage(language);
        return;
    }

    TestContext& context = TestContext::Get();
    const CultureInfoConfig* const cultures = context.BindNew<CultureInfoConfig>(BuiltInCultures());
    // The context owns the detector; the provider and `_device` only point at it.
    FixedLanguages* const detector =
        context.Bind<ILanguageDetector>(std::make_shared<FixedLanguages>(LanguageList{{language}}));
    _device = detector;

    const std::shared_ptr<LocalizationRichFiles> files = BuiltInLanguageFiles();
    const auto provider = std::make_shared<LocalizationTextFileProvider>(
        detector, files, *cultures, LocalizationSettingsChecker(files, BuiltInFontSettings()));
    const auto owned = std::make_shared<LocalizationController>(provider);
    // The provider starts before the controller that reads from it.
    provider->Initialize();
    owned->Initialize();
    // One object bound under three keys, so a lookup by any of the types reaches the same
    // controller and sees the same language.
    controller = context.Bind(owned);
    context.Bind<LocalizationControllerBase>(owned);
    context.Bind<ILocalizationController>(owned);
    context.Bind<core::ILocalizationListener>(std::make_shared<LocalizationListener>());

    const auto ownedFonts = std::make_shared<RichFontsController>(
        *owned, BuiltInFontSettings(), RichFontsControllerSetup{.dynamicMaterials = BuiltInDynamicMaterials()});
    ownedFonts->Initialize();
    fonts = context.Bind<RichFontsControllerBase>(ownedFonts);
}

void BuiltInStrings::SetDeviceCulture(std::string culture) const {
    // With a controller taken over from an earlier fixture, the device belongs to that fixture and
    // cannot be reached from here.
    if (!_device) throw std::logic_error("the device was made by another fixture");
    _device->SetCurrentCulture(std::move(culture));
}

void BuiltInStrings::Add(std::string_view table) {
    // The counter gives each table its own name: the first is "1", the second "2".
    const auto provider = std::make_shared<AdditionalLocalizationTextFileProvider>(
        "test", std::to_string(++_addedTables), LocalizationTextFiles::FromTable(table), 0);
    // Loaded for the current language before the controller gets it.
    provider->Initialize(controller->GetActual());
    controller->TryAddAdditionalProvider(provider);
}

namespace {

// Passes on the shipped file list unchanged and alters only the answer about digits, so the texts
// are the same as in the ordinary Arabic.
class EasternDigitFiles final : public localization::ILocalizationFiles {
public:
    const localization::LocalizationFileList& Files() const override { return _files->Files(); }
    bool UseHindu() const override { return true; }
    bool UseHijriCalendar() const override { return false; }

private:
    std::shared_ptr<localization::LocalizationRichFiles> _files = localization::BuiltInLanguageFiles();
};

}  // namespace

EasternDigitArabic::EasternDigitArabic()
    : detector(std::make_shared<FixedLanguages>(localization::LanguageList{{"ar"}})) {
    // The provider gets a plain pointer; the `detector` member keeps the device alive, and
    // outlives `controller` because it is declared before it.
    const auto provider = std::make_shared<localization::LocalizationTextFileProvider>(
        detector.get(), std::make_shared<EasternDigitFiles>(), localization::BuiltInCultures());
    provider->Initialize();
    controller = std::make_shared<localization::LocalizationController>(provider);
    controller->Initialize();
}

}  // namespace veltrix::test
