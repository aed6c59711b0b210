#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/container/IKUnload.h"
#include "engine/base/Object.h"
#include "engine/base/TypeKey.h"
#include "game_data/inventory/BoosterType.h"

namespace veltrix::ui {
class IWindowController;
}

namespace veltrix::game_services {

/// Follows the windows that open: sends "g_screen", and keeps the trail from which events take their "placement".
class ScreenTracker final : public Object, public core::IKUnload {
public:
    ScreenTracker();

    /// Tracks windows of this type, and of types derived from it, under that id instead of their own.
    void RegisterScreenId(TypeKey windowType, std::string screenId);

    /// For a screen that opens without the windows manager.
    void TrackWindowOpen(std::string screenId);
    void TrackBoosterPopupOpen(game_data::BoosterType booster);

    /// Oldest first.
    const std::deque<std::string>& Breadcrumbs() const { return _breadcrumbs; }
    /// The last full screen from which popups and purchases open.
    const std::optional<std::string>& LastHostScreen() const { return _lastHostScreen; }
    /// The newest breadcrumb among these. The oldest one counts only when it is alone.
    std::optional<std::string> FindLast(const std::vector<std::string_view>& screenIds) const;

    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override;

private:
    void OnOpenWindow(ui::IWindowController& window);
    void SendScreen(std::string_view analyticsId) const;
    void AddBreadcrumb(std::string screenId);

    std::vector<std::pair<TypeKey, std::string>> _screenIdsByType;
    std::deque<std::string> _breadcrumbs;
    std::optional<std::string> _lastHostScreen;
    bool _isUnloaded = false;
};

}  // namespace veltrix::game_services
