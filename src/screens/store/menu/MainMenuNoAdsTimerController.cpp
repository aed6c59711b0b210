#include "screens/store/menu/MainMenuNoAdsTimerController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "engine/scene/Time.h"
#include "screens/store/menu/NoAdsTimerTooltipVc.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

using core::ScreenUtils;

namespace {

constexpr float kTabletPosition = 223;
constexpr float kMinSpacing = 16;
constexpr float kTimerUpdateInterval = 1;
constexpr float kMinFontSize = Label::kSmallestReadableSize;

}  // namespace

ui::Element MainMenuNoAdsTimerController::Template() {
    return ui::View<MainMenuNoAdsTimerController>(&MainMenuNoAdsTimerController::Compose);
}

ui::Element MainMenuNoAdsTimerController::Compose() {
    const ui::Element pill =
        ui::Row({.spacing = 6, .padding = {4, 0, 12, 0}}, ui::Picture(kit::art::kNoAds).Size(26).NeverMirrored(),
                ui::Text("", {.size = 15, .weight = FontWeight::Bold, .wrap = false}).Into(_timerText),
                ui::Element("TooltipAnchor").At(Align::Bottom, {0, -14}).Size(0).Into(_tooltipAnchor))
            .Background({.color = palette::kPale, .radius = ui::kRound})
            .Name("Pill")
            .Height(32)
            .Tappable()
            .With<kit::QuilButton>()
            .Into(_button);
    const bool isTablet = ScreenUtils::IsTablet();
    return ui::Row({.padding = {isTablet ? 0.0f : 16.0f, 0, 0, 0}}, pill)
        .At(Align::Left, {isTablet ? kTabletPosition : 0, 0});
}

std::string MainMenuNoAdsTimerController::FormatTime(TimeSpan span) {
    if (span.TotalDays() >= 1) return fmt::format("{}d {}h", span.Days(), span.Hours());
    if (span.TotalHours() >= 1) return fmt::format("{}h {}m", span.Hours(), span.Minutes());
    return fmt::format("{}m {}s", span.Minutes(), span.Seconds());
}

void MainMenuNoAdsTimerController::Initialize(Node* coinsWallet) {
    _coinsWalletTransform = coinsWallet;
    _userProfileManager = core::ProjectContext::Require<game_data::UserProfileManager>();
    _userProfileManager->IsAdsEnabledChanged.Subscribe(this, [this](bool) { Show(); });
    GetNode()->SetActive(false);
}

void MainMenuNoAdsTimerController::OnUnload() {
    if (_userProfileManager) _userProfileManager->IsAdsEnabledChanged.UnsubscribeAll(this);
}

void MainMenuNoAdsTimerController::Show() {
    const TimeSpan remaining = _userProfileManager->AdFreeTimeRemaining();
    const bool isShown = _userProfileManager->IsAdsDisabledTimed() && remaining > TimeSpan();
    GetNode()->SetActive(isShown);
    if (!isShown) return;
    _timerText->SetText(FormatTime(remaining));
    _timerRemaining = kTimerUpdateInterval;
}

void MainMenuNoAdsTimerController::Update() {
    if (_timerRemaining < 0) return;
    _timerRemaining -= Time::Delta();
    if (_timerRemaining > 0) return;
    if (!_userProfileManager->IsAdsDisabledTimed()) {
        GetNode()->SetActive(false);
        return;
    }
    _timerText->SetText(FormatTime(_userProfileManager->AdFreeTimeRemaining()));
    _timerRemaining = kTimerUpdateInterval;
}

// The wallet is taken to be in the middle of the bar. A tablet's timer first moves away from it; then the text shrinks.
// The bar's width is read each frame rather than the screen's kept at start: a kept width goes stale when a tablet is
// turned or the window resized, and the timer would then keep its distance from a wallet that is elsewhere.
void MainMenuNoAdsTimerController::LateUpdate() {
    Node& timer = *GetNode();
    const float width = Layout::PreferredWidth(timer);
    const float walletWidth = _coinsWalletTransform ? _coinsWalletTransform->Width() : 0;
    const float room = (timer.Parent()->Width() - walletWidth) / 2 - width - kMinSpacing;
    const Vec2 position = timer.AnchoredPosition();
    if (position.x > room) timer.SetAnchoredPosition({std::max(room, 0.0f), position.y});
    // Floored: a wallet wider than the room would otherwise give the text a size of zero or less.
    if (room < 0) _timerText->SetFontSize(std::max((width + room) * _timerText->FontSize() / width, kMinFontSize));
}

void MainMenuNoAdsTimerController::Subscribe() {
    _button->Subscribe({this, &MainMenuNoAdsTimerController::OpenTooltip});
}

void MainMenuNoAdsTimerController::OpenTooltip() {
    GetNode()->GetComponentInParent<ui::WindowsManager>()->Open<NoAdsTimerTooltipVc>(
        NoAdsTimerTooltipSettings{_tooltipAnchor, GetNode()->AnchoredPosition().x}, /*isPopup=*/true);
}

}  // namespace veltrix::screens
