/*
 * Turns the settings at a bundle's root into loaded templates, sprites, texts and themes, and
 * judges whether the result suffices for a tournament. Load fails only when the settings are
 * absent; any other gap leaves an empty member behind. A caller therefore follows Load with
 * IsValid, which combines the smaller checks and needs the banner type the game shows.
 */
#include "liveops/tournaments/resources/TournamentsBundleData.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "localization/files/LocalizationFiles.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::tournaments {

// The type is tested first, so a banner that lacks both is reported for its type alone. Success
// clears the message, which drops text left from an earlier call.
bool TournamentsBundleBannerData::IsValid(std::string& message) const {
    if (BannerType.empty()) {
        message = "BannerType is null or empty";
        return false;
    }
    if (BannerPath.empty()) {
        message = "BannerPath is null or empty";
        return false;
    }
    message.clear();
    return true;
}

std::shared_ptr<TournamentsBundleData> TournamentsBundleData::Load(const engine::Bundle& bundle) {
    const auto settings = bundle.LoadSettings<TournamentsBundleDataSettings>(kAssetName);
    if (!settings) return nullptr;
    auto data = std::make_shared<TournamentsBundleData>();
    data->Settings = *settings;
    // An empty path means that the settings name no asset, so the bundle is not asked and the
    // member stays null.
    const auto templateAt = [&](const std::string& path) -> std::shared_ptr<const engine::BundleTemplate> {
        return path.empty() ? nullptr : bundle.LoadTemplate(path);
    };
    const auto spriteAt = [&](const std::string& path) -> std::shared_ptr<engine::Sprite> {
        return path.empty() ? nullptr : bundle.LoadSprite(path);
    };
    // A page that does not load is skipped, not kept as null: three paths with a bad second one
    // give two pages, and their indices no longer match those in Settings.TutorialPages.
    for (const std::string& page : settings->TutorialPages) {
        if (auto loaded = templateAt(page)) data->TutorialPages.push_back(std::move(loaded));
    }
    data->AwardPageTemplate = templateAt(settings->AwardPageTemplate);
    data->AwardPageTemplateAvatar = templateAt(settings->AwardPageTemplateAvatar);
    data->StarSprite = spriteAt(settings->StarSprite);
    data->StarBorderSprite = spriteAt(settings->StarBorderSprite);
    data->CupSprite = spriteAt(settings->CupSprite);
    if (!settings->Localization.empty()) {
        data->Localization = localization::LocalizationTextFiles::Load(bundle, settings->Localization);
    }
    if (!settings->ThemesProvider.empty()) {
        data->ThemesProvider = themes::BundleThemesProvider::Load(bundle, settings->ThemesProvider);
    }
    data->MaintenancePopupContent = templateAt(settings->MaintenancePopupContent);
    if (settings->GradualLaunchSettings)
        data->GradualLockedPopupContent = templateAt(settings->GradualLaunchSettings->LockedPopupContent);
    return data;
}

bool TournamentsBundleData::IsValid(const std::string& requiredBannerType) const {
    // The tutorial needs at least one loaded page, not all of the named ones.
    if (!Settings.UiScreenSettings || TutorialPages.empty() || !AwardPageTemplate || !AwardPageTemplateAvatar) {
        return false;
    }
    if (!Localization || Localization->Files().empty()) return false;
    if (!ThemesProvider) return false;
    // Gradual-launch settings are valid when their locked popup's content is there.
    const bool gradualValid = !Settings.GradualLaunchSettings || GradualLockedPopupContent != nullptr;
    return AreBannersValid(requiredBannerType) && IsPromoWidgetScriptableValid() && IsPromoPopupValid() &&
           gradualValid && Is280PopupsValid();
}

// An empty required type asks for no banner and passes without a look at the list. Otherwise the
// scan ends at the first match: for "B", a list of A, B and a C without a path passes, while an A
// without a path fails before B is reached.
bool TournamentsBundleData::AreBannersValid(const std::string& requiredBannerType) const {
    if (requiredBannerType.empty()) return true;
    if (!Settings.BannersUi || Settings.BannersUi->empty()) return false;
    std::string message;
    for (const TournamentsBundleUiBannerData& banner : *Settings.BannersUi) {
        if (!banner.IsValid(message)) return false;
        if (banner.BannerType == requiredBannerType) return true;
    }
    return false;
}

bool TournamentsBundleData::IsPromoWidgetScriptableValid() const {
    return !Settings.PromoWidgetScriptable || Settings.PromoWidgetScriptable->IsValid();
}

bool TournamentsBundleData::IsPromoPopupValid() const {
    // There is no default branch, so a number outside the enum falls through to false. Only the
    // path that the chosen type uses has to be filled.
    switch (Settings.PromoPopupType) {
        case TournamentsPromoPopupType::None: return true;
        case TournamentsPromoPopupType::Default:
        case TournamentsPromoPopupType::DefaultWithCloseButton: return !Settings.PromoPopupContentPath.empty();
        case TournamentsPromoPopupType::GradientWithCloseButton:
        case TournamentsPromoPopupType::Gradient: return !Settings.PromoPopupContentGradient.empty();
    }
    return false;
}

// The two scriptables are checked by path only, since Load does not open them; the maintenance
// content must really have loaded.
bool TournamentsBundleData::Is280PopupsValid() const {
    return !Settings.TutorialScriptablePath.empty() && !Settings.PopupsScriptablePath.empty() &&
           MaintenancePopupContent != nullptr;
}

}  // namespace veltrix::tournaments
