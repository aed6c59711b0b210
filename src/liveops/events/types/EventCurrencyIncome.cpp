/*
 * Turns a base currency amount into the one paid out. Scaling and modifiers are separate steps
 * that don't call each other, so their order is up to the caller.
 */
#include "liveops/events/types/EventCurrencyIncome.h"

#include <cmath>
#include <stdexcept>

namespace veltrix::events {

uint32_t EventCurrencyIncome::Scale(uint32_t amount, float coefficient, RoundLogic round, bool forceRoundToOne) {
    const float scaled = coefficient * static_cast<float>(amount);
    float rounded = 0;
    switch (round) {
        case RoundLogic::CeilToInt: rounded = std::ceil(scaled); break;
        case RoundLogic::FloorToInt: rounded = std::floor(scaled); break;
        // `nearbyint` follows the current rounding mode, by default halves to even: 2.5 gives 2
        // and 3.5 gives 4.
        case RoundLogic::RoundToInt: rounded = std::nearbyint(scaled); break;
        default: throw std::invalid_argument("unknown round logic");
    }
    // Zero and negative results end at 0 before the cast to unsigned.
    const uint32_t whole = rounded <= 0 ? 0 : static_cast<uint32_t>(rounded);
    return forceRoundToOne && whole == 0 ? 1 : whole;
}

uint32_t EventCurrencyIncome::ApplyModifiers(uint32_t amount, IModifierController* modifiers,
                                             const core::QuilId& eventId, std::optional<ModifierApplyResult>& last) {
    // Cleared first, so neither early return leaves an earlier call's result behind.
    last.reset();
    if (!modifiers) return amount;
    const std::vector<ModifierData> list = modifiers->GetModifiers(eventId);
    if (list.empty()) return amount;
    last = ModifiersApplier::ApplyModifiers(amount, list);
    return last->resultAmount;
}

}  // namespace veltrix::events
