#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/events_ui/common/CommonEventCorePopupVcBase.h"
#include "liveops/events_ui/common/CommonEventRewardPages.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "liveops/events_ui/core/CommonEventUiSubControllerBase.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/postcard/Constants.h"
#include "liveops/postcard/PostcardSubControllers.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"
#include "liveops/postcard/ui_controller/PostcardWindows.h"
#include "ui/framework/windows/UiTemplate.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::postcard {

class PostcardController;
class PostcardEvent;

/// Where the postcard reaches the game's windows: its event screen behind the framework's opening flow, the common
/// popups with the event's content, the get-more and locked popups, and the colours and texts that the game asks of
/// an event. Every asset comes from the event's current Resources package; missing data opens nothing.
class SubControllerUi final : public events_ui::CommonEventUiSubControllerBase, public IPostcardUi {
public:
    static constexpr std::string_view kTag = "[ui.controller]";

    SubControllerUi(PostcardController& controller, bool withFade)
        : CommonEventUiSubControllerBase(Constants::Common::EventTypeId),
          _controller(controller),
          _withFade(withFade) {}

    /// The module's screens.
    void SetWindows(std::shared_ptr<IPostcardWindows> windows) { _windows = std::move(windows); }
    IPostcardWindows* Windows() const { return _windows.get(); }
    bool IsOpenFromWinScreen() const { return _isOpenFromWinScreen; }

    // The framework's questions.
    std::string GetEventTitle(uint32_t eventId) const override;
    std::optional<events::EventWinScreenData> GetWinScreenData(uint32_t eventId) const override;
    std::optional<events::EventActionSheetData> GetActionSheetData(uint32_t eventId) const override;
    bool TryShowPopup(Action onClosed) override;
    bool TryShowPopupOnWinScreen(Action) override { return false; }
    bool OpenEventScreen(uint32_t eventId, const std::string& placement) override;
    using IPostcardUi::OpenEventScreen;

    // The event screen.
    bool TryOpenEventScreen(PostcardEvent& event, bool fromWinScreen, const std::string& placement);
    bool TryOpenEventScreenFromBanner(PostcardEvent& event);
    /// False for a finished event of the keys mode: its screen has nothing left to buy.
    bool TryOpenEventScreenFromWidget(PostcardEvent& event);
    bool TryOpenEventScreenFromPromoPopup(PostcardEvent& event);
    bool OpenEventScreenInternal(PostcardEvent& event, const std::string& placement);
    bool OpenLoadingScreenInternal(PostcardEvent& event, Action onClose);
    bool ShowAlertPopupInternal(PostcardEvent& event, events_ui::EventsAlertPopupType type, Action button1,
                                Action button2, const std::string& placement, bool useBack);
    void OpenStartScreen() override;
    void ReturnToWinScreen();
    void CloseEventScreen() override;

    // Popups.
    bool OpenTutorialPopup(PostcardEvent& event, int32_t startPage, Action onClosed, bool animated,
                           bool throughProgress);
    bool OpenPromoPopup(PostcardEvent& event, const std::string& placement, Action onOpen, Action onClosed,
                        bool animated) override;
    bool OpenPromoPopupDefault(PostcardEvent& event, const std::string& placement, Action onOpen, Action onClosed,
                               bool closeButton, bool animated);
    bool OpenPromoPopupWithGradient(PostcardEvent& event, const std::string& placement, Action onOpen, Action onClosed,
                                    bool closeButton, bool animated);
    /// Gradient top, gradient bottom and button shadow; transparent black for all three when one is missing.
    std::array<Color, 3> GetPromoPopupColors(PostcardEvent& event) const;
    bool OpenFinishPopupWin(PostcardEvent& event, const std::string& placement, Action onOpen, Action onClosed,
                            bool animated) override;
    bool OpenFinishPopupLose(PostcardEvent& event, const std::string& placement, Action onOpen, Action onClosed,
                             bool animated) override;
    /// The award page first, then one page a reward type, amounts of one type summed; false when nothing shows.
    bool OpenRewardPopup(PostcardEvent& event, const std::string& placement, std::optional<uint32_t> awardId,
                         const std::vector<PostcardEventBalanceReward>& rewards, events::RewardsHold hold,
                         Action onOpen, Action onClosed, bool animated, int32_t startPage) override;
    /// One page of the reward popup: a reward type's page with the summed amount, or an award page with its id.
    using RewardPage = events_ui::CommonEventRewardPage;
    /// The pages in the order they show: the award's next to other rewards first, or alone as the solo page.
    static std::vector<RewardPage> ComposeRewardPages(const PostcardEventRewardsSliderPagesScriptable& asset,
                                                      std::optional<uint32_t> awardId,
                                                      const std::vector<PostcardEventBalanceReward>& rewards,
                                                      const std::function<bool(const std::string&)>& exists);
    /// No avatar window is part of this game: the texts are read, nothing opens, and the answer is false.
    bool OpenRewardAvatarPopup(PostcardEvent& event, const std::string& placement, std::optional<uint32_t> avatarId,
                               Action onApply, Action onClosed, bool animated) override;
    bool OpenPromotionAvatarPopup(PostcardEvent& event, const std::string& placement, std::optional<uint32_t> avatarId,
                                  Action onButton, Action onClosed, bool badgeAnimation);
    bool TryOpenGradualLaunchLockedPopup(PostcardEvent& event, const std::string& placement, Action onOpen,
                                         Action onClosed);
    /// The locked popup's text ("{0}" the target) and slider line ("{0}" reached of "{1}"), from the package's
    /// formats; a format that does not fit its values shows as it stands.
    static std::pair<std::string, std::string> FillLockedTexts(const std::string& textFormat,
                                                               const std::string& sliderFormat, uint32_t target,
                                                               uint32_t actual);
    bool TryOpenGetMorePopup(PostcardEvent& event, const std::string& placement, Action onOpen,
                             Callback<Ref<Node>> onMainButton, Action onSecondButton, Action onClosed,
                             uint32_t price = 0);
    void ClosePromoPopup() override;
    void CloseFinishPopup() override;
    void CloseWelcomePopup(bool openPrevious) override;
    void CloseRewardPopup(bool openPrevious) override;
    void CloseGradualLaunchPopup();
    void CloseGetMorePopup(bool openPrevious) override;

