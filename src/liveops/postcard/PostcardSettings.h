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
#include "liveops/events_ui/core/EventBannerContent.h"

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
/// Read by number from the Resources package, so the numbers are the stored ones.
enum class PostcardPromoPopupType : int32_t {
    None = 0,
    Default = 1,
    DefaultWithCloseButton = 2,
    WithGradientAndCloseButton = 3,
    WithGradient = 4
};

/// What `GetNextLevels` found.
enum class NextLevelRequestStatus : int32_t { Success, StageComplete, EventFinished };

enum class PostcardWinScreenWidgetState : uint8_t { None = 0, Active = 1, Locked = 3, Unlocking = 4 };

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

/// "PostcardEventBannerData.asset" of the Banner package.
using PostcardEventBannerData = events_ui::CommonEventBannerData<"PostcardEventBannerData">;

/// "PostcardEventBundleData.asset" of the Resources package: its asset paths and switches.
struct PostcardEventBundleData {
    static constexpr std::string_view kSettingsType = "PostcardEventBundleData";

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

    static constexpr auto Schema() {
        using S = PostcardEventBundleData;
        return SettingsSchema{Setting("UiSceneSettingsPath", &S::uiSceneSettingsPath),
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

/// A stage's picture: `quality` is the stage id; the sprite is named by its path in the package.
struct QualityAward {
    int32_t quality = 0;
    std::string spritePath;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("Quality", &QualityAward::quality), Setting("Sprite", &QualityAward::spritePath)};
    }
};

/// The stage pictures, at the bundle's `postcardsPath`.
struct PostcardEventPostcardSpritesScriptable {
    static constexpr std::string_view kSettingsType = "PostcardEventPostcardSpritesScriptable";

    std::vector<QualityAward> awardsSprites;

    /// The first picture of the stage, or null.
    const QualityAward* Find(int32_t stageId) const {
        for (const QualityAward& award : awardsSprites) {
            if (award.quality == stageId) return &award;
        }
        return nullptr;
    }

    static constexpr auto Schema() {
        return SettingsSchema{Setting("AwardsSprites", &PostcardEventPostcardSpritesScriptable::awardsSprites)};
    }
};

struct PostcardEventPromoWidgetScriptable {
    static constexpr std::string_view kSettingsType = "PostcardEventPromoWidgetScriptable";

    std::string spritePath;
    std::string backgroundPath;
    Color titleColor{1, 1, 1, 1};
    Color textColor{1, 1, 1, 0.8f};

    static constexpr auto Schema() {
        using S = PostcardEventPromoWidgetScriptable;
        return SettingsSchema{Setting("Sprite", &S::spritePath), Setting("Background", &S::backgroundPath),
                              Setting("TitleColor", &S::titleColor), Setting("TextColor", &S::textColor)};
    }
};

struct PostcardEventWalletWidgetScriptableData {
    static constexpr std::string_view kSettingsType = "PostcardEventWalletWidgetScriptableData";

    std::string currencyIconPath;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("CurrencyIcon", &PostcardEventWalletWidgetScriptableData::currencyIconPath)};
    }
};

/// What the game may hand over with an any-level win to scale its keys.
struct PostcardEventLevelData {
    float rewardCoefficient = 1;
    RoundLogic round = RoundLogic::CeilToInt;
    bool forceRoundToOne = false;
};

}  // namespace veltrix::postcard
