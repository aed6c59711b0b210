/*
 * Drives the system's status bar from three sources: window events, theme changes and ad states.
 * An opened window sets both style and visibility through `SetStatusBar`, and is remembered so
 * that a theme change can work out its style again. Ads show and hide the bar directly and leave
 * `_isStatusBar` alone, which is how the state wanted by the window survives an ad.
 */
#include "screens/menu/status_bar/StatusBarController.h"

#include "core/container/ProjectContext.h"
#include "themes/ThemeManager.h"
#include "themes/catalog/ThemesCatalog.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::screens {

using core::ProjectContext;
using core::StatusBarStyle;
using platform::AdState;
using platform::CrossPromoState;
using themes::ThemeManager;

StatusBarController::StatusBarController() {
    // `OnInitialize` fetches these two and later code uses them without a null check. The ads
    // manager is not among them: it arrives through a callback.
    DependsOn<platform::IQuilUtils, themes::ThemesCatalog>();
}

void StatusBarController::OnInitialize() {
    _themesCatalog = ProjectContext::GetInstance<themes::ThemesCatalog>();
    _quilUtils = ProjectContext::GetInstance<platform::IQuilUtils>();
    ThemeManager::OnThemeChanged().Subscribe(this, &StatusBarController::OnThemeChanged);
    ui::WindowsManager::OpenWindowStatic().Subscribe(this, &StatusBarController::OnWindowOpened);
    ui::WindowsManager::WindowClosedStatic().Subscribe(this, &StatusBarController::OnWindowClosed);
    ProjectContext::AddCallback<platform::IAdsManager>({this, &StatusBarController::OnAdsManagerReady});
    SetInitialized();
}

void StatusBarController::OnAdsManagerReady(platform::IAdsManager& adsManager) {
    // Leaving the former manager first keeps its events from moving the bar once another one has
    // taken over.
    if (_adsManager) {
        _adsManager->InterstitialStateChanged.Unsubscribe(this, &StatusBarController::OnAdStateChanged);
        _adsManager->RewardedStateChanged.Unsubscribe(this, &StatusBarController::OnAdStateChanged);
        _adsManager->CrossPromoStateChanged.Unsubscribe(this, &StatusBarController::OnCrossPromoStateChanged);
    }
    _adsManager = &adsManager;
    adsManager.InterstitialStateChanged.Subscribe(this, &StatusBarController::OnAdStateChanged);
    adsManager.RewardedStateChanged.Subscribe(this, &StatusBarController::OnAdStateChanged);
    adsManager.CrossPromoStateChanged.Subscribe(this, &StatusBarController::OnCrossPromoStateChanged);
}

void StatusBarController::OnAdStateChanged(AdState state) {
    if (state == AdState::showing) _quilUtils->HideStatusBar();
    // Brings the bar back only if the window wants it: after an ad over a window without a bar,
    // `_isStatusBar` is false and the bar stays hidden.
    if (state == AdState::closed && _isStatusBar) _quilUtils->ShowStatusBar();
}

void StatusBarController::OnCrossPromoStateChanged(CrossPromoState state) {
    // Only showing and closed are translated, so a cross promotion moves the bar just as an ad
    // does; its other states are ignored.
    if (state == CrossPromoState::showing) OnAdStateChanged(AdState::showing);
    if (state == CrossPromoState::closed) OnAdStateChanged(AdState::closed);
}

void StatusBarController::OnWindowOpened(ui::IWindowController& window, ui::IWindowsManager& manager) {
    // A popup that opens on top leaves the bar as it is, and the window before it stays the
    // remembered one.
    if (manager.IsTopPopup() && manager.GetTop() == &window) return;
    _windowControllerCache = &window;
    SetStatusBar(StyleFor(window), window.IsStatusBar());
}

void StatusBarController::OnWindowClosed(ui::IWindowController& window, ui::IWindowsManager&) {
    // Closing some other window, such as a popup, keeps the remembered one. Once that one closes,
    // theme changes do nothing until the next window is taken up.
    if (_windowControllerCache.Get() == &window) _windowControllerCache = nullptr;
}

void StatusBarController::OnThemeChanged() {
    // Passing the current flag back in means that only the style can change here.
    if (_windowControllerCache) SetStatusBar(StyleFor(*_windowControllerCache), _isStatusBar);
}

void StatusBarController::SetStatusBar(StatusBarStyle style, bool isVisible) {
    // The bar is shown or hidden only when the wanted visibility differs from the last one: two
    // windows in a row with a bar make one show call. The style is set every time, as it can
    // differ between them.
    if (std::exchange(_isStatusBar, isVisible) != isVisible) {
        isVisible ? _quilUtils->ShowStatusBar() : _quilUtils->HideStatusBar();
    }
    _quilUtils->SetStatusBar(style);
}

StatusBarStyle StatusBarController::StyleFor(const ui::IWindowController& window) const {
    const StatusBarStyle wanted = window.StatusBar();
    if (wanted == StatusBarStyle::Light || wanted == StatusBarStyle::Dark) return wanted;
    // A style other than light, dark or default keeps whatever the bar has now. Default asks the
    // catalog for the current theme's style, and falls back to the present one if the catalog has
    // none.
    if (wanted != StatusBarStyle::Default) return _quilUtils->StatusBar();
    return _themesCatalog->GetStatusBarStyle(ThemeManager::ThemeStatic(), /*useDefault=*/true)
        .value_or(_quilUtils->StatusBar());
}

}  // namespace veltrix::screens
