#pragma once

#include "screens/win/rate_us/RateUsController.h"
#include "ui/framework/windows/AbstractWindowController.h"

namespace veltrix::screens {

/// What a rate window is opened with.
struct RateUsWindowSettings {
    Ref<RateUsLocalizationFacade> localizationFacade;
    Ref<RateUsController> controller;
    game_services::RateUsPlacement placement = game_services::RateUsPlacement::core;
    /// 0 leaves the window where the stack puts it.
    int32_t sortingOrder = 0;
    RateUsNoButtonMode noButtonMode = RateUsNoButtonMode::Default;
};

/// What the feedback window is opened with.
struct FeedbackWindowSettings {
    Ref<RateUsLocalizationFacade> localizationFacade;
    Ref<RateUsController> controller;
    int32_t sortingOrder = 0;
};

/// Marks the rate-us windows, for those who wait for them to close.
class IRateUsWindow {
public:
    virtual ~IRateUsWindow() = default;
};

/// Base of the views of the rate-us windows.
class RateUsViewBase : public ui::AbstractWindowView {
public:
    virtual void SetLocalization(localization::LocalizationControllerBase& strings,
                                 localization::RichFontsControllerBase& fonts);
    void SetSortingOrder(int32_t order);

protected:
    /// Drops the listeners of every button.
    void OnUnsubscribe() override;
};

void PlayRateUsClick();

/// Base of the rate-us windows: they speak the module's language, and only an answer closes them.
template <class TView, class TSettings = RateUsWindowSettings>
class RateUsWindowBase : public ui::AbstractWindowController<TView>, public ui::IOpen<TSettings>, public IRateUsWindow {
public:
    void Open(TSettings settings) override {
        _settings = std::move(settings);
        RateUsLocalizationFacade& texts = *_settings.localizationFacade;
        this->_localization = &texts;
        this->_view->SetLocalization(texts.CurrentController(), texts.CurrentFontsController());
        this->_view->SetSortingOrder(_settings.sortingOrder);
    }

protected:
    void OnSubscribe() override {
        this->_manager->SetOnEscape({this, [] {}});
    }
    void OnUnsubscribe() override { this->_manager->SetOnEscape({}); }

    RateUsLogicController& Rules() const { return _settings.controller->Controller(); }

    void SendAction(RateUsAnalytics::Type type, RateUsAnalytics::PopupAction action, std::string_view scenario = "") {
        RateUsAnalytics::SendActionEvent(Rules().SuccessCounter(), type, _settings.placement, action, scenario);
    }

    TSettings _settings;
};

}  // namespace veltrix::screens