    // Small services.
    void RequestShowPopup() override { RequestFrameworkPopup(); }
    /// The event whose scene settings the windows use: they are added to the present windows manager.
    void SetCurrent(PostcardEvent& event);
    void TerminateWidget(const core::QuilId& widgetId) override { TerminateWidgetRequest.Raise(widgetId); }
    Event<const core::QuilId&> TerminateWidgetRequest;

    /// The Resources package that the event runs on, or none.
    static std::optional<events::MasterConfigEventPackage> ResourcesPackage(const PostcardEvent& event);
    /// A settings asset of that package, or null.
    template <class T>
    std::shared_ptr<T> LoadResource(const PostcardEvent& event, const std::string& path) const;
    /// The package's open bundle, which the caller unloads; null when it is not there.
    BundlePtr OpenResources(const PostcardEvent& event) const;
    /// A content block of the package: its template under a node of that name.
    ui::Element LoadContentTemplate(const PostcardEvent& event, const std::string& path) const;

    /// The promo widget's look and its sprites; none without the asset.
    struct PromoWidgetLook {
        PostcardEventPromoWidgetScriptable data;
        SpritePtr sprite;
        SpritePtr background;
    };
    std::optional<PromoWidgetLook> GetPromoWidgetScriptable(const PostcardEvent& event) const;
    /// The wallet's keys icon; null without it.
    SpritePtr GetWinScreenWalletWidgetData(const PostcardEvent& event) const;
    /// The win-screen widget's controller and content templates; none without the package.
    std::pair<engine::BundleTemplatePtr, engine::BundleTemplatePtr> GetWidgetTemplates(
        const PostcardEvent& event) const;
    /// The framework's shared win-screen widget templates.
    static ui::UiTemplate GetBaseWidgetTemplate();
    static ui::UiTemplate GetPromoWidgetContentTemplate();
    static ui::UiTemplate GetLockedWidgetContentTemplate();
    static ui::UiTemplate GetWalletChipsTemplate();
    static ui::UiTemplate GetRewardBadgeTemplate();
    bool IsUseCustomPopupIconFromBundle(const PostcardEvent& event) const;
    /// The icon of the package's app-icon asset, not the asset: the asset names its sprite by path, which reads only
    /// while the bundle is open, and the bundle closes before this returns. Null without the package or the asset.
    SpritePtr GetAppIconScriptableData(const PostcardEvent& event) const;

private:
    void FillCommon(PostcardEvent& event, events_ui::CommonPopupSettingsBase& settings, int32_t sortingRaise) const;
    Action ClickSound(uint32_t eventId) const;
    /// The page's text of the event, with the right-to-left line fix the popup's texts ask for.
    events_ui::SlideTranslation Translator(uint32_t eventId, bool fixLines) const;

    PostcardController& _controller;
    std::shared_ptr<IPostcardWindows> _windows;
    bool _withFade;
    bool _isOpenFromWinScreen = false;
};

template <class T>
std::shared_ptr<T> SubControllerUi::LoadResource(const PostcardEvent& event, const std::string& path) const {
    const BundlePtr bundle = path.empty() ? nullptr : OpenResources(event);
    if (!bundle) return nullptr;
    std::shared_ptr<T> asset = bundle->LoadSettings<T>(path);
    bundle->Unload();
    return asset;
}

}  // namespace veltrix::postcard
