#pragma once

#include "screens/menu/options/TableWindowContent.h"

namespace veltrix::ui {
class IWindowsManager;
}

namespace veltrix::screens {

enum class OptionsButtonType : int32_t {
    Undefined,
    Settings,
    Language,
    HowTo,
    Help,
    Zendesk,
    About,
    PrivacyRights,
    PrivacyPreferences,
    RemoveAds,
    RestorePurchases
};

/// The rows that lead to settings, help, privacy and the store. The optional ones follow the profile while shown.
class OptionsTableContent : public TableWindowContent {
public:
    static ui::Element Template();

    void ShowLogic() override;
    void HideLogic() override;

protected:
    static std::vector<std::vector<ui::Element>> Tables();

private:
    void UpdateOptionalRows();

    std::optional<Object> _following;
};

/// What the rows do outside the game's own windows. A step on an absent service is skipped.
namespace option_actions {
void ShowHelpCenter();
void ShowUserTickets();
void ShowPrivacyRights();
void ShowPrivacyPreferences();
/// Offline, these two open a message instead, and give false.
bool CanPurchase(ui::IWindowsManager& windows);
bool CanRestore(ui::IWindowsManager& windows);
void PurchaseRemoveAds();
void RestorePurchases();
}  // namespace option_actions

}  // namespace veltrix::screens
