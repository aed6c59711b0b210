#include "liveops/tournaments/resources/TournamentsPresentation.h"

#include "localization/controller/LocalizationControllerBase.h"
#include "localization/files/LocalizationFiles.h"
#include "localization/providers/AdditionalLocalizationTextFileProvider.h"
#include "themes/BundleThemesProvider.h"
#include "themes/ThemeManager.h"

namespace veltrix::tournaments {

// ---- TournamentsLocalizationController ---------------------------------------------------------------------------

void TournamentsLocalizationController::AddProvider(const std::shared_ptr<localization::LocalizationTextFiles>& files) {
    localization::LocalizationControllerBase* main = localization::LocalizationControllerBase::Instance();
    if (!main || !files) return;
    const std::string type(kProviderType);
    auto provider = std::make_shared<localization::AdditionalLocalizationTextFileProvider>(type, type, files, 0);
    provider->Initialize(main->GetActual());
    main->TryAddAdditionalProvider(provider);
    main->UpdateTextComponents();
}

void TournamentsLocalizationController::TryRemoveProvider() {
    localization::LocalizationControllerBase* main = localization::LocalizationControllerBase::Instance();
    if (main && main->HasProvider(std::string(kProviderType))) main->TryRemoveProvider(std::string(kProviderType));
}

bool TournamentsLocalizationController::IsArabic() const {
    const localization::LocalizationControllerBase* main = localization::LocalizationControllerBase::Instance();
    return main && main->GetActual().starts_with("ar");
}

std::string TournamentsLocalizationController::GetTranslation(const std::string& key) const {
    const localization::LocalizationControllerBase* main = localization::LocalizationControllerBase::Instance();
    if (!main) return {};
    return main->TryGetValue(key).value_or("");
}

// ---- TournamentsThemesController ---------------------------------------------------------------------------------

void TournamentsThemesController::Initialize() {
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &TournamentsThemesController::OnThemeChanged);
}

void TournamentsThemesController::OnThemeChanged() {
    if (_provider) _provider->SetTheme(themes::ThemeManager::ThemeName().value_or(""));
}

void TournamentsThemesController::SetProvider(std::shared_ptr<themes::BundleThemesProvider> provider) {
    _provider = std::move(provider);
    OnThemeChanged();
}

bool TournamentsThemesController::GetColor(const std::string& key, Color& color, bool useGameThemeAsFallback) const {
    color = Color{0, 0, 0, 0};
    if (!_provider) return false;
    if (const std::optional<Color> own = _provider->GetColor(key)) {
        color = *own;
        return true;
    }
    if (!useGameThemeAsFallback) return false;
    if (const std::optional<Color> game = themes::ThemeManager::GetColorStatic(themes::ThemeKey(key), true)) {
        color = *game;
        return true;
    }
    return false;
}

}  // namespace veltrix::tournaments
