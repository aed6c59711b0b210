/*
 * Opens the events' alerts, loading screen and common popups through one windows manager, and
 * answers sorting, system id and template questions from the UI settings. An alert request is
 * turned into popup data, opened, and reported to analytics only once it is open; its buttons
 * later run on copies held by the popup. The single instance keeps the adapter, help desk and
 * settings that Initialize hands over. Before that call the windows manager falls back to the
 * scene's current one and the settings to the running framework's, so queries already work.
 * Openers return false when nothing was opened.
 */
#include "liveops/events_ui/core/SubControllerUi.h"

#include <functional>

#include "core/runtime/RoutineManager.h"
#include "engine/scene/Engine.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/packages/SubControllerPackages.h"
#include "liveops/events_ui/common/CommonPopups.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "liveops/events_ui/core/EventsUiAnalytics.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/loading/LoadingScreen.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::events_ui {

namespace {

// The pointers refer to string literals, which live for the whole run, so a look can be copied or
// kept freely.
struct AlertLook {
    const char* screenId;
    const char* titleKey;
    const char* textKey;
    const char* analyticsScreen;
};

// Rows are found by the enum's numeric value, so their order must follow EventsAlertPopupType: 0
// something wrong, 1 no internet, 2 no disk space. A new type needs its row at the matching place.
constexpr AlertLook kAlerts[] = {
    {"smth_wrong_popup", "um_smth_wrong_popup_title", "um_smth_wrong_popup_text", "g_event_smth_wrong"},
    {"no_internet_popup", "um_no_internet_popup_title", "um_no_internet_popup_text", "g_event_no_connection"},
    {"storage_full_popup", "um_storage_full_popup_title", "um_storage_full_popup_text", "g_event_full_storage"}};

const AlertLook* LookOf(EventsAlertPopupType type) {
    // The cast also covers negative values, which become huge and fail the same bound. With three
    // rows, NoDiskSpace (2) gives the storage row, while 3 or -1 gives null.
    const auto index = static_cast<size_t>(type);
    return index < std::size(kAlerts) ? &kAlerts[index] : nullptr;
}

/// A short pause lets the alert start closing before the help desk covers it.
Routine ShowTicketsLater(platform::IQuilZendesk* zendesk) {
    co_await WaitSeconds(0.05);
    // The pointer is a by-value parameter, so it lives in the coroutine's frame across the wait.
    // It is not tested here: the caller checks for null before starting the routine.
    zendesk->ShowUserTickets(0);
}

}  // namespace

std::string QuilPopupUtils::ScreenId(EventsAlertPopupType type) {
    const AlertLook* look = LookOf(type);
    // The empty answer matters here: building a std::string from a null pointer is not allowed.
    return look ? look->screenId : "";
}

std::string QuilPopupUtils::AnalyticsScreen(EventsAlertPopupType type) {
    // Any type but no connection and full storage is reported as something wrong, the alerts' catch-all.
    const AlertLook* look = LookOf(type);
    return look ? look->analyticsScreen : kAlerts[0].analyticsScreen;
}

