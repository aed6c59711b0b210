#pragma once

#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "liveops/events/modifiers/IModifierController.h"
#include "ui/widgets/wallet/QuilWalletData.h"

namespace veltrix::engine {
class Node;
}

namespace veltrix::events {

/// A badge view of an active modifier.
class ModifierBadgeBase : public Object {
public:
    Event<> OnHidden;

    /// Puts the badge's look under the screen's badge slot; it comes before `Init`.
    virtual void Attach(engine::Node& parent) { (void)parent; }
    virtual void Init(const ModifierBadgeData& data) { _data = data; }
    virtual void Show() = 0;
    virtual void Hide() = 0;
    const ModifierBadgeData& Data() const { return _data; }

private:
    ModifierBadgeData _data;
};

/// Gathers the sources of modifiers and of badges. The sources are shared with whoever feeds them.
class ModifierController final : public Object, public IModifierController {
public:
    ModifierController(std::vector<std::shared_ptr<IModifierProvider>> modifierProviders,
                       std::vector<std::shared_ptr<IModifierUiProvider>> modifierUiProviders,
                       std::vector<std::shared_ptr<IModifierProgressController>> progressControllers);

    /// Every provider's, in list order.
    std::vector<ModifierData> GetModifiers(const core::QuilId& moduleId) const override;
    std::vector<ModifierBadgeDataPair> GetAllModifierBadges() const override;

private:
    void OnBadgesUpdateRequired() { ModifierBadgesUpdateRequired.Raise(); }

    std::vector<std::shared_ptr<IModifierProvider>> _modifierProviders;
    std::vector<std::shared_ptr<IModifierUiProvider>> _modifierUiProviders;
    std::vector<std::shared_ptr<IModifierProgressController>> _progressControllers;
};

/// An amount after the modifiers, and what each of them added.
struct ModifierApplyResult {
    ModifierApplyResult() = default;
    /// Nothing applied yet: both amounts are the one given.
    explicit ModifierApplyResult(uint32_t amount, std::vector<widgets::QuilWalletModifierData> list = {})
        : startAmount(amount), resultAmount(amount), modifierDataList(std::move(list)) {}

    uint32_t startAmount = 0;
    uint32_t resultAmount = 0;
    std::vector<widgets::QuilWalletModifierData> modifierDataList;
};

class ModifiersApplier {
public:
    /// In list order; whole unsigned arithmetic that wraps, with no cap.
    static ModifierApplyResult ApplyModifiers(uint32_t amount, const std::vector<ModifierData>& modifiers);
};

}  // namespace veltrix::events
