#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Settings.h"
#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/builder/Element.h"
#include "liveops/events/types/EventCurrencyIncome.h"
#include "liveops/events/types/EventPromoPopup.h"

namespace veltrix::platform {
class IConfigController;
class IQuilAppController;
class IQuilUtils;
}  // namespace veltrix::platform

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::postcard {

using PostcardPromoPopupShowMode = events::EventPromoPopupShowMode;
using RoundLogic = events::RoundLogic;

/// How the event's promo popup looks; the Resources bundle picks one.
enum class PostcardPromoPopupType : int32_t {
    None = 0,
    Default = 1,
    DefaultWithCloseButton = 2,
    WithGradientAndCloseButton = 3,
    WithGradient = 4
};

/// What `GetNextLevels` found.
enum class NextLevelRequestStatus : int32_t { Success, StageComplete, EventFinished };

enum class PostcardWinScreenWidgetState : uint8_t { Active = 1, Locked = 3, Unlocking = 4 };

/// A builder of the event's start-screen banner view, from its Banner package.
using PostcardBannerTemplate = std::function<ui::Element()>;

/// The game's settings of the module.
struct PostcardSettingsScriptable {
    SpritePtr appIconForPopups;
    std::string clickSoundId;
    bool useOpenFade = true;
    /// Seconds between a won level's return to the screen and its tile's unlock.
    float postcardWinDelay = 0;

    /// The problems joined by ", ".
    bool IsValid(std::string& error) const;
};

/// The level preview on the event screen, which the game may offer.
class ILevelPreviewController;
/// Rewarded advertisements that grant keys, which the game may offer.
class IPostcardRewardedAds;

struct PostcardControllerInitializationData {
    PostcardSettingsScriptable settings;
    platform::IConfigController* configController = nullptr;
    platform::IQuilAppController* appController = nullptr;
    storage::LocalStorage* localStorage = nullptr;
    platform::IQuilUtils* quilUtils = nullptr;
    bool isEnabledByDefault = false;
    ILevelPreviewController* levelPreviewController = nullptr;
    IPostcardRewardedAds* rewardedManager = nullptr;
    /// The game modes whose wins earn keys; none counts every mode.
    std::vector<int32_t> countedGameModes;
    PostcardPromoPopupShowMode promoPopupShowMode = PostcardPromoPopupShowMode::Disabled;
    /// Not set by the game.
    bool isSyncLevelsInProgress = false;

    /// Throws `std::logic_error` with the first problem.
    void Validate() const;
};

/// The event's Banner package description.
struct PostcardEventBannerData {
    std::string uiBannerPhonePath;
    std::string uiBannerTabletPath;
    std::string localizationsPath;
    std::string themesPath;
    std::string bannerPhonePath;
    std::string bannerTabletPath;

    /// The tablet view where the package has one.
    const std::string& GetBannerPath(bool isTablet) const {
        return isTablet && !uiBannerTabletPath.empty() ? uiBannerTabletPath : uiBannerPhonePath;
    }

    static constexpr std::string_view kSettingsType = "PostcardEventBannerData";
    static constexpr auto Schema() {
        using S = PostcardEventBannerData;
        return engine::SettingsSchema{engine::Setting("UiBannerPhonePath", &S::uiBannerPhonePath),
                                      engine::Setting("UiBannerTabletPath", &S::uiBannerTabletPath),
                                      engine::Setting("LocalizationsPath", &S::localizationsPath),
                                      engine::Setting("ThemesPath", &S::themesPath),
                                      engine::Setting("BannerPhonePath", &S::bannerPhonePath),
                                      engine::Setting("BannerTabletPath", &S::bannerTabletPath)};
    }
};

/// The event's Resources package description: its asset paths and switches.
struct PostcardEventBundleData {
    std::string uiSceneSettingsPath;
    std::string eventScreenSettingsPath;
    std::string themesPath;
    std::string soundsPath;
    std::string tutorialsPath;
    /// The tutorial of the through-progress mode.
    std::string tutorialsPathThroughProgress;
    std::string rewardsPath;
    std::string postcardsPath;
    std::string finishContentLosePath;
    std::string finishContentWinPath;
    std::string winScreenPromoWidgetScriptablePath;
    std::string promoContentPath;
    std::string promoWithGradientContentPath;
    std::string gradualLaunchLockedPopupContent;
    std::string gradualLaunchLockedPopupBackgroundSettingsPath;
    std::string walletWidgetDataPath;
    std::string getMorePopupDataPath;
    std::string winScreenWidgetBasePath;
    std::string winScreenWidgetContentPath;
    std::string appIconScriptableDataPath;

    bool useCustomActionSheet = false;
    PostcardPromoPopupType promoPopupType = PostcardPromoPopupType::Default;
    bool useCustomPopupIconFromBundle = false;
    bool useRewardedModuleAds = true;
    bool enableRewardedForWalletWidget = true;

    static constexpr std::string_view kSettingsType = "PostcardEventBundleData";
    static constexpr auto Schema() {
        using S = PostcardEventBundleData;
        using engine::Setting;
        return engine::SettingsSchema{
            Setting("UiSceneSettingsPath", &S::uiSceneSettingsPath),
            Setting("EventScreenSettingsPath", &S::eventScreenSettingsPath),
            Setting("ThemesPath", &S::themesPath),
            Setting("SoundsPath", &S::soundsPath),
            Setting("TutorialsPath", &S::tutorialsPath),
            Setting("TutorialsPathThroughProgress", &S::tutorialsPathThroughProgress),
            Setting("RewardsPath", &S::rewardsPath),
            Setting("PostcardsPath", &S::postcardsPath),
            Setting("FinishContentLosePath", &S::finishContentLosePath),
            Setting("FinishContentWinPath", &S::finishContentWinPath),
            Setting("WinScreenPromoWidgetScriptablePath", &S::winScreenPromoWidgetScriptablePath),
            Setting("PromoContentPath", &S::promoContentPath),
            Setting("PromoWithGradientContentPath", &S::promoWithGradientContentPath),
            Setting("GradualLaunchLockedPopupContent", &S::gradualLaunchLockedPopupContent),
            Setting("GradualLaunchLockedPopupBackgroundSettingsPath",
                    &S::gradualLaunchLockedPopupBackgroundSettingsPath),
            Setting("WalletWidgetDataPath", &S::walletWidgetDataPath),
            Setting("GetMorePopupDataPath", &S::getMorePopupDataPath),
            Setting("WinScreenWidgetBasePath", &S::winScreenWidgetBasePath),
            Setting("WinScreenWidgetContentPath", &S::winScreenWidgetContentPath),
            Setting("AppIconScriptableDataPath", &S::appIconScriptableDataPath),
            Setting("UseCustomActionSheet", &S::useCustomActionSheet),
            Setting("PromoPopupType", &S::promoPopupType),
            Setting("UseCustomPopupIconFromBundle", &S::useCustomPopupIconFromBundle),
            Setting("UseRewardedModuleAds", &S::useRewardedModuleAds),
            Setting("EnableRewardedForWalletWidget", &S::enableRewardedForWalletWidget)};
    }
};

/// A stage's picture: `quality` is the stage id.
struct QualityAward {
    int32_t quality = 0;
    SpritePtr sprite;
};

/// The stage pictures, at the bundle's `postcardsPath`.
struct PostcardEventPostcardSpritesScriptable {
    std::vector<QualityAward> awardsSprites;

    /// The first picture of the stage, or null.
    SpritePtr Find(int32_t stageId) const {
        for (const QualityAward& award : awardsSprites) {
            if (award.quality == stageId) return award.sprite;
        }
        return nullptr;
    }
};

struct PostcardEventPromoWidgetScriptable {
    SpritePtr sprite;
    SpritePtr background;
    Color titleColor{1, 1, 1, 1};
    Color textColor{1, 1, 1, 0.8f};
};

struct PostcardEventWalletWidgetScriptableData {
    SpritePtr currencyIcon;
};

/// What the game may hand over with an any-level win to scale its keys.
struct PostcardEventLevelData {
    float rewardCoefficient = 1;
    RoundLogic round = RoundLogic::CeilToInt;
    bool forceRoundToOne = false;
};

}  // namespace veltrix::postcard