// Fills data for one alert and returns false, with data untouched, for an unknown type. The button
// handlers outlive this call, so they capture the request by value and nothing by reference.
bool QuilPopupUtils::GetQuilPopupData(const AlertPopupRequest& request, ui::IWindowsManager& windows,
                                      platform::IQuilZendesk* zendesk, kit::QuilPopupData& data) {
    const AlertLook* look = LookOf(request.type);
    if (!look) return false;
    const Ref<ui::IWindowsManager> manager(&windows);
    // Analytics, the caller's callback and the button's own step, then back, which closes the alert.
    const auto press = [request, manager, screen = std::string(look->analyticsScreen)](
                           std::string_view action, const Action& callback, const std::function<void()>& own = {}) {
        // Runs before the callback and Back, so the press is reported whatever those go on to do
        // to the windows.
        EventsUiAnalytics::ScreenAction(request.meta, screen, action, request.segment, request.additions);
        if (callback) callback();
        if (own) own();
        if (request.useBack && manager) manager->Back();
    };
    // The whole structure is replaced, so anything the caller had put in data is lost. The second
    // button stays at its default unless the branch below fills it.
    data = {.titleKey = look->titleKey,
            .textKey = look->textKey,
            .screenId = look->screenId,
            .button1Data = {"common_ok", {manager, [press, request] { press("ok", request.button1); }}},
            .overrideSorting = request.overrideSorting,
            .sortingOrder = request.sortingIndex};
    // request.button2 takes effect for this type alone; the other two alerts ignore it.
    if (request.type == EventsAlertPopupType::SomethingWrong) {
        data.button2Data = kit::QuilPopupButtonData{
            "um_smth_wrong_popup_button", {manager, [press, request, zendesk] {
                                               // The help desk is captured as a raw pointer, so it
                                               // must live as long as this button can be pressed,
                                               // plus the short wait after the press.
                                               press("contact_us", request.button2, [zendesk] {
                                                   // Without a help desk the press still reports, calls
                                                   // back and closes the alert; only the tickets are
                                                   // left out.
                                                   if (zendesk) {
                                                       core::RoutineManager::StartCor(ShowTicketsLater(zendesk));
                                                   }
                                               });
                                           }}};
    }
    return true;
}

SubControllerUi& SubControllerUi::Instance() {
    // The constructor is private, so std::make_unique could not call it. A struct local to this
    // member function has the member's access, which lets it use new.
    struct Holder {
        std::unique_ptr<SubControllerUi> ui{new SubControllerUi()};
    };
    return *Engine::State<Holder>().ui;
}

SubControllerUi::SubControllerUi() : _themes(std::make_unique<SubControllerThemes>()) {
    // A default-made scene goes in at once, so SceneSettings() has something to work on before
    // Initialize is called.
    _settingsProcessor.Initialize(std::make_shared<events::EventCoreSettingsScene>());
}

// Neither the adapter nor the help desk is owned: both are kept as raw pointers and must outlive
// their use here. A repeated call replaces both, even with null.
void SubControllerUi::Initialize(events::IEventsAdapterUi* adapterUi, platform::IQuilZendesk* zendesk,
                                 std::shared_ptr<events::EventCoreSettingsScene> scene,
                                 std::shared_ptr<const events::EventCoreSettingsUi> settingsUi) {
    // Null is stored too, which drops earlier settings and hands the answers back to the
    // framework's. The scene below differs: a null one leaves the current scene in place.
    _settingsUi = std::move(settingsUi);
    _adapterUi = adapterUi;
    _zendesk = zendesk;
    if (scene) _settingsProcessor.Initialize(std::move(scene));
}

// Settings given to Initialize win over the framework's. The lookup is repeated for each call, and
// the result is a borrowed pointer, to be read at once and not kept. Null means that neither
// source has settings yet.
const events::EventCoreSettingsUi* SubControllerUi::SettingsUi() const {
    if (_settingsUi) return _settingsUi.get();
    const events::EventsController* framework = events::EventsController::Instance();
    const events::EventCoreSettings* core = framework ? framework->Settings() : nullptr;
    return core ? core->ui.get() : nullptr;
}

std::pair<bool, int32_t> SubControllerUi::GetOverrideSettings() const {
    const events::EventCoreSettingsUi* settings = SettingsUi();
    return settings ? std::pair(settings->IsOverrideSorting(), settings->SortingIndex()) : std::pair(false, 0);
}

std::pair<bool, int32_t> SubControllerUi::GetParticlesOverrideSettings() const {
    const events::EventCoreSettingsUi* settings = SettingsUi();
    return settings ? std::pair(settings->IsOverrideParticlesSortingLayer(), settings->ParticlesSortingLayer())
                    : std::pair(false, 0);
}

uint32_t SubControllerUi::GetSystemId() const {
    const events::EventCoreSettingsUi* settings = SettingsUi();
    return settings ? settings->SystemId() : 0;
}

