/*
 * Takes the popup's main button through its states: ready, waiting for a video, waiting for the
 * network. `Show` stores the inputs and picks the first state; a tap goes through `OnClick` to
 * `AutomaticClick`, which either reports through the click callback at once or starts one of two
 * routines. Both routines are kept in the one handle `_waiting`, which is what `Abort` stops.
 * `SetButtonState` turns a state into icons, colours and whether taps are taken. `Subscribe` has
 * to come before a tap or `AutomaticClick`, because the callback may be called on the spot.
 */
#include "screens/store/rewarded/buttons/RewardedAdButton.h"

#include "screens/store/rewarded/RewardedKeys.h"
#include "screens/store/rewarded/popup/RewardedPopupLook.h"
#include "ui/kit/Kit.h"
#include "ui/kit/loading/LoadingPage.h"

namespace veltrix::screens {

namespace {

using enum RewardedButtonAdState;
using enum RewardedThemeColorsKey;

constexpr float kSpinnerSize = 28;

kit::QuilButtonStylePtr StyleOf(RewardedButtonAdState state) {
    const auto style = std::make_shared<kit::QuilButtonStyle>();
    if (state == no_wifi || state == loading_no_ad) {
        style->normalColors = {rw_main_disabled, rw_callout_disabled};
    } else {
        style->normalColors = {rw_main, rw_callout, rw_btn_ok_shadow};
    }
    // The state decides the look, whether or not the button takes taps.
    style->disabledColors = style->normalColors;
    return style;
}

}  // namespace

// `ConfigureButton` reads these fields, so they are all set before it runs. Whether the reward is
// free is asked once, here, and later taps use the stored answer.
void RewardedAdButtonBase::Show(bool isNoAd, bool isForceAd, const RewardedItem& item, RewardedManager& manager) {
    _rewardedManager = manager;
    _rewardedItem = item;
    _isNoAd = isNoAd;
    _isForceAd = isForceAd;
    _isFree = manager.IsFree();
    ConfigureButton();
}

ui::Element RewardedAdButton::Template() {
    return ui::View<RewardedAdButton>(&RewardedAdButton::Compose);
}

ui::Element RewardedAdButton::Compose() {
    // The state icons are added from `Finish` because they need `_button` and the icon inside it.
    return kit::Button("", kit::Primary, {.icon = "ondemand_video"})
        .Height(RewardedPopupLook::kButtonSize)
        .Into(_button)
        .Finish([this](Node&) { AddStateIcons(); });
}

void RewardedAdButton::AddStateIcons() {
    auto& followers = _button->parts.textFollowers;
    // Both state icons join the row that holds the button's own icon. They are built last and then
    // moved to the front one after the other, which leaves NoNetwork, Spinner, then the rest.
    Node* line = _button->parts.icon->GetNode()->Parent();
    const ui::Element seconds = ui::Text("", {.size = 13, .weight = FontWeight::Bold, .wrap = false})
                                    .Name("Seconds")
                                    .Into(_spinnerText)
                                    .Into(followers);
    const ui::Ink follower([&followers](Graphic& graphic) { followers.emplace_back(&graphic); });
    _spinner = ui::Element("Spinner")
                   .Add(kit::Loader(kSpinnerSize, follower), seconds)
                   .Size(kSpinnerSize)
                   .Hidden()
                   .Build(line);
    _noNetworkIcon = ui::Icon("wifi_off").Name("NoNetwork").NeverMirrored().Into(followers).Hidden().Build(line);
    _spinner->SetAsFirstSibling();
    _noNetworkIcon->SetAsFirstSibling();
}

void RewardedAdButton::Subscribe(Action onClick, Action onTryUsed) {
    _onClickCallback = std::move(onClick);
    _onTryUsedCallback = std::move(onTryUsed);
    _button->Clicked.Subscribe(this, &RewardedAdButton::OnClick);
}

void RewardedAdButton::Unsubscribe() {
    _onClickCallback = nullptr;
    _button->Clicked.Unsubscribe(this, &RewardedAdButton::OnClick);
}

// Free is tested first because it needs neither network nor video. A popup opened for lack of a
// video starts waiting at once; any other looks ready without asking whether a video is, and the
// tap finds out.
void RewardedAdButton::ConfigureButton() {
    ChooseButtonText();
    if (_isFree) return SetButtonState(good);
    if (!RewardedManager::IsReachable()) return StartNetworkCheck();
    if (_isNoAd) return StartLoading();
    SetButtonState(good);
}

void RewardedAdButton::OnClick() {
    _rewardedManager->InvokeSoundRequested(RewardedManager::SoundPlacement::click);
    _rewardedManager->SendAnalyticsPopupAction(RewardedManager::AnalyticsAction::action);
    AutomaticClick();
}

void RewardedAdButton::AutomaticClick() {
    Abort();
    if (_isFree || _rewardedManager->IsRewardedReady()) return _onClickCallback();
    if (RewardedManager::IsReachable()) return StartLoading();
    StartNetworkCheck();
}

void RewardedAdButton::LockAndSetStub() {
    Abort();
    SetButtonState(good_stub);
}

void RewardedAdButton::Lock() {
    Abort();
    // Only the taps change: the disabled colours equal the normal ones, so the button keeps the
    // look it had.
    _button->SetInteractable(false);
}

void RewardedAdButton::UnlockAndSetActual() {
    // A wait left running would call the popup back a second time.
    Abort();
    ChooseButtonText();
    if (RewardedManager::IsReachable()) return SetButtonState(good);
    StartNetworkCheck();
}

void RewardedAdButton::StartLoading() {
    // Set before the state, because `SetButtonState` prints the number at once.
    _seconds = _rewardedManager->WaitSeconds();
    SetButtonState(_isNoAd ? loading_no_ad : loading);
    _waiting = StartRoutine(Loading());
}

Routine RewardedAdButton::Loading() {
    // With a wait of 3 the button shows 3, then 2, 1 and 0 at one-second steps, and then reports
    // that the try is used up. Readiness is tested before the count ends the loop, so a video that
    // arrives in the last second still counts. Even a wait of 0 takes one second.
    do {
        co_await WaitSeconds(1);
        --_seconds;
        if (_rewardedManager->IsRewardedReady()) {
            // Under another window nobody listens, and the player gets the button back.
            if (!_onClickCallback) UnlockAndSetActual();
            _onClickCallback();
            co_return;
        }
        UpdateSpinnerText();
    } while (_seconds > 0);
    _onTryUsedCallback();
}

void RewardedAdButton::StartNetworkCheck() {
    SetButtonState(no_wifi);
    _waiting = StartRoutine(NetworkCheck());
}

Routine RewardedAdButton::NetworkCheck() {
    do {
        co_await WaitSeconds(1);
    } while (!RewardedManager::IsReachable());

    // The button goes on by itself only if the popup opened without a video and may retry unasked.
    // In other cases it turns ready and waits for a tap.
    if (_isNoAd && _isForceAd) {
        AutomaticClick();
        co_return;
    }
    SetButtonState(good);
}

void RewardedAdButton::ChooseButtonText() {
    if (_isNoAd) return localization::ShowLocalized(_button->Text(), RewardedLocalizationKeys::noads_tryagain_button);
    localization::ShowLocalized(_button->Text(), _rewardedItem.buttonOkKey);
}

void RewardedAdButton::UpdateSpinnerText() {
    localization::ShowText(_spinnerText, std::to_string(_seconds));
}

void RewardedAdButton::SetButtonState(RewardedButtonAdState state) {
    if (!GetNode() || !_button) return;
    const bool isLoading = state == loading || state == loading_no_ad;
    _noNetworkIcon->SetActive(state == no_wifi);
    _spinner->SetActive(isLoading);
    _button->parts.icon->GetNode()->SetActive((state == good || state == good_stub) && !_isFree);

    _button->styleSettings = StyleOf(state);
    _button->overrideStyle = true;
    // `good_stub` shares the icon and colours of `good`; this line is the only difference between
    // them.
    _button->SetInteractable(state == good);
    _button->UpdateStyle();

    // Only this state brings its own text. The others keep what `ChooseButtonText` wrote last.
    if (state == loading_no_ad) {
        localization::ShowLocalized(_button->Text(), RewardedLocalizationKeys::noads_loadingad_button);
    }
    if (isLoading) UpdateSpinnerText();
}

}  // namespace veltrix::screens
