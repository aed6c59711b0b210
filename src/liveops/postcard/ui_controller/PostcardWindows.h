#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Settings.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/ui/builder/Element.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "platform/analytics/TolvaneAnalytics.h"

// The postcard's own windows as the UI sub-controller opens them, and the assets of the event's Resources package
// that it reads. The screens implement `IPostcardWindows` and bind it with `SubControllerUi::SetWindows`; until then
// no event screen and no get-more popup opens.
namespace veltrix::postcard {

class PostcardEvent;

/// What the event screen opens with. The screen reads its create settings (stage and level views, particle makers,
/// dynamic configurator, wallet animations) from the event's Resources package at `screenSettingsPath`, through
/// `SubControllerUi::LoadResource`; the sub-controller has checked that the asset is there.
struct PostcardEventScreenSettings {
    Ref<PostcardEvent> event;
    std::string screenSettingsPath;
    std::string placement;
    bool withFade = true;
    bool isFromWinScreen = false;
    bool isOverrideSorting = false;
    int32_t sortingIndex = 0;
};

/// The need-more-keys popup, "g_event_need_more_currency".
struct PostcardGetMorePopupSettings {
    std::string screenId;
    std::string openPlacement;
    Ref<PostcardEvent> event;
    Action onOpen;
    /// With the pressed button's rectangle in the popup's root space.
    Callback<Rect> onMainPressed;
    Action onSecondPressed;
    Action onClosed;
    Action soundClick;
    /// The event's content block, from its Resources package.
    ui::Element popupContentTemplate;
    events::AnalyticsEventMeta analyticsEventMeta;
    bool isOverrideSorting = false;
    int32_t sortingIndex = 0;
    uint32_t segment = 0;
    platform::AnalyticsParams additions;
};

class IPostcardWindows {
public:
    virtual ~IPostcardWindows() = default;

    /// As a full window, not a popup; false when it did not open.
    virtual bool OpenEventScreen(PostcardEventScreenSettings settings) = 0;
    virtual bool IsEventScreenOpened() const = 0;
    /// Closes it and reopens the window below.
    virtual bool CloseEventScreen() = 0;
    /// As a popup.
    virtual bool OpenGetMorePopup(PostcardGetMorePopupSettings settings) = 0;
    virtual bool IsGetMorePopupOpened() const = 0;
    virtual bool CloseGetMorePopup() = 0;
};

/// The tutorial's pages (`TutorialsPath`, `TutorialsPathThroughProgress`): each the name of a template of the same
/// package whose root carries a `CommonSliderPage`.
struct PostcardTutorialSliderPagesScriptable {
    static constexpr std::string_view kSettingsType = "PostcardTutorialSliderPagesScriptable";

    std::vector<std::string> pages;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("Pages", &PostcardTutorialSliderPagesScriptable::pages)};
    }
};

/// One reward type's page: a template of the package whose root carries a `CommonSliderPage`, shown with the
/// reward's amount ("+5") as its data.
struct PostcardCommonRewardItem {
    /// Hints 1, Coins 2, Custom 3.
    int32_t rewardType = 0;
    std::string rewardPage;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("RewardType", &PostcardCommonRewardItem::rewardType),
                                      engine::Setting("RewardPage", &PostcardCommonRewardItem::rewardPage)};
    }
};

/// The reward popup's pages (`RewardsPath`). The award pages are shown with the award id (`uint32_t`) as their data.
struct PostcardEventRewardsSliderPagesScriptable {
    static constexpr std::string_view kSettingsType = "PostcardEventRewardsSliderPagesScriptable";

    std::string awardPageSolo;
    std::string awardPageAdditional;
    std::vector<PostcardCommonRewardItem> commonRewardPages;

    /// The page of the first entry of that type; none without one.
    const std::string* GetRewardPage(int32_t rewardType) const {
        for (const PostcardCommonRewardItem& item : commonRewardPages) {
            if (item.rewardType == rewardType) return item.rewardPage.empty() ? nullptr : &item.rewardPage;
        }
        return nullptr;
    }

    static constexpr auto Schema() {
        using S = PostcardEventRewardsSliderPagesScriptable;
        return engine::SettingsSchema{engine::Setting("AwardPageSolo", &S::awardPageSolo),
                                      engine::Setting("AwardPageAdditional", &S::awardPageAdditional),
                                      engine::Setting("CommonRewardPages", &S::commonRewardPages)};
    }
};

/// The painted background of the locked popup (`GradualLaunchLockedPopupBackgroundSettingsPath`): the event's theme
/// colours from bottom to top.
struct PostcardPopupBackgroundScriptable {
    static constexpr std::string_view kSettingsType = "PostcardPopupBackgroundScriptable";

    struct Point {
        std::string colorKey;
        float position = 0;

        static constexpr auto Schema() {
            return engine::SettingsSchema{engine::Setting("ColorKey", &Point::colorKey),
                                          engine::Setting("Position", &Point::position)};
        }
    };

    std::vector<Point> gradientPoints;
    float radius = 24;

    static constexpr auto Schema() {
        using S = PostcardPopupBackgroundScriptable;
        return engine::SettingsSchema{engine::Setting("GradientPoints", &S::gradientPoints),
                                      engine::Setting("Radius", &S::radius)};
    }
};

/// The promo widget's look (`WinScreenPromoWidgetScriptablePath`): sprites by their names in the package.
struct PostcardEventPromoWidgetAsset {
    static constexpr std::string_view kSettingsType = "PostcardEventPromoWidgetScriptable";

    std::string sprite;
    std::string background;
    Color titleColor{1, 1, 1, 1};
    Color textColor{1, 1, 1, 0.8f};

    static constexpr auto Schema() {
        using S = PostcardEventPromoWidgetAsset;
        return engine::SettingsSchema{
            engine::Setting("Sprite", &S::sprite), engine::Setting("Background", &S::background),
            engine::Setting("TitleColor", &S::titleColor), engine::Setting("TextColor", &S::textColor)};
    }
};

/// The keys' icon of the win-screen wallet (`WalletWidgetDataPath`).
struct PostcardEventWalletWidgetAsset {
    static constexpr std::string_view kSettingsType = "PostcardEventWalletWidgetScriptableData";

    std::string currencyIcon;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("CurrencyIcon", &PostcardEventWalletWidgetAsset::currencyIcon)};
    }
};

/// The event's own icon for the popups (`AppIconScriptableDataPath`).
struct PostcardEventAppIconAsset {
    static constexpr std::string_view kSettingsType = "PostcardEventAppIconScriptableData";

    std::string icon;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("Icon", &PostcardEventAppIconAsset::icon)};
    }
};

/// The stages' pictures (`PostcardsPath`): `quality` is the stage id.
struct PostcardEventPostcardSpritesAsset {
    static constexpr std::string_view kSettingsType = "PostcardEventPostcardSpritesScriptable";

    struct Award {
        int32_t quality = 0;
        std::string sprite;

        static constexpr auto Schema() {
            return engine::SettingsSchema{engine::Setting("Quality", &Award::quality),
                                          engine::Setting("Sprite", &Award::sprite)};
        }
    };

    std::vector<Award> awardsSprites;

    static constexpr auto Schema() {
        return engine::SettingsSchema{
            engine::Setting("AwardsSprites", &PostcardEventPostcardSpritesAsset::awardsSprites)};
    }
};

}  // namespace veltrix::postcard
