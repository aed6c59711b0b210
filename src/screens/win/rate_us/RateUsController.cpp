/*
 * Joins the rating rules, the analytics and the dialogs. A request asks the rules first, then
 * either reports and opens a dialog or, for a planned request, reports why not. The rules exist
 * only after Initialize; before that, events are dropped and both dialog requests return false.
 * The mode in the config picks between the native dialog, the custom window and the filtered one,
 * and the windows receive this controller and its localization facade.
 */
#include "screens/win/rate_us/RateUsController.h"

#include "screens/win/rate_us/rules/RateUsData.h"
#include "screens/win/rate_us/windows/FeedbackWindowController.h"
#include "screens/win/rate_us/windows/RateUsFilteredWindowController.h"
#include "screens/win/rate_us/windows/RateUsWindowController.h"

namespace veltrix::screens {

using game_services::RateEventType;
using Reason = RateUsAnalytics::Reason;

// The members are initialised in the order of their declaration, which puts the record before the
// localization facade that takes it. _logic is declared last, so it is destroyed before the
// provider and record that it was given.
RateUsController::RateUsController(RateUsConfig defaultConfig, RateUsUiAdapter uiAdapter,
                                   const RateUsServices& services, const RateUsFontsSettings& fontsSettings)
    : _defaultConfig(std::move(defaultConfig)),
      _uiAdapter(std::move(uiAdapter)),
      _services(services),
      _nativeProvider(services.utils),
      _record(RateUsDataWrapper::Create(services.storage)),
      _localizationFacade(services.texts, fontsSettings, *_record) {}

RateUsController::~RateUsController() = default;

void RateUsController::Initialize() {
    // Has to come before the facade's Initialize, which takes the rules as an argument.
    _logic = std::make_unique<RateUsLogicController>(_services.preferences, _services.remoteConfig, _nativeProvider,
                                                     _defaultConfig, _services.jsonProvider, *_record);
    _localizationFacade.Initialize(*_logic, _defaultConfig);
}

void RateUsController::RegisterEvent(RateEventType type) {
    if (_logic) _logic->RegisterEvent(type);
}

bool RateUsController::ShowRateDialog(Placement placement) {
    if (!_logic) return false;
    const RateUsResponse response = _logic->NeedShowRateUs();
    if (response.result) {
        // Uses the config that came with the decision, so the dialog follows the same values that
        // allowed it.
        ShowRateUs(response.config, placement, Reason::planned);
    } else {
        SendFailedEvent(response.config, placement);
    }
    // Comes after SendFailedEvent, which reads the reasons of this decision.
    _logic->ClearCachedResponse();
    return response.result;
}

bool RateUsController::ShowRateDialogForced(Placement placement) {
    if (!_logic) return false;
    // Skips NeedShowRateUs and its impression rules, and asks only CanShowRateUs. A refusal here
    // sends no failed event.
    const RateUsConfig config = _logic->GetConfigFromNative();
    const bool canShow = _logic->CanShowRateUs(config);
    if (canShow) ShowRateUs(config, placement, Reason::extended);
    _logic->ClearCachedResponse();
    return canShow;
}

void RateUsController::ShowRateUs(const RateUsConfig& config, Placement placement, Reason reason) {
    // A forced prompt is not registered as a showing, so it does not use up a planned one.
    if (reason == Reason::planned) _logic->RegisterEvent(RateEventType::ShowingRateUs);
    RateUsAnalytics::SendDisplayEvent(_logic->SuccessCounter(), GetRateType(config.mode), placement, reason);

    const auto filteredOrNative = [&](bool isFiltered) {
        // Only the filtered window has a use for noButtonMode; the native dialog gets just the
        // delay, 500 ms.
        if (isFiltered) return OpenFilteredRateWindow(placement, config.noButtonMode);
        _nativeProvider.ShowRateDialog(kShowRateDelayMs);
    };
    const int32_t promptsCounted = _logic->ActualImpressionIndex();
    switch (config.mode) {
        case RateUsMode::Native: return filteredOrNative(false);
        case RateUsMode::CustomRate: return OpenRateWindow(placement);
        case RateUsMode::FilteredRate: return filteredOrNative(true);
        case RateUsMode::FilteredRateForFirstPlacement: return filteredOrNative(promptsCounted == 1);
        case RateUsMode::FilteredRateFromSecondPlacement: return filteredOrNative(promptsCounted >= 2);
    }
}

void RateUsController::SendFailedEvent(const RateUsConfig& config, Placement placement) {
    RateUsLogicController::FailedReasons& reasons = _logic->LastFailedReasons();
    // A refusal for which the rules named no reason is reported as no_internet. The list is a
    // reference to the rules' own, so this entry and the later sorting also show in
    // LastFailedReasons.
    if (reasons.empty()) reasons.push_back(RateUsAnalytics::RateFailedReason::no_internet);
    RateUsAnalytics::SendFailedEvent(_logic->SuccessCounter(), GetRateType(config.mode), placement, reasons);
}

RateUsAnalytics::Type RateUsController::GetRateType(RateUsMode mode) const {
    using enum RateUsAnalytics::Type;
    const int32_t index = _logic->ActualImpressionIndex();
    switch (mode) {
        case RateUsMode::CustomRate: return custom;
        case RateUsMode::FilteredRate: return filtred;
        case RateUsMode::FilteredRateForFirstPlacement: return index == 0 ? filtred : standart;
        case RateUsMode::FilteredRateFromSecondPlacement: return index >= 1 ? filtred : standart;
        // The native dialog is reported as standart.
        default: return standart;
    }
}

// The module's texts or the project's are chosen before the window is made, so that it opens in them.
template <class Window>
void RateUsController::OpenRateUsWindow(Placement placement, RateUsNoButtonMode noButtonMode) {
    _localizationFacade.SelectLocalizationController();
    // The manager is asked for at each opening and not kept. The sorting order comes from the
    // default config, since remote values do not override it.
    _uiAdapter().Open<Window>(
        RateUsWindowSettings{&_localizationFacade, this, placement, _defaultConfig.customSortingOrder, noButtonMode},
        /*isPopup=*/true);
}

void RateUsController::OpenRateWindow(Placement placement) {
    // This window takes no mode from the config, so it gets Default.
    OpenRateUsWindow<RateUsWindowController>(placement, RateUsNoButtonMode::Default);
}

void RateUsController::OpenFilteredRateWindow(Placement placement, RateUsNoButtonMode noButtonMode) {
    OpenRateUsWindow<RateUsFilteredWindowController>(placement, noButtonMode);
}

void RateUsController::OpenFeedbackWindow() {
    _localizationFacade.SelectLocalizationController();
    // Feedback follows an earlier prompt, and its settings carry neither a placement nor a button
    // mode.
    _uiAdapter().Open<FeedbackWindowController>(
        FeedbackWindowSettings{&_localizationFacade, this, _defaultConfig.customSortingOrder}, /*isPopup=*/true);
}

}  // namespace veltrix::screens
