#pragma once

#include <set>

#include "core/container/KInitializeBase.h"
#include "engine/scene/Routine.h"
#include "game_services/purchases/IStoreFacade.h"
#include "ui/framework/windows/WindowContracts.h"
#include "ui/kit/popups/text/QuilPopupData.h"

namespace veltrix::screens {

/// Covers the screen while the platform store works, tells how a restore ended, and reports the purchases that the
/// store front did not start.
class PurchasesUiController final : public core::KInitializeBase {
public:
    PurchasesUiController();

    /// Null when no scene has windows.
    ui::IWindowController* OpenQuilPopup(kit::QuilPopupData data);
    void OpenNoInternetPopup();
    void OpenRestoreNoInternetPopup();
    void OpenRestoreSuccessNoPurchasesPopup();
    void OpenRestoreSuccessPopup();
    void OpenSomethingWrongPopup();
    void CloseActiveQuilPopup();
    void CloseBusyScreen();
    void CloseAll();

    /// The caller reports the result of this product's next purchase itself.
    void RegisterExternalPurchase(const std::string& productId);
    /// True once for each registration.
    bool ShouldSkipPurchaseAnalytics(const std::string& productId);

    void Unload();
    bool IsUnloaded() const { return _isUnloaded; }

private:
    static constexpr char kLogTag[] = "[purchases_ui]";

    void OnInitialize() override;
    void Subscribe();
    void OpenBusyScreen();
    void OnPurchaseBegan(const std::string& productId);
    kit::QuilPopupData Notice(const char* titleKey, const char* textKey, const char* screenId);
    void OnPurchaseComplete(const game_services::PurchasedProducts& products);
    void OnPurchaseFailed(const game_services::StoreError& error);
    void OnRestoreComplete(const game_services::PurchasedProducts& products);
    void OnRestoreFailed(const game_services::StoreError& error);
    void OnOkClick();

    Ref<game_services::IStoreFacade> _store;
    std::set<std::string> _externalPurchases;
    /// The product of the purchase that began last, until it ends.
    std::string _pendingProduct;
    Ref<ui::IWindowController> _busyScreen;
    Ref<ui::IWindowController> _activePopup;
    RoutineHandle _busyAutoClose;
    bool _isSubscribed = false;
    bool _isUnloaded = false;
};

}  // namespace veltrix::screens
