#pragma once

#include "core/container/KInitializeBase.h"
#include "platform/ads/IAdsManager.h"
#include "platform/utils/IQuilUtils.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::themes {
class ThemesCatalog;
}

namespace veltrix::screens {

/// Makes the system's status bar follow the open window and the theme, and hides it under full-screen ads.
class StatusBarController final : public core::KInitializeBase {
public:
    StatusBarController();

private:
    void OnInitialize() override;
    /// Follows this ads manager, and no longer the one before.
    void OnAdsManagerReady(platform::IAdsManager& adsManager);
    void OnAdStateChanged(platform::AdState state);
    void OnCrossPromoStateChanged(platform::CrossPromoState state);
    void OnWindowOpened(ui::IWindowController& window, ui::IWindowsManager& manager);
    void OnWindowClosed(ui::IWindowController& window, ui::IWindowsManager& manager);
    void OnThemeChanged();

    void SetStatusBar(core::StatusBarStyle style, bool isVisible);
    core::StatusBarStyle StyleFor(const ui::IWindowController& window) const;

    Ref<platform::IQuilUtils> _quilUtils;
    Ref<themes::ThemesCatalog> _themesCatalog;
    Ref<platform::IAdsManager> _adsManager;
    /// The last window that set the bar.
    Ref<ui::IWindowController> _windowControllerCache;
    /// Whether the bar is meant to be visible; an ad does not change that.
    bool _isStatusBar = false;
};

}  // namespace veltrix::screens
