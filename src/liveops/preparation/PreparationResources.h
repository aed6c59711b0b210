/*
 * Two plain data structs describe what an event loads for its banner and for its screens, popups,
 * tutorials and widgets. Each one carries a settings type name and a schema that binds setting
 * names to its members, so it can be filled from package settings. After filling, `IsDataValid`
 * tells whether the mandatory paths are present, and for the resources descriptor `RequiredPaths`
 * then names the files to look for. The promo popup enums steer both of those steps, while the
 * remaining optional paths may stay empty, and the small helpers here cope with that.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Settings.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"

/// The descriptors that an event's Banner and Resources packages carry: every asset of the event is named by its path
/// in the package.
namespace veltrix::preparation {

// The look of the promo popup, which also selects the paths that must be present: types 1 and 2
// need `PromoContentPath`, types 3 and 4 go by the gradient content type, and `None` needs no
// promo path. A number outside the list is treated like `None` by validation.
enum class EventPreparationPromoPopupType : int32_t {
    None = 0,
    Default = 1,
    DefaultWithCloseButton = 2,
    WithGradientAndCloseButton = 3,
    WithGradient = 4
};

// Which parts of a gradient popup come from the package. Although 3 equals 1 + 2, the checks
// compare whole values and not bits, so a new combination has to be added to them by hand.
enum class EventPreparationPromoPopupWithGradientContentType : int32_t {
    None = 0,
    Content = 1,
    Background = 2,
    ContentAndBackground = 3
};

/// "EventPreparationBannerData" of the Banner package.
struct EventPreparationBannerData {
    static constexpr std::string_view kSettingsType = "EventPreparationBannerData";

    std::string UiBannerPhonePath;
    std::string UiBannerTabletPath;
    std::string LocalizationTextFilesPath;
    std::string ThemesProviderPath;
    std::string SoundEngineSettingsPath;
    std::string BannerPhonePath;
    std::string BannerTabletPath;

    /// The tablet's banner where it has one.
    const std::string& GetBanner(bool isTablet) const {
        // Both branches are members, so the result refers into this descriptor and must not
        // outlive it. With a phone path "a" and a tablet path "b", a tablet gets "b"; with the
        // tablet path empty it gets "a". Only the phone path is covered by `IsDataValid`, so on an
        // unvalidated descriptor the result can be empty.
        return isTablet && !UiBannerTabletPath.empty() ? UiBannerTabletPath : UiBannerPhonePath;
    }
    bool IsDataValid(std::string& error) const;

    // Pairs each setting name with the member it fills. The names are separate strings, so
    // renaming a member leaves the package's setting name as it was, while changing a string here
    // breaks the match with existing packages.
    static constexpr auto Schema() {
        using S = EventPreparationBannerData;
        return SettingsSchema{Setting("UiBannerPhonePath", &S::UiBannerPhonePath),
                              Setting("UiBannerTabletPath", &S::UiBannerTabletPath),
                              Setting("LocalizationTextFilesPath", &S::LocalizationTextFilesPath),
                              Setting("ThemesProviderPath", &S::ThemesProviderPath),
                              Setting("SoundEngineSettingsPath", &S::SoundEngineSettingsPath),
                              Setting("BannerPhonePath", &S::BannerPhonePath),
                              Setting("BannerTabletPath", &S::BannerTabletPath)};
    }
};

/// "EventPreparationData" of the Resources package.
struct EventPreparationData {
    static constexpr std::string_view kSettingsType = "EventPreparationData";

    std::string UiSceneSettingsPath;
    std::string TutorialsPath;
    std::string TutorialsAnyLevelPath;
    std::string TutorialsScorePointsPath;
    std::string TutorialsCurrencyPath;
    std::string FinishContentWinPath;
    std::string FinishContentLosePath;
    std::string FieldSettingsPath;
    std::string LocalizationTextFilesPath;
    std::string ThemesProviderPath;
    std::string SoundEngineSettingsPath;
    std::string WinScreenWidgetBasePath;
    std::string WinScreenWidgetContentPath;
    std::string WinScreenPromoWidgetScriptablePath;
    std::string PromoContentPath;
    std::string PromoWithGradientContentPath;
    std::string PromoWithGradientBackgroundPath;
    // This path and the four after it are left out of both `IsDataValid` and `RequiredPaths`, so
    // an empty one does not fail the descriptor and whoever uses it has to test for that.
    std::string AppIconScriptablePath;
    std::string WidgetIconScriptablePath;
    std::string GradualLaunchLockedPopupContent;
    std::string GradualLaunchLockedPopupBackgroundSettingsPath;
    std::string WalletAnimationSettingsPath;
    bool needCustomActionSheet = false;
    bool hasAvatarsSupport = false;
    // With the default `None`, a descriptor that sets no promo look passes validation without any
    // promo path.
    EventPreparationPromoPopupType promoPopupType = EventPreparationPromoPopupType::None;
    // Matters only when `promoPopupType` is one of the gradient looks. A gradient look left with
    // `None` here is accepted and adds no required path.
    EventPreparationPromoPopupWithGradientContentType promoPopupWithGradientContentType =
        EventPreparationPromoPopupWithGradientContentType::None;
    /// The gradient of the gradient promo looks.
    EventPreparationGradientSettings promoPopupGradientSettings;
    bool useCustomPopupIconFromBundle = false;
    // Starts as true, unlike the other switches, so a descriptor in which nothing sets it has the
    // feature on.
    bool EnableRewardedForWalletWidget = true;

    bool NeedCustomActionSheet() const { return needCustomActionSheet; }
    bool HasAvatarsSupport() const { return hasAvatarsSupport; }
    EventPreparationPromoPopupType PromoPopupType() const { return promoPopupType; }
    EventPreparationPromoPopupWithGradientContentType PromoPopupWithGradientContentType() const {
        return promoPopupWithGradientContentType;
    }
    // Hands out a reference into this descriptor, so a caller that keeps the settings longer has
    // to copy them.
    const EventPreparationGradientSettings& PromoPopupGradientSettings() const { return promoPopupGradientSettings; }
    bool UseCustomPopupIconFromBundle() const { return useCustomPopupIconFromBundle; }

    bool IsDataValid(std::string& error) const;
    /// The paths that must exist in the package, in the order they are checked.
    std::vector<std::string> RequiredPaths() const;
    // Needs both halves: content without background settings, or the reverse, counts as no popup.
    // Validation does not report such a half-filled pair, so this test is what tells it apart from
    // a complete one.
    bool HasGradualPopup() const {
        return !GradualLaunchLockedPopupContent.empty() && !GradualLaunchLockedPopupBackgroundSettingsPath.empty();
    }

    // A new field needs its own entry here, because the compiler does not notice a member that the
    // list omits. If the field is also a mandatory path, it belongs in `IsDataValid` and
    // `RequiredPaths` as well.
    static constexpr auto Schema() {
        using S = EventPreparationData;
        return SettingsSchema{Setting("UiSceneSettingsPath", &S::UiSceneSettingsPath),
                              Setting("TutorialsPath", &S::TutorialsPath),
                              Setting("TutorialsAnyLevelPath", &S::TutorialsAnyLevelPath),
                              Setting("TutorialsScorePointsPath", &S::TutorialsScorePointsPath),
                              Setting("TutorialsCurrencyPath", &S::TutorialsCurrencyPath),
                              Setting("FinishContentWinPath", &S::FinishContentWinPath),
                              Setting("FinishContentLosePath", &S::FinishContentLosePath),
                              Setting("FieldSettingsPath", &S::FieldSettingsPath),
                              Setting("LocalizationTextFilesPath", &S::LocalizationTextFilesPath),
                              Setting("ThemesProviderPath", &S::ThemesProviderPath),
                              Setting("SoundEngineSettingsPath", &S::SoundEngineSettingsPath),
                              Setting("WinScreenWidgetBasePath", &S::WinScreenWidgetBasePath),
                              Setting("WinScreenWidgetContentPath", &S::WinScreenWidgetContentPath),
                              Setting("WinScreenPromoWidgetScriptablePath", &S::WinScreenPromoWidgetScriptablePath),
                              Setting("PromoContentPath", &S::PromoContentPath),
                              Setting("PromoWithGradientContentPath", &S::PromoWithGradientContentPath),
                              Setting("PromoWithGradientBackgroundPath", &S::PromoWithGradientBackgroundPath),
                              Setting("AppIconScriptablePath", &S::AppIconScriptablePath),
                              Setting("WidgetIconScriptablePath", &S::WidgetIconScriptablePath),
                              Setting("GradualLaunchLockedPopupContent", &S::GradualLaunchLockedPopupContent),
                              Setting("GradualLaunchLockedPopupBackgroundSettingsPath",
                                      &S::GradualLaunchLockedPopupBackgroundSettingsPath),
                              Setting("WalletAnimationSettingsPath", &S::WalletAnimationSettingsPath),
                              Setting("needCustomActionSheet", &S::needCustomActionSheet),
                              Setting("hasAvatarsSupport", &S::hasAvatarsSupport),
                              Setting("promoPopupType", &S::promoPopupType),
                              Setting("promoPopupWithGradientContentType", &S::promoPopupWithGradientContentType),
                              Setting("promoPopupGradientSettings", &S::promoPopupGradientSettings),
                              Setting("useCustomPopupIconFromBundle", &S::useCustomPopupIconFromBundle),
                              Setting("EnableRewardedForWalletWidget", &S::EnableRewardedForWalletWidget)};
    }
};

}  // namespace veltrix::preparation
