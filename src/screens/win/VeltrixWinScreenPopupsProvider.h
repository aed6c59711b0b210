#pragma once

#include "game_services/features/IPopUpProvider.h"
#include "screens/win/WinScreenView.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::screens {

/// Offers to double the coins of a reward cycle that has just been completed.
class VeltrixWinScreenPopupsProvider final : public game_services::IPopUpProvider {
public:
    VeltrixWinScreenPopupsProvider(ui::IWindowsManager& windowsManager, WinScreenView& view)
        : _windowsManager(windowsManager), _view(view) {}

    bool TryShowPopUp() override;
    // It never asks for a turn of its own.
    void Subscribe() override {}
    void Unsubscribe() override {}
    void Dispose() override { _isDisposed = true; }

private:
    Ref<ui::IWindowsManager> _windowsManager;
    Ref<WinScreenView> _view;
    bool _isDisposed = false;
};

}  // namespace veltrix::screens
