#pragma once

#include <memory>

#include "core/text/ILocalizationListener.h"
#include "localization/culture/LanguageDetector.h"
#include "localization/files/LocalizationFiles.h"
#include "localization/fonts/RichFontsController.h"
#include "screens/win/rate_us/texts/RateUsFontsSettings.h"

namespace veltrix::screens {

class RateUsDataWrapper;
class RateUsLogicController;
struct RateUsConfig;

/// The game's side of the rate-us texts.
struct RateUsLocalizationServices {
    net::ResourcesProvider& resources;
    localization::ILanguageDetector& languageDetector;
    localization::LocalizationControllerBase& projectController;
    localization::RichFontsControllerBase& projectFontsController;
    const localization::CultureInfoConfig& cultures;
};

/// Rate-us speaks more languages than the game, from files and fonts that it downloads. This chooses between those and
/// the game's own for each window, and tells the window framework the language of the chosen ones.
///
/// The module's texts run on the game's own classes: a plain `LocalizationControllerBase`, and a `RichFontsController`
/// whose provider and downloader take the same steps (same-fonts scan, exact meta match, cache test then download,
/// distance-field shader, unload with the bundle) and report through the rate-us events given to it. The facade is
/// its own language listener, always answering for the current pair. The bundle comes from the asset service only:
/// a local copy in the application's folder is never read.
class RateUsLocalizationFacade final : public Object, public core::ILocalizationListener {
public:
    static constexpr char kLocalizationKgasLink[] = "rate_us_loc";

    RateUsLocalizationFacade(const RateUsLocalizationServices& services, RateUsFontsSettings fontsSettings,
                             RateUsDataWrapper& record);

    /// Keeps the rules and the built-in configuration that the module's texts are chosen under, and starts the
    /// download.
    void Initialize(RateUsLogicController& rateUsLogic, const RateUsConfig& defaultConfig);

    /// The module's texts, once they and their font are here and suit the player; otherwise the game's.
    void SelectLocalizationController();
    /// The game's until the download arrives, then the module's until a window selects.
    localization::LocalizationControllerBase& CurrentController() const;
    localization::RichFontsControllerBase& CurrentFontsController() const;

    /// It is stored, and beats the device's languages.
    void SetPreferredLanguage(std::string code);
    void ResetPreferredLanguage() { SetPreferredLanguage(""); }

    /// Never raised: a window keeps the language that it opened with.
    Event<const std::string&>& LocalizationChanged() override { return _localizationChanged; }
    std::string GetLanguageCode() const override { return CurrentController().GetActual(); }
    std::string GetDefaultLanguageCode() const override { return CurrentController().GetDefault(); }
    bool IsArabic() const override { return CurrentController().IsArabic(); }

private:
    void OnBundleArrived(const Bytes& bytes);
    void InitializeModuleLocalization(localization::LocalizationFilesPtr files);
    void SelectModuleLanguage();
    bool HasLocalizationForCode(const std::string& code) const;

    RateUsLocalizationServices _services;
    RateUsFontsSettings _fontsSettings;
    RateUsDataWrapper& _record;
    Ref<RateUsLogicController> _rateUsLogic;
    const RateUsConfig* _defaultConfig = nullptr;
    std::unique_ptr<localization::LocalizationControllerBase> _moduleController;
    std::unique_ptr<localization::RichFontsController> _moduleFontsController;
    /// Every code of every module file, read at first use.
    mutable std::optional<localization::CodeList> _cachedLanguagesList;
    bool _moduleHasSuchLanguage = false;
    bool _usesModuleTexts = false;
    Event<const std::string&> _localizationChanged;
};

}  // namespace veltrix::screens
