#pragma once

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "game_data/profiles/UserProfileManager.h"
#include "platform/app/QuilAppController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/menu/options/OptionActions.h"
#include "screens/menu/options/OptionsTableContent.h"
#include "screens/menu/options/TableWindow.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {

/// What the windows of option rows have in common, whatever their view.
class OptionsWindowRows {
public:
    /// The settings or about window over this one: a popup exactly on tablets.
    static void OpenSettingsWindow(ui::IWindowsManager& windows, const std::string& screenId);
    static void OpenAboutWindow(ui::IWindowsManager& windows, const std::string& screenId);
    /// The reaction to a row, after the click sound where it leads out of the game.
    static void OnItemClick(ui::IWindowsManager& windows, const std::string& screenId, const std::string& lockName,
                            OptionsButtonType type, Object& owner);
    static void OnRemoveAdsButton(ui::IWindowsManager& windows);
    static void OnRestoreButton(ui::IWindowsManager& windows);
};

/// The menu behind the gear. The back key is Done. Its optional rows follow the ads, the help-desk tickets and the
/// privacy preferences while it is shown.
template <class TView>
class OptionsWindowControllerBase : public ui::AbstractWindowController<TView> {
protected:
    /// The input lock of a row that leads out of the game.
    virtual std::string LockName() const = 0;

    // The store, the sounds and the configuration groups, which this controller would hold as fields, are reached by
    // the row actions, which the legacy settings window shares, at each call. They are root services that live for
    // the whole run, so each call meets the same objects.
    void OnInit() override {
        _quilAppController = platform::QuilAppController::GetInstance();
        _userProfileManager = core::ProjectContext::GetInstance<game_data::UserProfileManager>();
        _quilZendesk = core::ProjectContext::GetInstance<platform::IQuilZendesk>();
        this->_view->SetupNavBar(GetNavBarConfig());
        Content().SetItemActive(OptionsButtonType::RestorePurchases, false);
        ui::AbstractWindowController<TView>::OnInit();
    }

    void OnSubscribe() override {
        this->_manager->SetOnEscape({this, &OptionsWindowControllerBase::OnDoneClick});
        this->_view->NavBarClick.Subscribe(this, &OptionsWindowControllerBase::OnNavBarClick);
        this->_view->DoneClick.Subscribe(this, &OptionsWindowControllerBase::OnDoneClick);
        this->_view->TableItemClick.Subscribe(this, &OptionsWindowControllerBase::OnItemClick);
        this->_view->OnSubscribe();
    }

    void OnUnsubscribe() override {
        this->_view->NavBarClick.UnsubscribeAll(this);
        this->_view->DoneClick.UnsubscribeAll(this);
        this->_view->TableItemClick.UnsubscribeAll(this);
        ui::AbstractWindowController<TView>::OnUnsubscribe();
    }

    void OnShow(bool playAnimation, Action onComplete) override {
        if (_quilAppController && !_isSubscribedToAppStateChange) {
            _isSubscribedToAppStateChange = true;
            _quilAppController->AppStateChanged.Subscribe(
                &Following(), [this](platform::QuilAppState state) { OnAppStateChange(state); });
        }
        if (_userProfileManager && !_isSubscribedToUserProfileManager) {
            _isSubscribedToUserProfileManager = true;
            _userProfileManager->HasAnyZendeskTicketsChanged.Subscribe(
                &Following(), [this](bool hasAny) { OnZendeskTicketsHistoryChanged(hasAny); });
            _userProfileManager->IsAdsEnabledChanged.Subscribe(&Following(),
                                                               [this](bool isOn) { OnAdsStateChanged(isOn); });
        }
        OnAdsStateChanged(_userProfileManager && _userProfileManager->IsAdsEnabled());
        RequestZendeskInboxUpdate();
        OnZendeskTicketsHistoryChanged(_userProfileManager && _userProfileManager->HasAnyZendeskTickets());
        UpdatePrivacyPreferencesVisibility();
        ui::AbstractWindowController<TView>::OnShow(playAnimation, std::move(onComplete));
    }

    void OnHide(bool playAnimation, Action onComplete) override {
        const auto then = [this, onComplete] {
            StopFollowing();
            if (onComplete) onComplete();
        };
        ui::AbstractWindowController<TView>::OnHide(playAnimation, {this, then});
    }

    void OnFinalize() override {
        StopFollowing();
        ui::AbstractWindowController<TView>::OnFinalize();
    }

    TableWindowContentBase& Content() const { return this->_view->Content(); }

    void OnItemClick(TableItem item) {
        OptionsWindowRows::OnItemClick(*this->_manager, this->ScreenId(), LockName(), item.As<OptionsButtonType>(),
                                       *this);
    }

private:
    static NavBarConfig GetNavBarConfig() { return {{}, {NavBarButtonType::DoneText}, {}}; }

    void OnNavBarClick(NavBarButtonType type) {
        if (type != NavBarButtonType::DoneText) throw std::out_of_range("type");
        OnDoneClick();
    }

    void OnDoneClick() {
        PopupHelper::PlayClickSound();
        this->_manager->Back(table_transitions::Dismiss());
    }

    void OnAppStateChange(platform::QuilAppState state) {
        if (state == platform::QuilAppState::foreground) RequestZendeskInboxUpdate();
    }

    void RequestZendeskInboxUpdate() {
        if (_quilZendesk) _quilZendesk->RequestUnreadMessagesCount();
    }

    void OnAdsStateChanged(bool isAdsEnabled) {
        SetStoreBlockActive(option_actions::IsRemoveAdsAvailable(isAdsEnabled));
    }
    void OnZendeskTicketsHistoryChanged(bool hasAny) { Content().SetItemActive(OptionsButtonType::Zendesk, hasAny); }
    void UpdatePrivacyPreferencesVisibility() {
        Content().SetItemActive(OptionsButtonType::PrivacyPreferences,
                                _quilAppController && _quilAppController->IsPrivacyPreferencesAvailable());
    }
    void SetStoreBlockActive(bool isActive) {
        Content().SetItemActive(OptionsButtonType::RemoveAds, isActive);
        Content().SetItemActive(OptionsButtonType::RestorePurchases, false);
    }

    Object& Following() { return _following ? *_following : _following.emplace(); }
    void StopFollowing() {
        _following.reset();
        _isSubscribedToAppStateChange = false;
        _isSubscribedToUserProfileManager = false;
    }

    game_data::UserProfileManager* _userProfileManager = nullptr;
    platform::IQuilZendesk* _quilZendesk = nullptr;
    platform::IQuilAppController* _quilAppController = nullptr;
    bool _isSubscribedToAppStateChange = false;
    bool _isSubscribedToUserProfileManager = false;
    /// Owns the handlers on the app controller and the profile while the window is shown.
    std::optional<Object> _following;
};

/// The option rows under a navigation bar.
class OptionsWindowView final : public TableWindowView {
public:
    static ui::Element Template();
};

/// The options window.
class OptionsWindowController final : public OptionsWindowControllerBase<OptionsWindowView> {
public:
    /// Slides it up: as a window on phones, as a popup on tablets.
    static void Present(ui::IWindowsManager& windows);

    std::string ScreenId() const override;

private:
    std::string LockName() const override { return "OptionsWindowController"; }
};

}  // namespace veltrix::screens
