/*
 * Merges what several providers offer and works out what a list of modifiers does to an amount.
 * `ModifierController` asks its providers afresh on each call, keeps no merged copy, and passes
 * their badge updates on through its own event. `ModifiersApplier` holds no state and works on
 * whatever list it is given.
 */
#include "liveops/events/modifiers/ModifierController.h"

namespace veltrix::events {

ModifierController::ModifierController(std::vector<std::shared_ptr<IModifierProvider>> modifierProviders,
                                       std::vector<std::shared_ptr<IModifierUiProvider>> modifierUiProviders,
                                       std::vector<std::shared_ptr<IModifierProgressController>> progressControllers)
    : _modifierProviders(std::move(modifierProviders)),
      _modifierUiProviders(std::move(modifierUiProviders)),
      _progressControllers(std::move(progressControllers)) {
    // Only the providers known now are followed; later ones are still asked.
    for (const auto& provider : _modifierUiProviders) {
        // A null entry may stand in any of the provider lists; the loops below skip it in the same
        // way.
        if (provider)
            provider->ModifierBadgesUpdateRequired.Subscribe(this, &ModifierController::OnBadgesUpdateRequired);
    }
}

std::vector<ModifierData> ModifierController::GetModifiers(const core::QuilId& moduleId) const {
    std::vector<ModifierData> modifiers;
    for (const auto& provider : _modifierProviders) {
        if (!provider) continue;
        const std::vector<ModifierData> own = provider->GetModifiers(moduleId);
        modifiers.insert(modifiers.end(), own.begin(), own.end());
    }
    return modifiers;
}

std::vector<ModifierBadgeDataPair> ModifierController::GetAllModifierBadges() const {
    std::vector<ModifierBadgeDataPair> badges;
    for (const auto& provider : _modifierUiProviders) {
        if (!provider) continue;
        std::vector<ModifierBadgeDataPair> own = provider->GetAllModifierBadges();
        // `own` is a local copy, so its badges can be moved out without touching the provider.
        std::move(own.begin(), own.end(), std::back_inserter(badges));
    }
    return badges;
}

// Order matters: 10 with Addition 5 then Multiplication 2 gives 15, then 30, while the reverse
// order gives 25.
ModifierApplyResult ModifiersApplier::ApplyModifiers(uint32_t amount, const std::vector<ModifierData>& modifiers) {
    ModifierApplyResult result(amount);
    for (const ModifierData& modifier : modifiers) {
        const uint32_t before = result.resultAmount;
        switch (modifier.type) {
            case ModifierType::Addition: result.resultAmount += modifier.value; break;
            case ModifierType::Multiplication: result.resultAmount *= modifier.value; break;
        }
        // Records the step's own change, 5 and then 15 in that example; `startAmount` stays 10.
        result.modifierDataList.push_back({.id = modifier.id, .amount = result.resultAmount - before});
    }
    return result;
}

}  // namespace veltrix::events
