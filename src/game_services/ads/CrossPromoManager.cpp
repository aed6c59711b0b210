#include "game_services/ads/CrossPromoManager.h"

#include "core/container/ProjectContext.h"
#include "game_services/ads/AdsStateHandler.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::game_services {

using namespace platform;
using core::ProjectContext;

CrossPromoManager::CrossPromoManager() {
    DependsOn<IQuilAppController, AdsStateHandler>();
}

void CrossPromoManager::OnInitialize() {
    _canShowInThisSession = true;
    _quilAppController = ProjectContext::GetInstance<IQuilAppController>();
    _quilAppController->SessionStateChanged.Subscribe(this, &CrossPromoManager::OnSessionStateChanged);
    // Ready by now, because the state handler has waited for it.
    _adsManager = ProjectContext::GetInstance<IAdsManager>();
    SetInitialized();
}

bool CrossPromoManager::CanShowCrossPromo() const {
    if (!IsInitialized() || !_canShowInThisSession) return false;
    if (!_adsManager->IsCrossPromoEnable() || _adsManager->IsCrossPromoShown()) return false;
    const auto* const windows = ProjectContext::GetInstance<ui::IWindowsManager>();
    const auto* const placement = windows ? dynamic_cast<ICrossPromoPlacement*>(windows->GetTop()) : nullptr;
    return placement && placement->IsReadyForCrossPromo();
}

void CrossPromoManager::TryShowCrossPromo() {
    const bool canShow = CanShowCrossPromo();
    _canShowInThisSession = false;
    if (canShow) _adsManager->ShowCrossPromo([](CrossPromoState) {});
}

void CrossPromoManager::Unload() {
    _isUnloaded = true;
    if (_quilAppController) _quilAppController->SessionStateChanged.UnsubscribeAll(this);
}

void CrossPromoManager::OnSessionStateChanged(QuilSessionState state) {
    if (state == QuilSessionState::started || state == QuilSessionState::merged) _canShowInThisSession = true;
    TryShowCrossPromo();
}

}  // namespace veltrix::game_services
