/*
 * Describes a tournament bundle twice: as settings that hold asset paths, and as the loaded object
 * built from them. Each settings struct lists its keys in a Schema, which ties a written name to a
 * member. TournamentsBundleData keeps the settings beside the assets, because several paths, such
 * as those of the promo popup, are not opened by Load and are still needed later. Optional blocks
 * tell "not written" from "written but empty", and the validity checks depend on that difference.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Settings.h"

namespace veltrix::engine {
// Forward declarations are enough here, as a shared_ptr member may point to an incomplete type;
// code that looks inside these classes includes their headers itself.
class Bundle;
class BundleTemplate;
class Sprite;
}  // namespace veltrix::engine
namespace veltrix::localization {
class LocalizationTextFiles;
}
namespace veltrix::themes {
class BundleThemesProvider;
}

namespace veltrix::tournaments {

// The type decides which content path must be filled: both Default kinds need
// PromoPopupContentPath, both Gradient kinds need PromoPopupContentGradient, and None needs
// neither. Note the order: the close-button variant comes second among the Default kinds but first
// among the Gradient ones.
enum class TournamentsPromoPopupType : int32_t {
    None = 0,
    Default = 1,
    DefaultWithCloseButton = 2,
    GradientWithCloseButton = 3,
    Gradient = 4
};

/// A banner view of the bundle and the banner type it is for.
struct TournamentsBundleBannerData {
    // Compared with the required type by exact text, so case matters.
    std::string BannerType;
    std::string BannerPath;

    /// The message says what is missing.
    bool IsValid(std::string& message) const;

    // Pairs each key with its member. A new field needs an entry here as well as its declaration,
    // and a changed key text no longer matches bundles written with the old one.
    static constexpr auto Schema() {
        return SettingsSchema{Setting("BannerType", &TournamentsBundleBannerData::BannerType),
                              Setting("BannerPath", &TournamentsBundleBannerData::BannerPath)};
    }
};

using TournamentsBundleUiBannerData = TournamentsBundleBannerData;

// The block is optional as a whole, but once written it must name all three sprites, the Arabic
// one included.
struct TournamentsPromoWidgetScriptable {
    std::string SpritePath;
    std::string SpriteArabicPath;
    /// A sprite of the bundle.
    std::string Background;
    Color TitleColor = Color::White();
    // White at 80 percent opacity unless the settings give another colour.
    Color TextColor = Color{1, 1, 1, 0.8f};

    // The colours are left out because they have defaults; only the paths can be missing. Whether
    // the sprites exist in the bundle is not tested here.
    bool IsValid() const { return !Background.empty() && !SpritePath.empty() && !SpriteArabicPath.empty(); }

    static constexpr auto Schema() {
        return SettingsSchema{Setting("SpritePath", &TournamentsPromoWidgetScriptable::SpritePath),
                              Setting("SpriteArabicPath", &TournamentsPromoWidgetScriptable::SpriteArabicPath),
                              Setting("Background", &TournamentsPromoWidgetScriptable::Background),
                              Setting("TitleColor", &TournamentsPromoWidgetScriptable::TitleColor),
                              Setting("TextColor", &TournamentsPromoWidgetScriptable::TextColor)};
    }
};

// When this block is written, its popup content must load, or the whole bundle counts as invalid.
// An empty path therefore fails too, while leaving out the block passes.
struct TournamentsGradualLaunchSettings {
    /// The locked popup's content template; empty for none.
    std::string LockedPopupContent;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("LockedPopupContent", &TournamentsGradualLaunchSettings::LockedPopupContent)};
    }
};

/// The templates of the tournament's windows by window name, for phones and tablets, with the default banners.
struct TournamentsUiScreenSettings {
    // A window name occurs at most once per map, and the phone and tablet maps are independent, so
    // a window may have a template in one and not in the other.
    std::map<std::string, std::string> Phone;
    std::map<std::string, std::string> Tablet;
    std::string PhoneBanner;
    std::string TabletBanner;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("Phone", &TournamentsUiScreenSettings::Phone),
                              Setting("Tablet", &TournamentsUiScreenSettings::Tablet),
                              Setting("PhoneBanner", &TournamentsUiScreenSettings::PhoneBanner),
                              Setting("TabletBanner", &TournamentsUiScreenSettings::TabletBanner)};
    }
};

/// The settings at the root of a tournament's bundle, as written: every asset is named by its path in the bundle.
struct TournamentsBundleDataSettings {
    static constexpr std::string_view kSettingsType = "TournamentsBundleData";

    // The banner check does not read this list; it goes by BannersUi.
    std::vector<TournamentsBundleBannerData> Banners;
    std::vector<std::string> TutorialPages;
    std::string AwardPageTemplate;
    std::string AwardPageTemplateAvatar;
    // Required in practice: without this block IsValid returns false. Its contents are not
    // examined there.
    std::optional<TournamentsUiScreenSettings> UiScreenSettings;
    std::string StarSprite;
    std::string StarBorderSprite;
    std::string CupSprite;
    /// A string table of the bundle.
    std::string Localization;
    /// Settings of type "ThemesProvider" in the bundle.
    std::string ThemesProvider;
    // An absent list and an empty one are treated alike: both fail when a banner type is required,
    // and both pass when none is.
    std::optional<std::vector<TournamentsBundleUiBannerData>> BannersUi;
    std::optional<TournamentsPromoWidgetScriptable> PromoWidgetScriptable;
    // With None as the default, settings that say nothing of a promo popup pass its check.
    TournamentsPromoPopupType PromoPopupType = TournamentsPromoPopupType::None;
    std::string PromoPopupContentPath;
    std::string PromoPopupContentGradient;
    std::string NextTimePopupContentPath;
    std::optional<TournamentsGradualLaunchSettings> GradualLaunchSettings;
    // This path and the next must both be filled for IsValid, though Load opens neither of them.
    std::string TutorialScriptablePath;
    std::string PopupsScriptablePath;
    std::string MaintenancePopupContent;

    // The keys repeat the member names letter for letter, so renaming a member for the code's sake
    // must leave its quoted key alone.
    static constexpr auto Schema() {
        using S = TournamentsBundleDataSettings;
        return SettingsSchema{Setting("Banners", &S::Banners),
                              Setting("TutorialPages", &S::TutorialPages),
                              Setting("AwardPageTemplate", &S::AwardPageTemplate),
                              Setting("AwardPageTemplateAvatar", &S::AwardPageTemplateAvatar),
                              Setting("UiScreenSettings", &S::UiScreenSettings),
                              Setting("StarSprite", &S::StarSprite),
                              Setting("StarBorderSprite", &S::StarBorderSprite),
                              Setting("CupSprite", &S::CupSprite),
                              Setting("Localization", &S::Localization),
                              Setting("ThemesProvider", &S::ThemesProvider),
                              Setting("BannersUi", &S::BannersUi),
                              Setting("PromoWidgetScriptable", &S::PromoWidgetScriptable),
                              Setting("PromoPopupType", &S::PromoPopupType),
                              Setting("PromoPopupContentPath", &S::PromoPopupContentPath),
                              Setting("PromoPopupContentGradient", &S::PromoPopupContentGradient),
                              Setting("NextTimePopupContentPath", &S::NextTimePopupContentPath),
                              Setting("GradualLaunchSettings", &S::GradualLaunchSettings),
                              Setting("TutorialScriptablePath", &S::TutorialScriptablePath),
                              Setting("PopupsScriptablePath", &S::PopupsScriptablePath),
                              Setting("MaintenancePopupContent", &S::MaintenancePopupContent)};
    }
};

/// A tournament's look, taken out of its bundle: the settings with the assets they name. An asset that the bundle
/// lacks is absent.
class TournamentsBundleData {
public:
    // The name under which Load looks up the settings. It has the same text as kSettingsType but
    // is a separate constant: one names the asset, the other its type.
    static constexpr std::string_view kAssetName = "TournamentsBundleData";

    /// Null when the bundle has no such settings.
    static std::shared_ptr<TournamentsBundleData> Load(const engine::Bundle& bundle);

    /// Everything a tournament's screens need is there.
    bool IsValid(const std::string& requiredBannerType) const;
    // The four partial checks read only this object's members, so they give meaningful answers
    // once Load has filled it.
    bool AreBannersValid(const std::string& requiredBannerType) const;
    bool IsPromoWidgetScriptableValid() const;
    bool IsPromoPopupValid() const;
    bool Is280PopupsValid() const;

    TournamentsBundleDataSettings Settings;
    // Holds just the pages that loaded, in the order of the settings.
    std::vector<std::shared_ptr<const engine::BundleTemplate>> TutorialPages;
    std::shared_ptr<const engine::BundleTemplate> AwardPageTemplate;
    std::shared_ptr<const engine::BundleTemplate> AwardPageTemplateAvatar;
    // The three sprites may be null even in a bundle that passes IsValid, so check them before
    // use.
    std::shared_ptr<engine::Sprite> StarSprite;
    std::shared_ptr<engine::Sprite> StarBorderSprite;
    std::shared_ptr<engine::Sprite> CupSprite;
    std::shared_ptr<localization::LocalizationTextFiles> Localization;
    std::shared_ptr<themes::BundleThemesProvider> ThemesProvider;
    std::shared_ptr<const engine::BundleTemplate> MaintenancePopupContent;
    /// The picture block of the gradual-launch locked popup.
    std::shared_ptr<const engine::BundleTemplate> GradualLockedPopupContent;
};

}  // namespace veltrix::tournaments
