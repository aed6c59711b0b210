/*
 * Tries to show the cross-promotion when the session state changes. A started or merged session
 * gives the attempt back and uses it within the same call; other states queue a try on the main
 * thread, which shows nothing if the attempt is already spent. The flag for this lives in engine
 * state, while the manager holds only its services.
 */
#include "game_services/ads/CrossPromoManager.h"

#include "core/container/ProjectContext.h"
#include "core/runtime/MainThreadDispatcher.h"
#include "engine/scene/Engine.h"
#include "game_services/ads/AdsStateHandler.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::game_services {

using namespace platform;
using core::MainThreadDispatcher;
using core::ProjectContext;

namespace {

/// The session's one attempt, shared by every manager of the run.
struct CrossPromoSession {
    bool canShowInThisSession = true;
};

bool& CanShowInThisSession() {
    return Engine::State<CrossPromoSession>().canShowInThisSession;
}

}  // namespace

// AdsStateHandler sets the switch that CanShowCrossPromo reads, hence the dependency.
CrossPromoManager::CrossPromoManager() {
    DependsOn<IQuilAppController, AdsStateHandler>();
}

void CrossPromoManager::OnInitialize() {
    // The flag outlives a single manager, so a false left by an earlier one is cleared here.
    CanShowInThisSession() = true;
    _quilAppController = ProjectContext::GetInstance<IQuilAppController>();
    _quilAppController->SessionStateChanged.Subscribe(this, &CrossPromoManager::OnSessionStateChanged);
    // Until this callback delivers the ads manager, CanShowCrossPromo answers false, and a try
    // still spends the attempt.
    ProjectContext::AddCallback<IAdsManager>({this, &CrossPromoManager::OnAdsManagerReady});
    SetInitialized();
}

bool CrossPromoManager::CanShowCrossPromo() const {
    if (!_adsManager || !IsInitialized() || !CanShowInThisSession()) return false;
    if (!_adsManager->IsCrossPromoEnable() || _adsManager->IsCrossPromoShown()) return false;
    const auto* const windows = ProjectContext::GetInstance<ui::IWindowsManager>();
    // Only the top window is asked. One that does not implement ICrossPromoPlacement refuses by
    // that alone, as does having no window.
    const auto* const placement = windows ? dynamic_cast<ICrossPromoPlacement*>(windows->GetTop()) : nullptr;
    return placement && placement->IsReadyForCrossPromo();
}

void CrossPromoManager::TryShowCrossPromo() {
    // Must come before the flag is cleared: CanShowCrossPromo reads that flag, and in the other
    // order nothing would ever show.
    const bool canShow = CanShowCrossPromo();
    CanShowInThisSession() = false;
    if (canShow) _adsManager->ShowCrossPromo([](CrossPromoState) {});
}

void CrossPromoManager::OnAdsManagerReady(IAdsManager& adsManager) {
    _adsManager = adsManager;
}

void CrossPromoManager::DoNotShowInThisSession() {
    CanShowInThisSession() = false;
}

void CrossPromoManager::Unload() {
    _isUnloaded = true;
    // The controller is null if Unload comes before OnInitialize.
    if (_quilAppController) _quilAppController->SessionStateChanged.UnsubscribeAll(this);
}

void CrossPromoManager::OnSessionStateChanged(QuilSessionState state) {
    if (state == QuilSessionState::started || state == QuilSessionState::merged) {
        CanShowInThisSession() = true;
        return TryShowCrossPromo();
    }
    // The late states may come from the native message thread; the windows and the ads manager are read on the main
    // one.
    MainThreadDispatcher::EnqueueStatic({this, [this] { TryShowCrossPromo(); }});
}

}  // namespace veltrix::game_services
