/*
 * Reads the native link when focus returns and offers it to the registered features in the order
 * they were added. The checks run from cheap and general to specific: A/B groups, link, ads,
 * scene, top window, and only then the features themselves. Cleanup of the native link belongs to
 * the outer method, so a link passed directly to ProcessDeeplink leaves the pending one alone.
 */
#include "game_services/deeplinks/DeeplinkHandler.h"

#include "core/container/ProjectContext.h"
#include "game_services/Constants.h"
#include "game_services/scenes/SceneHelper.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/ads/IAdsManager.h"
#include "platform/app/IQuilAppController.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::game_services {

using namespace platform;
using core::ProjectContext;

namespace {

bool AreAbGroupsKnown() {
    const core::ServiceInstance controller = ProjectContext::GetInstance(TypeKey::Of<IQuilAbController>());
    // False both when no initializable controller is found and while the one found is still
    // starting.
    return controller.Initializable() && controller.Initializable()->IsInitialized();
}

bool IsAdOnScreen() {
    const auto* const ads = ProjectContext::GetInstance<IAdsManager>();
    return ads && (ads->IsInterstitialShown() || ads->IsRewardedShown() || ads->IsCrossPromoShown());
}

}  // namespace

DeeplinkHandler::DeeplinkHandler(IQuilDeeplinkProvider& deeplinkProvider) : _deeplinkProvider(deeplinkProvider) {
    // Declared because OnInitialize requires this controller for its subscription.
    DependsOn<IQuilAppController>();
}

void DeeplinkHandler::OnInitialize() {
    ProjectContext::Require<IQuilAppController>().EngineFocusChanged.Subscribe(this, &DeeplinkHandler::OnFocusChanged);
    SetInitialized();
}

void DeeplinkHandler::OnFocusChanged(bool hasFocus) {
    if (hasFocus) TryOpenScreenFromNativeDeeplink(true);
}

bool DeeplinkHandler::RemoveFeature(const std::shared_ptr<IDeeplinkController>& feature) {
    // Compares pointers, not contents, and removes one entry: a feature added twice remains once.
    const auto found = std::ranges::find(_deeplinkFeatures, feature);
    if (found == _deeplinkFeatures.end()) return false;
    _deeplinkFeatures.erase(found);
    return true;
}

bool DeeplinkHandler::TryOpenScreenFromNativeDeeplink(bool performScreenCheck) {
    // The groups are tested first, so no feature sees a link before they are known.
    if (!AreAbGroupsKnown() || !ProcessDeeplink(_deeplinkProvider->GetDeeplinkString(), performScreenCheck))
        return false;
    // Reached only after a feature took the link. Clearing it keeps the next gain of focus from
    // opening it again.
    _deeplinkProvider->ClearDeeplink();
    return true;
}

bool DeeplinkHandler::ProcessDeeplink(const std::string& link, bool performScreenCheck) {
    if (link.empty() || IsAdOnScreen() || SceneHelper::CurrentScene() != ProjectScenes::Menu) return false;
    if (std::string reason; performScreenCheck && !CanOpenDeepLinkOnMainScene(reason)) return false;
    // Stops at the first feature that returns true. The loop runs over a copy, so a feature can
    // add or remove features while it opens its screen without invalidating the iteration, and the
    // copied pointers keep each one alive meanwhile.
    return std::ranges::any_of(std::vector(_deeplinkFeatures),
                               [&](const auto& feature) { return feature->TryOpenDeeplink(link); });
}

bool DeeplinkHandler::CanOpenDeepLinkOnMainScene(std::string& reason) {
    const auto* const windows = ProjectContext::GetInstance<ui::IWindowsManager>();
    const ui::IWindowController* const top = windows ? windows->GetTop() : nullptr;
    // A missing manager also leaves top null, so it is tested first to give the right reason.
    if (!windows) {
        reason = "Window Manager is null";
    } else if (!top) {
        reason = "Window Manager top screen is null";
    } else if (top->ScreenId() != constants::screen_id::kMainScreen) {
        reason = "Window Manager top screen is '" + top->ScreenId() + "', while expected main_screen";
    } else if (!top->IsShown()) {
        reason = "Window Manager top screen is not shown";
    } else {
        // An empty reason is the success result, so text left in it by the caller must go, and
        // each refusal above must set some.
        reason.clear();
    }
    return reason.empty();
}

}  // namespace veltrix::game_services
