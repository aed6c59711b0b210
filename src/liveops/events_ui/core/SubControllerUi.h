#pragma once

#include <string>
#include <utility>

#include "liveops/events/EventsAdapters.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events_ui/core/EventsUiSceneSettingsProcessor.h"
#include "liveops/events_ui/core/SubControllerThemes.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/framework/windows/UiTemplate.h"
#include "ui/kit/popups/text/QuilPopupData.h"
#include "ui/widgets/WidgetTypes.h"

namespace veltrix::platform {
class IQuilZendesk;
}

namespace veltrix::events_ui {

struct CommonFinishPopupSettings;
struct CommonPromoPopupSettings;
struct CommonPromoPopupWithGradientSettings;
struct CommonTutorialPopupSettings;
struct CommonRewardPopupSettings;

enum class EventsAlertPopupType : int32_t { SomethingWrong = 0, NoInternet = 1, NoDiskSpace = 2 };

/// What an alert popup carries beside its type.
struct AlertPopupRequest {
    EventsAlertPopupType type = EventsAlertPopupType::SomethingWrong;
    Action button1;
    Action button2;
    std::string placement;
    events::AnalyticsEventMeta meta;
    uint32_t segment = 0;
    platform::AnalyticsParams additions;
    bool overrideSorting = false;
    int sortingIndex = 0;
    /// The buttons also go back, which closes the alert.
    bool useBack = true;
};

/// The alert popups' data.
struct QuilPopupUtils {
    /// The screen id of an alert type, empty for another, and its analytics screen.
    static std::string ScreenId(EventsAlertPopupType type);
    static std::string AnalyticsScreen(EventsAlertPopupType type);
    /// False for a type that is not one of the three.
    static bool GetQuilPopupData(const AlertPopupRequest& request, ui::IWindowsManager& windows,
                                 platform::IQuilZendesk* zendesk, kit::QuilPopupData& data);
};

/// How the events open their screens and common popups: through the game's windows manager, with the alert popups
/// and the loading screen. It also holds the events' themes, answers the framework's UI settings and passes the game
/// the events' requests for a popup slot or a widget's removal.
class SubControllerUi final : public Object {
public:
    /// The run's one; made on first use.
    static SubControllerUi& Instance();

    /// Without a scene asset, the one made with this keeps answering, with no common windows. Without UI settings,
    /// those of the running framework answer.
    void Initialize(events::IEventsAdapterUi* adapterUi, platform::IQuilZendesk* zendesk,
                    std::shared_ptr<events::EventCoreSettingsScene> scene = nullptr,
                    std::shared_ptr<const events::EventCoreSettingsUi> settingsUi = nullptr);

    /// (override, index) of the popups' sorting; (false, 0) without settings.
    std::pair<bool, int32_t> GetOverrideSettings() const;
    /// (override, layer) of the particles' sorting; (false, 0) without settings.
    std::pair<bool, int32_t> GetParticlesOverrideSettings() const;
    /// The system part of the widgets' ids; 0 without settings.
    uint32_t GetSystemId() const;
    /// Asks the game for a popup slot.
    static void RequestShowPopup();
    /// Asks the game to remove a win-screen widget.
    static void OnTerminateWidgetRequest(const widgets::QuilWidgetId& id);

    /// Which templates the events' windows use; a windows manager reads them through `Settings()` of it.
    EventsUiSceneSettingsProcessor& SceneSettings() { return _settingsProcessor; }
    void SetCurrent(uint32_t eventType, uint32_t eventId) { _settingsProcessor.SetCurrent(eventType, eventId); }
    void AddSceneSettingsSub(uint32_t eventType, ui::UiSceneSettingsPtr settings) {
        _settingsProcessor.AddSettingsSub(eventType, std::move(settings));
    }
    void AddSceneSettingsEvent(uint32_t eventType, uint32_t eventId, ui::UiSceneSettingsPtr settings) {
        _settingsProcessor.AddSettingsEvent(eventType, eventId, std::move(settings));
    }
    void RemoveSceneSettingsEvent(uint32_t eventType, uint32_t eventId) {
        _settingsProcessor.RemoveSettingsEvent(eventType, eventId);
    }

    /// The game's, or else the current scene's.
    ui::IWindowsManager* GetWindowsManager() const;
    /// The win-screen widget templates that every event type shares, as the UI settings give them: the card, the promo
    /// and locked contents that go in it, and the wallet's chips and reward badge. The kit's own without settings.
    static ui::UiTemplate GetBaseWidgetTemplate();
    static ui::UiTemplate GetPromoWidgetContentTemplate();
    static ui::UiTemplate GetLockedWidgetContentTemplate();
    static ui::UiTemplate GetWalletChipsTemplate();
    static ui::UiTemplate GetRewardBadgeTemplate();
    SubControllerThemes& Themes() { return *_themes; }
    void OpenStartScreen();
    void ReturnToWinScreen();
    void OnRewardsTold(events::RewardsHold hold) {
        if (_adapterUi) _adapterUi->OnRewardsTold(hold);
    }

    bool ShowAlertPopup(const AlertPopupRequest& request);
    bool ShowLoadingScreen(Action closed, const events::AnalyticsEventMeta& meta);
    bool CloseLoadingScreen();

    /// Opens a common popup as a popup; without animation, only this opening skips it.
    template <class TPopup, class TSettings>
    bool OpenCommon(TSettings settings, bool animated = true) {
        if (!animated) _isAnimatedOpen = false;
        if (ui::IWindowsManager* windows = GetWindowsManager()) {
            if (windows->Open<TPopup>(std::move(settings), true)) return true;
        }
        _isAnimatedOpen = true;
        return false;
    }
    template <class TPopup>
    bool CloseCommon(bool withOpenPrevious = true) {
        ui::IWindowsManager* windows = GetWindowsManager();
        return windows && windows->template Close<TPopup>(withOpenPrevious);
    }

    // The common popups by name, for callers that know the settings but not the window type.
    bool OpenCommonFinish(CommonFinishPopupSettings settings, bool animated = true);
    bool OpenCommonPromo(CommonPromoPopupSettings settings, bool animated = true);
    bool OpenCommonPromoWithGradient(CommonPromoPopupWithGradientSettings settings, bool animated = true);
    bool OpenCommonTutorial(CommonTutorialPopupSettings settings, bool animated = true);
    bool OpenCommonReward(CommonRewardPopupSettings settings, bool animated = true);
    bool CloseCommonFinish(bool withOpenPrevious = true);
    bool CloseCommonPromo(bool withOpenPrevious = true);
    bool CloseCommonPromoWithGradient(bool withOpenPrevious = true);
    bool CloseCommonTutorial(bool withOpenPrevious = true);
    bool CloseCommonReward(bool withOpenPrevious = true);

    void SetOffIsAnimatedOnce() { _isAnimatedOpen = false; }
    void ResetIsAnimatedOnce() { _isAnimatedOpen = true; }
    /// A one-shot flag: read by the next common popup that is made, which rearms it.
    bool IsAnimatedOpen() { return std::exchange(_isAnimatedOpen, true); }

private:
    SubControllerUi();
    const events::EventCoreSettingsUi* SettingsUi() const;

    std::unique_ptr<SubControllerThemes> _themes;
    EventsUiSceneSettingsProcessor _settingsProcessor;
    std::shared_ptr<const events::EventCoreSettingsUi> _settingsUi;
    events::IEventsAdapterUi* _adapterUi = nullptr;
    platform::IQuilZendesk* _zendesk = nullptr;
    bool _isAnimatedOpen = true;
};

}  // namespace veltrix::events_ui