void SubControllerUi::RequestShowPopup() {
    // Without a running framework the request is dropped, not queued for later.
    if (events::EventsController* events = events::EventsController::Instance()) {
        events->PublicApi().Ui().RequestShowPopup();
    }
}

void SubControllerUi::OnTerminateWidgetRequest(const widgets::QuilWidgetId& id) {
    if (events::EventsController* events = events::EventsController::Instance()) {
        events->PublicApi().Ui().OnTerminateWidgetRequest(id);
    }
}

ui::IWindowsManager* SubControllerUi::GetWindowsManager() const {
    // Once an adapter is set its answer is final: a null from it is returned as it is, with no
    // turn to the current scene's manager. Callers in this class therefore test the result.
    if (_adapterUi) return _adapterUi->GetWindowsManager();
    return ui::WindowsManager::Current();
}

void SubControllerUi::OpenStartScreen() {
    if (_adapterUi) return _adapterUi->OpenStartScreen();
    // Without the game's adapter, the start screen is the bottom of the stack.
    if (ui::IWindowsManager* windows = GetWindowsManager()) {
        // Back's result ends the loop when a popup refuses to close, which would otherwise spin
        // forever. With two popups over the start screen, Back runs twice and IsTopPopup then
        // stops it.
        while (windows->IsTopPopup() && windows->Back()) {
        }
    }
}

void SubControllerUi::ReturnToWinScreen() {
    // There is no fallback here: without an adapter the call does nothing.
    if (_adapterUi) _adapterUi->ReturnToWinScreen();
}

// Returns true only when the popup was opened. A false leaves the request's callbacks uncalled by
// this method, so the caller has to carry on by itself.
bool SubControllerUi::ShowAlertPopup(const AlertPopupRequest& request) {
    ui::IWindowsManager* windows = GetWindowsManager();
    if (!windows) return false;
    kit::QuilPopupData data;
    if (!QuilPopupUtils::GetQuilPopupData(request, *windows, _zendesk, data)) return false;
    // A failed opening returns before the analytics call, so a screen is reported only for an
    // alert that was opened.
    if (!windows->Open<kit::QuilPopupController>(std::move(data), true)) return false;
    EventsUiAnalytics::Screen(request.meta, request.type, request.placement, request.segment, request.additions);
    return true;
}

// A false means that no loading screen was opened; no analytics are sent and the downloader is not
// hurried.
bool SubControllerUi::ShowLoadingScreen(Action closed, const events::AnalyticsEventMeta& meta) {
    ui::IWindowsManager* windows = GetWindowsManager();
    if (!windows || !windows->Open<kit::LoadingScreen>(std::move(closed), false)) return false;
    // The player waits for the event's packages now. Left to the network's retries (60, 120, 240 and 300 s apart), a
    // failed download kept the loading screen up for over twelve minutes before its alert: the watch ends each request
    // after one attempt a base, so that a failure reaches the player within the download time-outs.
    if (events::EventsController* controller = events::EventsController::Instance();
        controller && events::EventsController::IsInitialized()) {
        // The loading screen is already open here, so the condition can hold from its first check.
        // The manager is fetched anew at each check instead of being captured, so no pointer to a
        // replaced one is kept.
        controller->Packages().Caching().Downloader().HurryWhile([] {
            const ui::IWindowsManager* current = SubControllerUi::Instance().GetWindowsManager();
            return current && current->IsOpened<kit::LoadingScreen>();
        });
    }
    EventsUiAnalytics::ShowLoading(meta);
    return true;
}

