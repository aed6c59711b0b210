/*
 * Asks an events source for a popup, either when the screen calls TryShowPopUp or when the source
 * itself raises a request. Both paths meet in AskForPopup, where a subclass picks the source's
 * method for its screen. The base class owns the subscription and the close action.
 */
#pragma once

#include "engine/base/Ref.h"
#include "game_services/features/IEventsPopupSource.h"
#include "game_services/features/IPopUpProvider.h"

namespace veltrix::screens {

/// Lets the live events put their popups over a screen.
class EventsCorePopupProviderBase : public Object, public game_services::IPopUpProvider {
public:
    EventsCorePopupProviderBase(game_services::IEventsPopupSource* apiUi, Action onClosePopup)
        : _apiUi(apiUi), _onClosePopup(std::move(onClosePopup)) {}

    // Works without a subscription, which matters only for requests from the source. The close
    // action is passed as a copy, so it is still there for the next popup.
    bool TryShowPopUp() final { return _apiUi && AskForPopup(*_apiUi, _onClosePopup); }
    void Subscribe() final;
    void Unsubscribe() final;
    void Dispose() final;

private:
    // Called only with a live source, so overrides need no null check.
    virtual bool AskForPopup(game_services::IEventsPopupSource& apiUi, Action onClose) = 0;
    void OnShowPopupRequest() { TryShowPopUp(); }

    Ref<game_services::IEventsPopupSource> _apiUi;
    Action _onClosePopup;
    bool _isSubscribed = false;
};

class EventsCorePopupProviderMainScreen final : public EventsCorePopupProviderBase {
public:
    using EventsCorePopupProviderBase::EventsCorePopupProviderBase;

private:
    bool AskForPopup(game_services::IEventsPopupSource& apiUi, Action onClose) override {
        return apiUi.TryShowPopup(std::move(onClose));
    }
};

class EventsCorePopupProviderWinScreen final : public EventsCorePopupProviderBase {
public:
    using EventsCorePopupProviderBase::EventsCorePopupProviderBase;

private:
    bool AskForPopup(game_services::IEventsPopupSource& apiUi, Action onClose) override {
        return apiUi.TryShowPopupOnWinScreen(std::move(onClose));
    }
};

}  // namespace veltrix::screens
