/*
 * Decides what a tap on an event leads to: the event's own screen, a loading screen with a wait,
 * or an alert. TryOpen stores the callbacks, then checks readiness, validation and download state
 * in that order. A wait subscribes to the event's CanShowFullUi and to the failure events of its
 * packages controller. Whichever of success, failure, closing or termination comes first runs
 * StopWaiting before anything else opens. Derived classes supply the packages, the reachability
 * check and the permission to open, and may override the other state checks.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "liveops/events/CommonEventsProcessorBase.h"
#include "liveops/events/packages/CommonEventPackagesController.h"
#include "liveops/events_ui/core/SubControllerUi.h"

namespace veltrix::events_ui {

/// How an event type opens one event's screen: at once when the event can show it, else behind the loading screen
/// while its packages arrive, with an alert for every failure. `T` is the type's event class.
template <class T>
    requires std::derived_from<T, events::ICommonEventInstance>
class CommonEventScreenOpenerBase : public Object {
public:
    using OpenEventScreen = std::function<bool(T& event, const std::string& placement)>;
    using OpenLoadingScreen = std::function<bool(T& event, Action closed)>;
    using ShowAlertPopup = std::function<bool(T& event, EventsAlertPopupType type, Action button1, Action button2,
                                              const std::string& placement, bool useBack)>;

    // GetDownloadInfo fills this by position, so the order of the fields has to match its
    // initializer. With all four false, TryOpen takes the plain waiting path.
    struct DownloadInfo {
        bool offlineError = false;
        bool spaceError = false;
        bool otherError = false;
        bool allRequestsFinished = false;
    };

    CommonEventScreenOpenerBase(uint32_t eventTypeId, T& event) : _eventTypeId(eventTypeId), _event(event) {}

    bool TryOpen(OpenEventScreen openEventScreen, OpenLoadingScreen openLoadingScreen, ShowAlertPopup showAlert,
                 Action openStartScreen, std::string placement) {
        // Stored before the first check because the handlers of a wait use them long after this
        // call has returned. Each call replaces the callbacks and placement of the one before.
        _openEventScreen = std::move(openEventScreen);
        _openLoadingScreen = std::move(openLoadingScreen);
        _showAlertPopup = std::move(showAlert);
        _openStartScreen = std::move(openStartScreen);
        _placement = std::move(placement);

        std::string reason;
        if (!IsCanTryOpenEventScreen(reason)) return false;
        if (_event.IsCanShowFullUi()) return _openEventScreen(_event, _placement);
        // Checked ahead of the download state: a package that failed validation leads to an alert
        // here, never to a wait or a restarted download.
        if (IsHasValidationError() || IsHasCrossValidationError()) {
            return ShowAlert(EventsAlertPopupType::SomethingWrong, true);
        }
        const DownloadInfo info = GetDownloadInfo();
        // This comes before the separate error flags, so a finished download with spaceError set
        // is restarted, not reported, once IsHaveSpaceToDownload returns true. When that returns
        // false, the flags below choose the alert.
        if (info.allRequestsFinished && IsHaveSpaceToDownload()) {
            // Every request ended, and some failed: a tap is the player's ask to try once more.
            if (IsInternetReachable()) return ListenToDownload(true);
            return ShowAlert(EventsAlertPopupType::NoInternet, true);
        }
        // No failure so far, so the wait joins the requests as they stand and resets nothing.
        if (!info.offlineError && !info.spaceError && !info.otherError) return ListenToDownload(false);
        // Lack of space outranks being offline: with both flags set, the player sees NoDiskSpace.
        if (info.spaceError) return ShowAlert(EventsAlertPopupType::NoDiskSpace, true);
        if (info.offlineError) return ShowAlert(EventsAlertPopupType::NoInternet, true);
        return ShowAlert(EventsAlertPopupType::SomethingWrong, true);
    }

    /// The event ended: a player waiting for it goes back to the start screen.
    void OnTerminated() {
        if (!_isWaitOnLoadingScreen) return;
        StopWaiting();
        _openStartScreen();
    }

    // True from a successful ListenToDownload until StopWaiting.
    bool IsWaiting() const { return _isWaitOnLoadingScreen; }

protected:
    T& Ev() const { return _event; }

    // False makes TryOpen return false with no alert and no loading screen.
    virtual bool IsCanTryOpenEventScreen(std::string& reason) const = 0;
    /// Null for an event whose packages are not known yet.
    virtual events::CommonEventPackagesController* Packages() const = 0;
    virtual bool IsInternetReachable() const = 0;

    // An event without a packages controller counts as having no error, here and in the
    // cross-validation check, so TryOpen goes on to the download state.
    virtual bool IsHasValidationError() const { return Packages() && Packages()->ValidatorsHaveInvalid(); }
    virtual bool IsHasCrossValidationError() const { return Packages() && Packages()->CrossValidatorsHaveInvalid(); }
    virtual DownloadInfo GetDownloadInfo() const {
        const events::CommonEventPackagesController* packages = Packages();
        if (!packages) return {};
        return {packages->DownloadHasOfflineError(), packages->DownloadHasSpaceError(),
                packages->DownloadHasOtherError(), packages->IsAllDownloadRequestFinished()};
    }
    virtual bool IsHaveSpaceToDownload() const { return true; }
    virtual void ResetFailsAndRestartDownload() {
        if (events::CommonEventPackagesController* packages = Packages()) packages->ResetFailsAndRestartDownload();
    }

private:
    bool ListenToDownload(bool restart) {
        // The loading screen opens before anything is subscribed, so a refusal leaves no wait
        // behind to clean up.
        if (!_openLoadingScreen(_event, {this, &CommonEventScreenOpenerBase::OnLoadingScreenClosed})) return false;
        _event.CanShowFullUi.Subscribe(this, &CommonEventScreenOpenerBase::OnCanShowFullUi);
        // Kept because Packages() may return another controller, or null, by the time the wait
        // ends; StopWaiting has to unsubscribe from the one subscribed to here. When it is null,
        // the wait listens to CanShowFullUi alone.
        _listened = Packages();
        if (events::CommonEventPackagesController* packages = _listened.Get()) {
            packages->DownloadFailReceived.Subscribe(this, &CommonEventScreenOpenerBase::OnDownloadFailed);
            packages->ValidationFailReceived.Subscribe(this, &CommonEventScreenOpenerBase::OnValidationFailed);
            packages->CrossValidationFailReceived.Subscribe(this, &CommonEventScreenOpenerBase::OnValidationFailed);
        }
        _isWaitOnLoadingScreen = true;
        // Last on purpose: a failure raised during the restart finds its handler subscribed and
        // the waiting flag set, so it ends the wait in the usual way.
        if (restart) ResetFailsAndRestartDownload();
        return true;
    }

    // Undoes ListenToDownload. It is called from inside the very events it unsubscribes from, and
    // every handler calls it first, so a screen or alert opened next starts with no subscription
    // left from this wait.
    void StopWaiting() {
        _isWaitOnLoadingScreen = false;
        _event.CanShowFullUi.Unsubscribe(this, &CommonEventScreenOpenerBase::OnCanShowFullUi);
        if (events::CommonEventPackagesController* packages = _listened.Get()) {
            packages->DownloadFailReceived.Unsubscribe(this, &CommonEventScreenOpenerBase::OnDownloadFailed);
            packages->ValidationFailReceived.Unsubscribe(this, &CommonEventScreenOpenerBase::OnValidationFailed);
            packages->CrossValidationFailReceived.Unsubscribe(this, &CommonEventScreenOpenerBase::OnValidationFailed);
        }
        _listened = nullptr;
    }

    void OnCanShowFullUi() {
        StopWaiting();
        _openEventScreen(_event, _placement);
    }
    // The first failed package ends the wait for the whole event. NoSpace and NoInternet have
    // alerts of their own, and any other reason becomes SomethingWrong.
    void OnDownloadFailed(events::PackageCallbackReason reason) {
        StopWaiting();
        using enum events::PackageCallbackReason;
        ShowAlertOrStart(reason == NoSpace      ? EventsAlertPopupType::NoDiskSpace
                         : reason == NoInternet ? EventsAlertPopupType::NoInternet
                                                : EventsAlertPopupType::SomethingWrong);
    }
    void OnValidationFailed() {
        StopWaiting();
        ShowAlertOrStart(EventsAlertPopupType::SomethingWrong);
    }
    // Only the wait ends: no alert or start screen follows, and the download is not touched here.
    void OnLoadingScreenClosed() { StopWaiting(); }

    void ShowAlertOrStart(EventsAlertPopupType type) {
        // When the alert cannot be shown, the start screen opens directly, so the end of a wait
        // still leads somewhere.
        if (!ShowAlert(type, false)) _openStartScreen();
    }
    /// Going back closes an alert over the current screen; one that ends a wait leads to the start screen.
    bool ShowAlert(EventsAlertPopupType type, bool useBack) {
        // Both buttons get the same action: an empty one with useBack, the start screen without
        // it.
        const Action start = useBack ? Action() : _openStartScreen;
        return _showAlertPopup(_event, type, start, start, _placement, useBack);
    }

    uint32_t _eventTypeId;
    // Held by reference, so the event must outlive this opener.
    T& _event;
    OpenEventScreen _openEventScreen;
    OpenLoadingScreen _openLoadingScreen;
    ShowAlertPopup _showAlertPopup;
    Action _openStartScreen;
    std::string _placement;
    /// The packages whose failures the wait listens to.
    Ref<events::CommonEventPackagesController> _listened;
    bool _isWaitOnLoadingScreen = false;
};

}  // namespace veltrix::events_ui