// Unanimated opening goes through a one-shot flag: OpenCommon clears it, the new popup reads and
// rearms it. If the opening fails, OpenCommon rearms it itself, so the skip cannot pass to a later
// popup.
bool SubControllerUi::OpenCommonFinish(CommonFinishPopupSettings settings, bool animated) {
    return OpenCommon<CommonFinishPopupVc>(std::move(settings), animated);
}
bool SubControllerUi::OpenCommonPromo(CommonPromoPopupSettings settings, bool animated) {
    return OpenCommon<CommonPromoPopupVc>(std::move(settings), animated);
}
bool SubControllerUi::OpenCommonPromoWithGradient(CommonPromoPopupWithGradientSettings settings, bool animated) {
    return OpenCommon<CommonPromoPopupWithGradientVc>(std::move(settings), animated);
}
bool SubControllerUi::OpenCommonTutorial(CommonTutorialPopupSettings settings, bool animated) {
    return OpenCommon<CommonTutorialPopupVc>(std::move(settings), animated);
}
bool SubControllerUi::OpenCommonReward(CommonRewardPopupSettings settings, bool animated) {
    return OpenCommon<CommonRewardPopupVc>(std::move(settings), animated);
}
// The closing wrappers return false when there is no windows manager, and otherwise whatever its
// Close returns.
bool SubControllerUi::CloseCommonFinish(bool withOpenPrevious) {
    return CloseCommon<CommonFinishPopupVc>(withOpenPrevious);
}
bool SubControllerUi::CloseCommonPromo(bool withOpenPrevious) {
    return CloseCommon<CommonPromoPopupVc>(withOpenPrevious);
}
bool SubControllerUi::CloseCommonPromoWithGradient(bool withOpenPrevious) {
    return CloseCommon<CommonPromoPopupWithGradientVc>(withOpenPrevious);
}
bool SubControllerUi::CloseCommonTutorial(bool withOpenPrevious) {
    return CloseCommon<CommonTutorialPopupVc>(withOpenPrevious);
}
bool SubControllerUi::CloseCommonReward(bool withOpenPrevious) {
    return CloseCommon<CommonRewardPopupVc>(withOpenPrevious);
}

bool SubControllerUi::CloseLoadingScreen() {
    ui::IWindowsManager* windows = GetWindowsManager();
    // Closing a loading screen that is not open gives false without reaching Close, so a repeated
    // call has no effect on the other windows.
    if (!windows || !windows->IsOpened<kit::LoadingScreen>()) return false;
    return windows->Close<kit::LoadingScreen>(true);
}

namespace {

/// The template that the UI settings give, or the settings' own default when there are none.
ui::UiTemplate SettingsTemplate(const events::EventCoreSettingsUi* settings,
                                ui::UiTemplate events::EventCoreSettingsUi::* field) {
    // Built once, on first use, and shared by the template getters below, so they can answer with
    // no settings at all.
    static const events::EventCoreSettingsUi kDefaults;
    // Both choices are const lvalues of one type, so no settings object is copied, only the chosen
    // field. The caller gets its own copy, which stays valid after the settings are replaced.
    return (settings ? *settings : kDefaults).*field;
}

}  // namespace

// Static, but it goes through Instance(), so the first call may create the controller.
ui::UiTemplate SubControllerUi::GetBaseWidgetTemplate() {
    return SettingsTemplate(Instance().SettingsUi(), &events::EventCoreSettingsUi::baseWidgetTemplate);
}

ui::UiTemplate SubControllerUi::GetPromoWidgetContentTemplate() {
    return SettingsTemplate(Instance().SettingsUi(), &events::EventCoreSettingsUi::promoWidgetContentTemplate);
}

ui::UiTemplate SubControllerUi::GetLockedWidgetContentTemplate() {
    return SettingsTemplate(Instance().SettingsUi(), &events::EventCoreSettingsUi::lockedWidgetContentTemplate);
}

ui::UiTemplate SubControllerUi::GetWalletChipsTemplate() {
    return SettingsTemplate(Instance().SettingsUi(), &events::EventCoreSettingsUi::walletChipsTemplate);
}

// Like the other getters it reads the settings at each call, so a template fetched before
// Initialize can differ from one fetched after it.
ui::UiTemplate SubControllerUi::GetRewardBadgeTemplate() {
    return SettingsTemplate(Instance().SettingsUi(), &events::EventCoreSettingsUi::rewardBadgeTemplate);
}

}  // namespace veltrix::events_ui
