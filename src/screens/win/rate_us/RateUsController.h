#pragma once

#include <functional>
#include <memory>

#include "screens/win/rate_us/NativeRateUsProviders.h"
#include "screens/win/rate_us/rules/RateUsLogicController.h"
#include "screens/win/rate_us/texts/RateUsLocalizationFacade.h"

namespace veltrix::platform {
class IQuilZendesk;
}

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::ui {
class IWindowsManager;
}

namespace veltrix::screens {

/// Gives the manager that opens the rate-us windows.
using RateUsUiAdapter = std::function<ui::IWindowsManager&()>;

/// What rate-us works with. All of it must outlive the controller.
struct RateUsServices {
    core::IDataProvider& preferences;
    core::IJsonProvider& jsonProvider;
    platform::IConfigController& remoteConfig;
    platform::IQuilUtils& utils;
    platform::IQuilZendesk& zendesk;
    storage::LocalStorage& storage;
    RateUsLocalizationServices texts;
};

/// The entry to rate-us: it asks the rules, reports the outcome and opens one of three dialogs.
class RateUsController final : public Object, public game_services::IRateUs {
public:
    using Placement = game_services::RateUsPlacement;

    static constexpr int32_t kShowRateDelayMs = 500;

    RateUsController(RateUsConfig defaultConfig, RateUsUiAdapter uiAdapter, const RateUsServices& services,
                     const RateUsFontsSettings& fontsSettings);
    ~RateUsController() override;

    /// Starts the rules and the download of the texts. Until then nothing prompts.
    void Initialize();
    bool IsInitialized() const { return _logic != nullptr; }
    bool CheckInitialized() const { return IsInitialized(); }
    /// The module leaves that choice to the game.
    static bool ShouldShowCustomUi(bool showCustomUi) { return showCustomUi; }

    void RegisterEvent(game_services::RateEventType type) override;
    bool NeedShowRateUs() override { return _logic && _logic->NeedShowRateUs().result; }
    bool ShowRateDialog(Placement placement) override;
    /// Asks whenever the player is online and has not rated yet, and counts no impression.
    bool ShowRateDialogForced(Placement placement);
    void MigrateFromCustomRate(const RateUsMigrationData& old) { _logic->MigrateFromCustomRate(old); }

    void OpenRateWindow(Placement placement);
    void OpenFilteredRateWindow(Placement placement, RateUsNoButtonMode noButtonMode);
    void OpenFeedbackWindow();

    /// The rules.
    RateUsLogicController& Controller() const { return *_logic; }
    RateUsLocalizationFacade& LocalizationFacade() { return _localizationFacade; }
    INativeRateUsProvider& RateUsProvider() { return _nativeProvider; }
    platform::IQuilZendesk& Zendesk() const { return _services.zendesk; }
    /// Of the last decision.
    const RateUsLogicController::FailedReasons& LastFailedReasons() const { return _logic->LastFailedReasons(); }

private:
    void ShowRateUs(const RateUsConfig& config, Placement placement, RateUsAnalytics::Reason reason);
    void SendFailedEvent(const RateUsConfig& config, Placement placement);
    RateUsAnalytics::Type GetRateType(RateUsMode mode) const;

    template <class Window>
    void OpenRateUsWindow(Placement placement, RateUsNoButtonMode noButtonMode);

    RateUsConfig _defaultConfig;
    RateUsUiAdapter _uiAdapter;
    RateUsServices _services;
    NativeRateUsProviderAndroid _nativeProvider;
    std::unique_ptr<RateUsDataWrapper> _record;
    RateUsLocalizationFacade _localizationFacade;
    std::unique_ptr<RateUsLogicController> _logic;
};

}  // namespace veltrix::screens
