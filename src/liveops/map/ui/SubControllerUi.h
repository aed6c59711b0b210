#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/events_ui/common/CommonEventRewardPages.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "liveops/events_ui/core/CommonEventUiSubControllerBase.h"
#include "liveops/map/Constants.h"
#include "liveops/map/MapSimpleSubControllers.h"
#include "liveops/map/SubControllerLocalization.h"
#include "liveops/map/common/MapCommonSubControllerSounds.h"
#include "liveops/map/packages/MapSimpleEventPackages.h"
#include "liveops/map/ui/MapSimpleEventScreenSettings.h"

namespace veltrix::map {

class MapSimpleController;
class MapSimpleEvent;
struct MapSimpleEventPromoWidgetScriptable;

/// The reward popup's pages, at the bundle's `rewardsPath`.
struct MapEventRewardsSliderPagesScriptable : events_ui::CommonEventRewardsSliderPages {
    static constexpr std::string_view kSettingsType = "MapEventRewardsSliderPagesScriptable";
};

/// Where a map event reaches the game's windows: its screen behind the framework's opening flow, the common popups
/// with the event's content, and the colours and texts that the game asks of an event. Every asset comes from the
/// Resources package the event runs on; missing data opens nothing.
class SubControllerUi final : public events_ui::CommonEventUiSubControllerBase,
                              public IMapSimpleUi,
                              public IMapSimpleSceneSettings {
public:
    static constexpr std::string_view kTag = "[ui.controller]";

    SubControllerUi(MapSimpleController& controller, bool withFade)
        : CommonEventUiSubControllerBase(Constants::Common::EventTypeId),
          _controller(controller),
          _texts(controller),
          _withFade(withFade) {}

    MapCommonSubControllerSounds& Sounds() { return _sounds; }
    SubControllerLocalization& Texts() { return _texts; }
    bool IsOpenFromWinScreen() const { return _isOpenFromWinScreen; }

    // The framework's questions.
    std::string GetEventTitle(uint32_t eventId) const override;
    std::optional<events::EventWinScreenData> GetWinScreenData(uint32_t eventId) const override;
    std::optional<events::EventActionSheetData> GetActionSheetData(uint32_t eventId) const override;
    bool TryShowPopup(Action onClosed) override;
    bool TryShowPopupOnWinScreen(Action) override { return false; }
    bool OpenEventScreen(uint32_t eventId, const std::string& placement) override;
    using IMapSimpleUi::OpenEventScreen;

    // The event screen.
    bool TryOpenEventScreen(MapSimpleEvent& event, bool fromWinScreen, const std::string& placement);
    bool TryOpenEventScreenFromBanner(MapSimpleEvent& event);
    bool TryOpenEventScreenFromWidget(MapSimpleEvent& event);
    bool OpenEventScreenInternal(MapSimpleEvent& event, const std::string& placement);
    bool OpenLoadingScreenInternal(MapSimpleEvent& event, Action onClose);
    bool ShowAlertPopupInternal(MapSimpleEvent& event, events_ui::EventsAlertPopupType type, Action button1,
                                Action button2, const std::string& placement, bool useBack);
    void OpenStartScreen() override { OpenFrameworkStartScreen(); }
    void ReturnToWinScreen() { ReturnToFrameworkWinScreen(); }
    void CloseEventScreen() override;

    // Popups.
    bool OpenTutorialPopup(MapSimpleEvent& event, int32_t startPage, Action onClosed, bool animated);
    bool OpenFinishPopupWin(MapSimpleEvent& event, const std::string& placement, Action onOpen, Action onClosed,
                            bool animated) override;
    bool OpenFinishPopupLose(MapSimpleEvent& event, const std::string& placement, Action onOpen, Action onClosed,
                             bool animated) override;
    /// The award page first, then one page a reward type; false when nothing can show. A framework that refuses
    /// the popup is answered truly: the event then marks the step watched without waiting for a close.
    bool OpenRewardPopup(MapSimpleEvent& event, const std::string& placement, std::optional<uint32_t> awardId,
                         const std::vector<MapSimpleEventBalanceReward>& rewards, events::RewardsHold hold,
                         Action onOpen, Action onClosed, bool animated, int32_t startPage) override;
    void CloseFinishPopup() override;
    void CloseWelcomePopup(bool openPrevious) override;
    void CloseRewardPopup(bool openPrevious) override;

    // Small services.
    void RequestShowPopup() override { RequestFrameworkPopup(); }
    void SetCurrent(MapSimpleEvent& event);
    /// The Resources package's window templates of each event, added to the windows while its screen is due.
    void AddSceneSettings(uint32_t eventId, ui::UiSceneSettingsPtr settings) override {
        CommonEventUiSubControllerBase::AddSceneSettings(eventId, std::move(settings));
    }
    void RemoveSceneSettings(uint32_t eventId) override {
        CommonEventUiSubControllerBase::RemoveSceneSettings(eventId);
    }
    void TerminateWidget(const core::QuilId& widgetId) override { TerminateWidgetRequest.Raise(widgetId); }
    Event<const core::QuilId&> TerminateWidgetRequest;

    /// A settings asset of the Resources package the event runs on, or null.
    template <class T>
    std::shared_ptr<T> LoadResource(const MapSimpleEvent& event, const std::string& path) const;
    BundlePtr OpenResources(const MapSimpleEvent& event) const;
    /// The screen's settings with the map's look; none without the asset.
    std::optional<MapSimpleEventScreenCreateSettings> GetScreenSettings(const MapSimpleEvent& event) const;
    /// The promo widget's look and its sprites; none without the asset.
    struct PromoWidgetLook {
        std::shared_ptr<MapSimpleEventPromoWidgetScriptable> data;
        SpritePtr sprite;
        SpritePtr background;
    };
    std::optional<PromoWidgetLook> GetPromoWidgetScriptable(const MapSimpleEvent& event) const;

    /// The event's text of that key, unshaped: the labels join Arabic letters themselves. Empty when missing.
    std::string Text(uint32_t eventId, std::string_view key) const {
        return _texts.GetTranslation(eventId, key, false).value_or(std::string());
    }

private:
    void FillCommon(MapSimpleEvent& event, events_ui::CommonPopupSettingsBase& settings) const;
    Action ClickSound() const;
    events_ui::SlideTranslation Translator(uint32_t eventId) const;
    bool OpenFinish(MapSimpleEvent& event, bool win, const std::string& placement, Action onOpen, Action onClosed,
                    bool animated);

    MapSimpleController& _controller;
    SubControllerLocalization _texts;
    MapCommonSubControllerSounds _sounds;
    bool _withFade;
    bool _isOpenFromWinScreen = false;
};

template <class T>
std::shared_ptr<T> SubControllerUi::LoadResource(const MapSimpleEvent& event, const std::string& path) const {
    const BundlePtr bundle = path.empty() ? nullptr : OpenResources(event);
    if (!bundle) return nullptr;
    std::shared_ptr<T> asset = bundle->LoadSettings<T>(path);
    bundle->Unload();
    return asset;
}

}  // namespace veltrix::map
