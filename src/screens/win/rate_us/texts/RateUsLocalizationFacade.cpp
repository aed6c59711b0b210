/*
 * Downloads the module's language bundle, builds a text and a font controller from it, and
 * switches between that pair and the game's. Two flags carry the state: one says whether the
 * module has a language the player wants, the other which pair is current. SelectModuleLanguage
 * sets the first when the bundle arrives or the preference changes, and
 * SelectLocalizationController derives the second from it and the font's readiness.
 */
#include "screens/win/rate_us/texts/RateUsLocalizationFacade.h"

#include <algorithm>

#include "localization/files/LocalizationTextFileProvider.h"
#include "net/asset_service/ResourcesProvider.h"
#include "screens/win/rate_us/RateUsAnalytics.h"
#include "screens/win/rate_us/rules/RateUsData.h"
#include "screens/win/rate_us/rules/RateUsLogicController.h"
#include "screens/win/rate_us/texts/RateUsLocalizationConfig.h"

namespace veltrix::screens {

using namespace localization;

RateUsLocalizationFacade::RateUsLocalizationFacade(const RateUsLocalizationServices& services,
                                                   RateUsFontsSettings fontsSettings, RateUsDataWrapper& record)
    : _services(services), _fontsSettings(std::move(fontsSettings)), _record(record) {}

void RateUsLocalizationFacade::Initialize(RateUsLogicController& rateUsLogic, const RateUsConfig& defaultConfig) {
    _rateUsLogic = rateUsLogic;
    _defaultConfig = &defaultConfig;
    _services.resources.GetResourceAsBytesArray(
        kLocalizationKgasLink, {this, &RateUsLocalizationFacade::OnBundleArrived},
        {this, [] { RateUsAnalytics::SendLocalizationDownloadFailedEvent(kLocalizationKgasLink); }});
}

void RateUsLocalizationFacade::OnBundleArrived(const Bytes& bytes) {
    LocalizationFilesPtr files = ReadRateUsLanguageFiles(bytes);
    if (!files) {
        // The resource is invalidated along with the report, and both flags stay as they were.
        _services.resources.InvalidateResource(kLocalizationKgasLink);
        RateUsAnalytics::SendLocalizationReadFailedEvent(kLocalizationKgasLink);
        return;
    }
    // Has to come before the flag is raised, because CurrentController and CurrentFontsController
    // then dereference the module's pair.
    InitializeModuleLocalization(std::move(files));
    // The next window selects again; until then the module's pair answers for the texts.
    _usesModuleTexts = true;
    SelectModuleLanguage();
}

// Builds from the bottom up: the provider is initialized before the controller that reads from it,
// and the font controller is given the finished text controller.
void RateUsLocalizationFacade::InitializeModuleLocalization(LocalizationFilesPtr files) {
    const auto provider = std::make_shared<RateUsLocalizationTextFileProvider>(&_services.languageDetector,
                                                                               std::move(files), _services.cultures);
    provider->Initialize();
    _moduleController = std::make_unique<LocalizationControllerBase>(provider);
    _moduleController->Initialize();

    _moduleFontsController = std::make_unique<RichFontsController>(
        *_moduleController, _fontsSettings.Fonts(),
        RichFontsControllerSetup{.resourcesProvider = &_services.resources,
                                 .dynamicMaterials = DynamicMaterials{},
                                 .onDownloadFailed = RateUsAnalytics::SendFontDownloadFailedEvent,
                                 .onReadFailed = RateUsAnalytics::SendFontReadFailedEvent});
    _moduleFontsController->InitializeForModule();
}

// An empty code clears the preference. The choice between the two pairs is left to
// SelectLocalizationController.
void RateUsLocalizationFacade::SetPreferredLanguage(std::string code) {
    _record.Data().preferredLanguageCode = std::move(code);
    _record.Write();
    SelectModuleLanguage();
}

void RateUsLocalizationFacade::SelectModuleLanguage() {
    // Before the bundle arrives there is nothing to select in. A preference set by then is already
    // in the record, and OnBundleArrived calls this again.
    if (!_moduleController) return;
    CodeList wanted = _services.languageDetector.GetLocalizationCodes();
    // The first match wins, so a preference of "ar" on a device set to "fr" gives the order "ar",
    // "fr".
    wanted.insert(wanted.begin(), _record.Data().preferredLanguageCode);

    const auto found = std::ranges::find_if(wanted, [this](const auto& code) { return HasLocalizationForCode(code); });
    _moduleHasSuchLanguage = found != wanted.end();
    // Without a match the module's controller keeps its language, and the lowered flag sends the
    // next selection to the game's texts.
    if (_moduleHasSuchLanguage) _moduleController->SetLanguage(*found);
}

bool RateUsLocalizationFacade::HasLocalizationForCode(const std::string& code) const {
    // This is how an unset preference, put first in the wanted list, is skipped.
    if (code.empty()) return false;
    CodeList parts;
    const std::string normalized = LocalizationTextFileProviderBase::FormatLangCode(code, parts);
    if (!_cachedLanguagesList) _cachedLanguagesList = _moduleController->GetLanguagesList();
    const auto isListed = [this](const std::string& each) {
        return std::ranges::count(*_cachedLanguagesList, each) > 0;
    };
    // A code that is not listed as a whole can still match by the first of its parts.
    return isListed(normalized) || (!parts.empty() && isListed(parts.front()));
}

void RateUsLocalizationFacade::SelectLocalizationController() {
    // The order guards the pointer: the first flag can be true only after the font controller has
    // been made.
    _usesModuleTexts = _moduleHasSuchLanguage && _moduleFontsController->IsFontReady();
}

LocalizationControllerBase& RateUsLocalizationFacade::CurrentController() const {
    return _usesModuleTexts ? *_moduleController : _services.projectController;
}

RichFontsControllerBase& RateUsLocalizationFacade::CurrentFontsController() const {
    return _usesModuleTexts ? *_moduleFontsController : _services.projectFontsController;
}

}  // namespace veltrix::screens
